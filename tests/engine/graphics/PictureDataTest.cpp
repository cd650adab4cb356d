#include <gmock/gmock.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/compression/Compression.h"
#include "engine/graphics/downloads/TextureRequest.h"
#include "engine/graphics/textures/Bitmap.h"
#include "tests/support/base/BaseFixture.h"
#include "tests/support/base/BoundedChild.h"

namespace Engine {
namespace {

using PictureDataTest = Testing::BaseFixture;

void PutWord(std::vector<uint8_t>& file, uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) {
        file.push_back(static_cast<uint8_t>(value >> static_cast<unsigned>(shift)));
    }
}

void AddChunk(std::vector<uint8_t>& file, std::string_view type, const std::vector<uint8_t>& data) {
    PutWord(file, static_cast<uint32_t>(data.size()));
    const std::size_t typeAt = file.size();
    file.insert(file.end(), type.begin(), type.end());
    file.insert(file.end(), data.begin(), data.end());
    PutWord(file, Compression::Crc32(std::span(file).subspan(typeAt)));
}

/// What a PNG declares, as its header writes it.
struct Shape {
    uint32_t width;
    uint32_t height;
    uint8_t depth;
    uint8_t colourType;
    bool interlaced;
};

/// A PNG of that shape whose data chunk packs `unpacked` zero bytes, fed to the packer a megabyte at a time.
std::vector<uint8_t> Png(const Shape& shape, std::size_t unpacked) {
    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutWord(header, shape.width);
    PutWord(header, shape.height);
    header.insert(header.end(), {shape.depth, shape.colourType, 0, 0, static_cast<uint8_t>(shape.interlaced)});
    AddChunk(file, "IHDR", header);
    if (shape.colourType == 3) {
        AddChunk(file, "PLTE", std::vector<uint8_t>(3 * 16, 0x80));
    }
    Compression::ZlibWriter zlib;
    std::vector<uint8_t> packed;
    const std::vector<uint8_t> zeros(1024 * 1024);
    for (std::size_t left = unpacked; left > 0; left -= std::min(left, zeros.size())) {
        zlib.Write(ByteView(zeros).first(std::min(left, zeros.size())), packed);
    }
    zlib.Finish(packed);
    AddChunk(file, "IDAT", packed);
    AddChunk(file, "IEND", {});
    return file;
}

/// The message of the refusal, or nothing when the picture reads.
std::string Refusal(const std::vector<uint8_t>& file) {
    try {
        Bitmap::Decode(file, TextureRequest::c_PictureCap);
        return {};
    } catch (const ImageError& error) {
        return error.what();
    }
}

// A picture that declares one pixel and whose data unpack to 256 MB: the decoder would unpack it all before it looked
// at the size, and so a downloaded file of a quarter of a megabyte would cost a quarter of a gigabyte. Refused
// within a fraction of that, in a child held to 96 MB of growth.
TEST_F(PictureDataTest, APictureWhoseDataUnpackPastItsRowsIsRefusedBeforeItIsUnpacked) {
    const std::vector<uint8_t> bomb = Png({1, 1, 8, 6, false}, std::size_t{256} << 20U);
    ASSERT_LT(bomb.size(), std::size_t{1} << 20U);
    const auto refused = [&] {
        return Refusal(bomb) == "the data of an image of 1 x 1 pixels unpack to more than its rows hold";
    };
    EXPECT_EQ(Testing::RunBounded(refused, 96), Testing::ChildEnd::Passed);
}

// Each row holds a filter byte and whole bytes of pixels; an interlaced picture is seven smaller ones. Data of
// exactly that size read, whatever the depth, the kind and the interlacing, and a byte more is refused. A cut or
// missing stream is damage.
TEST_F(PictureDataTest, DataOfExactlyTheDeclaredRowsReadAndAByteMoreIsRefused) {
    struct Case {
        Shape shape;
        std::size_t rowsBytes;
    };
    const std::array<Case, 6> cases = {{
        {{2, 2, 8, 6, false}, 2 * (1 + 8)},
        {{5, 3, 1, 0, false}, 3 * (1 + 1)},
        {{3, 2, 16, 2, false}, 2 * (1 + 18)},
        {{9, 9, 4, 3, true}, 4 + 4 + 3 + 6 + 8 + 15 + 24},
        {{1, 1, 8, 4, true}, 1 + 2},
        {{17, 3, 8, 6, true}, 13 + 9 + 17 + 37 + 66 + 69},
    }};
    for (const Case& each : cases) {
        const Shape& shape = each.shape;
        EXPECT_EQ(Refusal(Png(shape, each.rowsBytes)), "") << shape.width << " x " << shape.height;
        EXPECT_THAT(Refusal(Png(shape, each.rowsBytes + 1)), testing::HasSubstr("more than its rows hold"))
            << shape.width << " x " << shape.height;
    }

    std::vector<uint8_t> cut = Png({2, 2, 8, 6, false}, 18);
    cut.erase(cut.end() - 20, cut.end() - 12);
    EXPECT_EQ(Refusal(cut), "the image is cut short or damaged");
}

}  // namespace
}  // namespace Engine
