/*
 * Walks through the chunks of a PNG file, joins its compressed data and refuses the file when they
 * unpack to more than its header declares. The expected size is the sum of all rows, counted for
 * each pass when the picture is interlaced. The signature is skipped unread, so the caller has to
 * make sure that the file is a PNG, as Bitmap::Decode does.
 */
#include "engine/graphics/textures/PngData.h"

#include <fmt/format.h>

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/compression/Compression.h"
#include "engine/core/text/Bytes.h"
#include "engine/graphics/textures/Bitmap.h"

namespace Engine::PngData {
namespace {

constexpr std::size_t c_SignatureBytes = 8;
constexpr std::size_t c_ChunkFrameBytes = 12;  // length, type and checksum
constexpr std::size_t c_ZlibHeaderBytes = 2;

// Highest byte first, so 0, 0, 1, 2 is 258. The caller ensures that four bytes are there.
std::uint32_t WordAt(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24U | static_cast<std::uint32_t>(bytes[at + 1]) << 16U |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8U | static_cast<std::uint32_t>(bytes[at + 3]);
}

/// What the header declares.
struct Header {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    std::uint64_t bitsPerPixel = 0;
    bool interlaced = false;
};

std::uint64_t ChannelsOf(std::uint8_t colourType) {
    switch (colourType) {
        case 2:
            return 3;  // RGB
        case 4:
            return 2;  // grey and alpha
        case 6:
            return 4;  // RGBA
        default:
            return 1;  // grey, or an index into the palette
    }
}

/// Each row holds a filter byte before its pixels, which fill whole bytes.
std::uint64_t RowsBytes(std::uint64_t width, std::uint64_t height, std::uint64_t bitsPerPixel) {
    // A pass without pixels has no filter bytes either; the formula below would still count one
    // for each row.
    if (width == 0 || height == 0) {
        return 0;
    }
    // Rounded up to whole bytes: 10 pixels of 1 bit take 1 + 17 / 8 = 3 bytes.
    return height * (1 + (width * bitsPerPixel + 7) / 8);
}

/// An interlaced picture is seven smaller ones, each with rows of its own.
std::uint64_t UnpackedBytes(const Header& header) {
    if (!header.interlaced) {
        return RowsBytes(header.width, header.height, header.bitsPerPixel);
    }
    struct Pass {
        std::uint64_t x, y, stepX, stepY;
    };
    constexpr std::array<Pass, 7> c_Passes = {
        Pass{0, 0, 8, 8}, Pass{4, 0, 8, 8}, Pass{0, 4, 4, 8}, Pass{2, 0, 4, 4},
        Pass{0, 2, 2, 4}, Pass{1, 0, 2, 2}, Pass{0, 1, 1, 2},
    };
    std::uint64_t total = 0;
    for (const Pass& pass : c_Passes) {
        // Counts the columns that the pass touches, rounded up: of 10 columns, a start at 0 with
        // step 8 takes two (0 and 8), and a start at 4 takes one. The comparison keeps the
        // unsigned subtraction from wrapping.
        const std::uint64_t width = header.width > pass.x ? (header.width - pass.x + pass.stepX - 1) / pass.stepX : 0;
        const std::uint64_t height =
            header.height > pass.y ? (header.height - pass.y + pass.stepY - 1) / pass.stepY : 0;
        total += RowsBytes(width, height, header.bitsPerPixel);
    }
    return total;
}

[[noreturn]] void Damaged() {
    throw ImageError("the image is cut short or damaged");
}

}  // namespace

void CheckUnpackedSize(std::span<const std::uint8_t> file) {
    std::optional<Header> header;
    bool bareStream = false;  // the pictures of one phone maker carry no zlib header
    Bytes stream;
    std::size_t at = c_SignatureBytes;
    while (true) {
        // Even an empty chunk needs its frame. This also ends the loop for a file without IEND,
        // and keeps the subtraction below from wrapping.
        if (file.size() < at + c_ChunkFrameBytes) {
            Damaged();
        }
        const std::size_t length = WordAt(file, at);
        // Compared with what is left instead of added to `at`, so a huge length cannot overflow.
        if (length > file.size() - at - c_ChunkFrameBytes) {
            Damaged();
        }
        const std::string_view type(reinterpret_cast<const char*>(file.data() + at + 4), 4);
        const std::span<const std::uint8_t> data = file.subspan(at + 8, length);
        if (type == "IHDR" && data.size() == 13) {
            // Depth 8 with colour type 6 gives 8 * 4 = 32 bits per pixel.
            header = Header{.width = WordAt(data, 0),
                            .height = WordAt(data, 4),
                            .bitsPerPixel = data[8] * ChannelsOf(data[9]),
                            .interlaced = data[12] != 0};
        } else if (type == "CgBI") {
            bareStream = true;
        } else if (type == "IDAT") {
            // The stream may be split between chunks at any byte, so it is joined before it is
            // unpacked.
            stream.insert(stream.end(), data.begin(), data.end());
        } else if (type == "IEND") {
            break;
        }
        at += c_ChunkFrameBytes + length;
    }
    const std::size_t headerBytes = bareStream ? 0 : c_ZlibHeaderBytes;
    if (!header || stream.size() < headerBytes) {
        Damaged();
    }
    // The decoder checks the zlib header itself, and not the checksum at the end.
    const std::uint64_t declared = UnpackedBytes(*header);
    const std::optional<std::size_t> unpacked =
        Compression::UnpackedSize(ByteView(stream).subspan(headerBytes), static_cast<std::size_t>(declared));
    if (!unpacked) {
        Damaged();
    }
    // Data that unpack to less pass here and are left to the decoder.
    if (*unpacked > declared) {
        throw ImageError(fmt::format("the data of an image of {} x {} pixels unpack to more than its rows hold",
                                     header->width, header->height));
    }
}

}  // namespace Engine::PngData
