#include "engine/graphics/textures/Bitmap.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>

#include "engine/graphics/gpu/Gpu.h"

namespace Engine {

namespace {

constexpr int c_BitmapChannels = 4;

std::vector<uint8_t> FlipRows(const uint8_t* bytes, int width, int height) {
    const size_t rowSize = static_cast<size_t>(width) * c_BitmapChannels;
    std::vector<uint8_t> flipped(rowSize * height);
    for (int row = 0; row < height; ++row) {
        std::copy_n(bytes + rowSize * row, rowSize, flipped.data() + rowSize * (height - 1 - row));
    }
    return flipped;
}

void AppendEncodedBytes(void* file, void* data, int size) {
    auto& bytes = *static_cast<std::vector<uint8_t>*>(file);
    bytes.insert(bytes.end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

// The decoder knows more formats, and guesses at those without a signature.
bool IsPngOrJpeg(std::span<const uint8_t> file) {
    constexpr std::array<uint8_t, 3> png = {0x89, 'P', 'N'};
    constexpr std::array<uint8_t, 3> jpeg = {0xFF, 0xD8, 0xFF};
    return file.size() > png.size() && file.size() < INT_MAX &&
           (std::ranges::equal(file.first(png.size()), png) || std::ranges::equal(file.first(jpeg.size()), jpeg));
}

}  // namespace

Bitmap Bitmap::Decode(std::span<const uint8_t> file, std::size_t maxBytes) {
    const int size = static_cast<int>(file.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!IsPngOrJpeg(file) || !stbi_info_from_memory(file.data(), size, &width, &height, &channels)) {
        throw ImageError("not a PNG or JPEG image");
    }
    if (width > Gpu::c_MaxTextureSize || height > Gpu::c_MaxTextureSize) {
        throw ImageError(fmt::format("an image of {} x {} pixels is too large", width, height));
    }
    // Checked before decoding, as the decoder makes the whole picture first.
    if (static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * c_BitmapChannels > maxBytes) {
        throw ImageError(fmt::format("an image of {} x {} pixels is larger than {} MB decoded", width, height,
                                     maxBytes / (1024 * 1024)));
    }
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(file.data(), size, &width, &height, &channels, c_BitmapChannels), stbi_image_free);
    if (!pixels) {
        throw ImageError("the image is cut short or damaged");
    }
    return {width, height, FlipRows(pixels.get(), width, height)};
}

std::vector<uint8_t> Bitmap::EncodePng() const {
    return EncodePng(Bytes, Width, Height);
}

std::vector<uint8_t> Bitmap::EncodePng(std::span<const uint8_t> bytes, int width, int height) {
    const size_t rowSize = static_cast<size_t>(width) * c_BitmapChannels;
    if (width <= 0 || height <= 0 || bytes.size() < rowSize * static_cast<size_t>(height)) {
        throw ImageError("the image cannot be written as PNG");
    }
    // A PNG file holds its top row first: the rows are read from the last up, with a stride of one row back, instead
    // of from a flipped copy, which for a picture to share costs as much again as the picture.
    std::vector<uint8_t> file;
    const uint8_t* top = bytes.data() + rowSize * static_cast<size_t>(height - 1);
    if (!stbi_write_png_to_func(AppendEncodedBytes, &file, width, height, c_BitmapChannels, top,
                                -static_cast<int>(rowSize))) {
        throw ImageError("the image cannot be written as PNG");
    }
    return file;
}

std::vector<uint8_t> Bitmap::EncodeJpeg(int quality) const {
    std::vector<uint8_t> file;
    const std::vector<uint8_t> rows = FlipRows(Bytes.data(), Width, Height);
    if (!stbi_write_jpg_to_func(AppendEncodedBytes, &file, Width, Height, c_BitmapChannels, rows.data(), quality)) {
        throw ImageError("the image cannot be written as JPEG");
    }
    return file;
}

}  // namespace Engine
