/*
 * Decodes PNG and JPEG files into RGBA pixels and encodes such pixels again. Image files start
 * with the top row and a Bitmap with the bottom one, so each way in or out reverses the rows.
 * Decode tests format, dimensions and memory cost before the picture is unpacked. PNG files are
 * built by PngWriter, which takes the rows in order through AddRow and then one call of Finish;
 * JPEG files are left to stb.
 */
#include "engine/graphics/textures/Bitmap.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/core/compression/Compression.h"
#include "engine/graphics/gpu/Gpu.h"
#include "engine/graphics/textures/PngData.h"

namespace Engine {

namespace {

constexpr int c_BitmapChannels = 4;

// Serves both directions, as flipping twice restores the order: of three rows, 0 and 2 change
// places and 1 stays.
std::vector<uint8_t> FlipRows(const uint8_t* bytes, int width, int height) {
    const size_t rowSize = static_cast<size_t>(width) * c_BitmapChannels;
    std::vector<uint8_t> flipped(rowSize * height);
    for (int row = 0; row < height; ++row) {
        std::copy_n(bytes + rowSize * row, rowSize, flipped.data() + rowSize * (height - 1 - row));
    }
    return flipped;
}

// The JPEG writer calls this repeatedly with pieces of the file; `file` is the vector that
// EncodeJpeg passed along.
void AppendEncodedBytes(void* file, void* data, int size) {
    auto& bytes = *static_cast<std::vector<uint8_t>*>(file);
    bytes.insert(bytes.end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

/// Writes a PNG file of 8-bit RGBA rows, given from the top, each with the filter that leaves the smallest sum of
/// differences (the usual choice of encoders), compressed as they come.
class PngWriter {
public:
    // The extra byte in front holds the row's filter number, so a row of 2 pixels takes 1 + 8 = 9
    // bytes.
    PngWriter(int width, int height) : m_Filtered(1 + static_cast<size_t>(width) * c_BitmapChannels) {
        constexpr std::array<uint8_t, 8> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        m_File.assign(signature.begin(), signature.end());
        // Bytes 10 to 12 stay zero: deflate compression, the standard set of filters and no
        // interlacing.
        std::array<uint8_t, 13> header = {};
        PutWord(header.data(), static_cast<uint32_t>(width));
        PutWord(header.data() + 4, static_cast<uint32_t>(height));
        header[8] = 8;  // bits per channel
        header[9] = 6;  // RGBA
        AddChunk("IHDR", header);
    }

    /// `above` is the row written before, or null for the first.
    void AddRow(std::span<const uint8_t> row, const uint8_t* above) {
        // Starts so high that filter 0 is taken at first; a later filter replaces it only with a
        // strictly smaller sum.
        long best = LONG_MAX;
        for (uint8_t filter = 0; filter < c_FilterCount; ++filter) {
            long sum = 0;
            for (size_t at = 0; at < row.size(); ++at) {
                // Filters compare bytes of the same channel, hence four bytes back. Neighbours
                // outside the picture count as 0, as readers of PNG assume too.
                const int left = at >= c_BitmapChannels ? row[at - c_BitmapChannels] : 0;
                const int up = above != nullptr ? above[at] : 0;
                const int upLeft = above != nullptr && at >= c_BitmapChannels ? above[at - c_BitmapChannels] : 0;
                // The difference wraps around at 256, and a reader's addition wraps it back: 3 - 5
                // is stored as 254, and 254 + 5 gives 3 again.
                const auto value = static_cast<uint8_t>(row[at] - Predict(filter, left, up, upLeft));
                m_Candidate[at] = value;
                // Takes the byte as a signed difference, so 254 counts as 2 and not as a large
                // value.
                sum += value < 128 ? value : 256 - value;
            }
            if (sum < best) {
                best = sum;
                m_Filtered[0] = filter;
                std::copy(m_Candidate.begin(), m_Candidate.begin() + static_cast<long>(row.size()),
                          m_Filtered.begin() + 1);
            }
        }
        // The filter byte and the row go in together, and all rows form a single zlib stream.
        m_Zlib.Write(m_Filtered, m_Packed);
        // Packed bytes gather up to 256 KB before they become a chunk, which spares the file a
        // chunk frame for each row. Readers join the chunks again, so the stream may be cut
        // anywhere.
        if (m_Packed.size() >= c_ChunkBytes) {
            AddChunk("IDAT", m_Packed);
            m_Packed.clear();
        }
    }

    std::vector<uint8_t> Finish() {
        // Brings out what the compressor still holds; the last data chunk takes it along with what
        // had gathered below the limit.
        m_Zlib.Finish(m_Packed);
        AddChunk("IDAT", m_Packed);
        AddChunk("IEND", {});
        // The file is moved out, so the writer cannot be used after this.
        return std::move(m_File);
    }

private:
    static constexpr uint8_t c_FilterCount = 5;
    static constexpr size_t c_ChunkBytes = size_t{1} << 18U;

    static int Predict(uint8_t filter, int left, int up, int upLeft) {
        switch (filter) {
            case 1:
                return left;
            case 2:
                return up;
            case 3:
                // Added as ints, so the sum does not wrap: 200 and 100 give 150.
                return (left + up) / 2;
            case 4: {
                // The Paeth predictor picks the neighbour nearest to this estimate. With left 10,
                // up 20 and upLeft 12 the estimate is 18, the distances are 8, 2 and 6, and up is
                // chosen. Ties must go to left, then up, since a reader decides in that order.
                const int estimate = left + up - upLeft;
                const int toLeft = std::abs(estimate - left);
                const int toUp = std::abs(estimate - up);
                const int toUpLeft = std::abs(estimate - upLeft);
                if (toLeft <= toUp && toLeft <= toUpLeft) {
                    return left;
                }
                return toUp <= toUpLeft ? up : upLeft;
            }
            default:
                return 0;
        }
    }

    // PNG numbers have their highest byte first: 258 becomes 0, 0, 1, 2.
    static void PutWord(uint8_t* at, uint32_t value) {
        at[0] = static_cast<uint8_t>(value >> 24U);
        at[1] = static_cast<uint8_t>(value >> 16U);
        at[2] = static_cast<uint8_t>(value >> 8U);
        at[3] = static_cast<uint8_t>(value);
    }

    void AddChunk(std::string_view type, std::span<const uint8_t> data) {
        std::array<uint8_t, 4> word = {};
        PutWord(word.data(), static_cast<uint32_t>(data.size()));
        m_File.insert(m_File.end(), word.begin(), word.end());
        // Taken after the length is written, because the checksum covers the type and the data but
        // not the length.
        const size_t typeAt = m_File.size();
        m_File.insert(m_File.end(), type.begin(), type.end());
        m_File.insert(m_File.end(), data.begin(), data.end());
        PutWord(word.data(), Compression::Crc32(std::span(m_File).subspan(typeAt)));
        m_File.insert(m_File.end(), word.begin(), word.end());
    }

    std::vector<uint8_t> m_File;
    std::vector<uint8_t> m_Packed;
    std::vector<uint8_t> m_Filtered;
    // Sized from m_Filtered, which must therefore be declared before it. It is one byte longer
    // than a row, so AddRow copies only row.size() bytes of it.
    std::vector<uint8_t> m_Candidate = std::vector<uint8_t>(m_Filtered.size());
    Compression::ZlibWriter m_Zlib;
};

constexpr std::array<uint8_t, 3> c_PngStart = {0x89, 'P', 'N'};

bool IsPng(std::span<const uint8_t> file) {
    return file.size() > c_PngStart.size() && std::ranges::equal(file.first(c_PngStart.size()), c_PngStart);
}

// The decoder knows more formats, and guesses at those without a signature.
bool IsPngOrJpeg(std::span<const uint8_t> file) {
    constexpr std::array<uint8_t, 3> jpeg = {0xFF, 0xD8, 0xFF};
    // The decoder takes the size as an int, hence the upper limit.
    return file.size() > jpeg.size() && file.size() < INT_MAX &&
           (IsPng(file) || std::ranges::equal(file.first(jpeg.size()), jpeg));
}

}  // namespace

Bitmap Bitmap::Decode(std::span<const uint8_t> file, std::size_t maxBytes) {
    // Used only after IsPngOrJpeg has found that the size fits an int.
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
    // The declared size bounds what a JPEG decoder makes, but not what a PNG's data unpack to.
    if (IsPng(file)) {
        PngData::CheckUnpackedSize(file);
    }
    // Asking for four channels gives RGBA whatever the file holds, which FlipRows relies on;
    // `channels` receives the file's own count. The pointer frees the pixels even when copying
    // them throws.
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
    // A negative width makes rowSize meaningless, so the signs are tested before rowSize is used.
    if (width <= 0 || height <= 0 || bytes.size() < rowSize * static_cast<size_t>(height)) {
        throw ImageError("the image cannot be written as PNG");
    }
    // Row by row into the compressor: a picture to share is tens of megabytes, and an encoder that filters the
    // whole of it first holds as much again. A PNG file holds its top row first, so the rows go from the last up.
    PngWriter png(width, height);
    const uint8_t* above = nullptr;
    for (int row = height - 1; row >= 0; --row) {
        const uint8_t* pixels = bytes.data() + rowSize * static_cast<size_t>(row);
        png.AddRow({pixels, rowSize}, above);
        // The row just written is the upper neighbour of the next one, though it lies after it in
        // memory. It points into the caller's pixels, which stay in place throughout.
        above = pixels;
    }
    return png.Finish();
}

std::vector<uint8_t> Bitmap::EncodeJpeg(int quality) const {
    std::vector<uint8_t> file;
    const std::vector<uint8_t> rows = FlipRows(Bytes.data(), Width, Height);
    // JPEG has no alpha, so the fourth byte of each pixel is ignored.
    if (!stbi_write_jpg_to_func(AppendEncodedBytes, &file, Width, Height, c_BitmapChannels, rows.data(), quality)) {
        throw ImageError("the image cannot be written as JPEG");
    }
    return file;
}

}  // namespace Engine
