/*
 * Puts three compression formats through the same round trip, and through data that is cut short
 * or unpacks to too much.
 */
#include "engine/core/compression/Compression.h"

#include <gtest/gtest.h>

namespace Engine::Compression {
namespace {

TEST(Compression, RoundTripsAndRefusesCutOrSwollenData) {
    const Bytes plain(100'000, 'a');
    for (const Format format : {Format::Brotli, Format::Gzip, Format::Zlib}) {
        const Bytes packed = Compress(format, plain);
        EXPECT_EQ(Decompress(format, packed), plain);
        EXPECT_EQ(Decompress(format, Compress(format, {})), Bytes());
        // The third argument limits the output: 99,999 bytes are one too few for this text.
        EXPECT_FALSE(Decompress(format, packed, plain.size() - 1));
        // Includes the empty prefix, size 0.
        for (std::size_t size = 0; size < packed.size(); ++size) {
            EXPECT_FALSE(Decompress(format, ByteView(packed).first(size))) << size;
        }
    }
    EXPECT_TRUE(AsText(Compress(Format::Gzip, plain)).starts_with("\x1F\x8B"));
}

}  // namespace
}  // namespace Engine::Compression
