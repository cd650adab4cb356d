/*
 * Checks texture resizing on small ramps whose colours reveal which source pixels were sampled.
 * The work is divided into bands of rows according to the processor count in the device profile,
 * so the tests set that count where the division matters. Resizing changes the texture in place,
 * and its size and pixels are read back afterwards.
 */
#include <gmock/gmock.h>

#include "app/toolkit/textures/TextureScale.h"
#include "engine/core/device/Device.h"
#include "engine/graphics/textures/Texture2D.h"
#include "tests/support/engine/EngineFixture.h"

namespace QBGame {
namespace {

using Band = TextureScale::ThreadData;

class TextureScaleTest : public Testing::EngineFixture {
protected:
    /// A picture whose pixel (x, y) has red x / 10 and green y / 10, so that samples can be told apart.
    static Engine::Ref<Engine::Texture2D> Ramp(int width, int height) {
        const auto texture = Engine::Texture2D::Create(width, height);
        std::vector<Engine::Color> colors;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Red is capped at 1 because one source is 4000 pixels wide; the heights used stay
                // below 10, so green needs no cap.
                colors.emplace_back(std::min(x / 10.0f, 1.0f), y / 10.0f, 0.0f, 1.0f);
            }
        }
        texture->SetPixels(colors);
        return texture;
    }

    static Engine::Color At(const Engine::Texture2D& texture, int x, int y) { return texture.GetPixel(x, y); }
};

TEST_F(TextureScaleTest, RowsAreSplitOverTheProcessors) {
    Engine::Device::Profile().ProcessorCount = 4;
    // Each band runs from its first row up to but excluding its last. Ten rows over four
    // processors give 10 / 4 = 2 rows each, and the last band also takes the remainder, 6 to 10. A
    // single row yields a single band, not empty ones.
    EXPECT_EQ(TextureScale::Bands(10), (std::vector<Band>{{0, 2}, {2, 4}, {4, 6}, {6, 10}}));
    EXPECT_EQ(TextureScale::Bands(1), (std::vector<Band>{{0, 1}}));
    Engine::Device::Profile().ProcessorCount = 1;
    EXPECT_EQ(TextureScale::Bands(10), (std::vector<Band>{{0, 10}}));
}

TEST_F(TextureScaleTest, BilinearAndPointSampleTheirSourcePixels) {
    Engine::Device::Profile().ProcessorCount = 2;
    const auto smooth = Ramp(4, 4);
    TextureScale::Bilinear(*smooth, 2, 2);
    ASSERT_EQ(smooth->Width(), 2);
    EXPECT_EQ(At(*smooth, 0, 0), Engine::Color(0, 0, 0, 1));
    // Bilinear steps by (4 - 1) / 2 = 1.5 source pixels, so pixel 1 lies halfway between 0.1 and
    // 0.2.
    EXPECT_NEAR(At(*smooth, 1, 1).r, 0.15f, 0.005f);
    EXPECT_NEAR(At(*smooth, 1, 1).g, 0.15f, 0.005f);

    const auto sharp = Ramp(4, 4);
    TextureScale::Point(*sharp, 2, 2);
    // Point steps by 4 / 2 = 2 and takes source pixel 2 unblended.
    EXPECT_NEAR(At(*sharp, 1, 0).r, 0.2f, 0.005f);
    EXPECT_NEAR(At(*sharp, 1, 1).g, 0.2f, 0.005f);

    const auto larger = Ramp(2, 2);
    TextureScale::Bilinear(*larger, 3, 3);
    // The step is (2 - 1) / 3, so pixel 2 lies two thirds of the way from 0 to 0.1.
    EXPECT_NEAR(At(*larger, 2, 2).r, 0.1f * 2.0f / 3.0f, 0.005f);
}

TEST_F(TextureScaleTest, ThinSourcesAndFlatTargetsStayInside) {
    const std::vector<std::pair<int, int>> sources{{1, 1}, {1, 5}, {5, 1}, {4000, 1}};
    for (const auto& [width, height] : sources) {
        const auto smooth = Ramp(width, height);
        TextureScale::Bilinear(*smooth, std::max(width / 2, 3), 0);
        // A requested height of 0 is raised to 1. Sources one pixel wide or high have no neighbour
        // to blend with, so sampling must not step past their edge.
        EXPECT_EQ(smooth->Height(), 1) << width << " x " << height;
        EXPECT_EQ(At(*smooth, 0, 0), Engine::Color(0, 0, 0, 1));
    }
    const auto sharp = Ramp(7, 7);
    TextureScale::Point(*sharp, 3, 3);
    // The step is 7 / 3, so pixel 2 falls at 4.67 and is cut down to source pixel 4.
    EXPECT_NEAR(At(*sharp, 2, 2).r, 0.4f, 0.005f);
    EXPECT_NEAR(At(*sharp, 2, 2).g, 0.4f, 0.005f);
}

}  // namespace
}  // namespace QBGame
