/*
 * Checks colour packing, text codes and blending, the last for single colours in floats and in
 * bytes and for whole textures. One table of expected results serves both forms: the float form
 * may leave the range 0 to 1, and the byte form is compared with the clamped numbers. Alpha is
 * looked at separately, because a flag decides whether the mode applies to it.
 */
#include "framework/extensions/ColorExtensions.h"

#include "engine/graphics/textures/Texture2D.h"
#include "framework/extensions/ColorBlending.h"
#include "tests/support/base/BaseFixture.h"
#include "tests/support/base/VectorMatchers.h"

namespace ZADidaz::EngineExtensions {
namespace {

using Engine::Color;
using Engine::Color32;
using ColorExtensionsTest = Testing::BaseFixture;

TEST_F(ColorExtensionsTest, PacksRedIntoTheTopByte) {
    // The channels follow as FF, 00, 0A and 80 for alpha. The top bit is set, so the packed number
    // is a negative int and the literal needs the cast.
    EXPECT_EQ(ToInt(Color32(255, 0, 10, 128)), static_cast<int>(0xFF000A80));
    EXPECT_EQ(ToInlineColorCode(ToColor32(static_cast<int>(0xFF000A80))), "^CFF000A80");
    EXPECT_EQ(FormatToRichTextColor("Hi", Color::Blue()), "<color=#0000FFFF>Hi</color>");
    EXPECT_THAT(AdjustLit({0.1f, 0, 0, 0.5f}, 0.5f, 1).ToVector4(), Testing::IsNear(Engine::Vector4(0.5f, 0, 0, 0.5f)));
}

TEST_F(ColorExtensionsTest, EachModeFollowsItsRuleInFloatsAndInBytes) {
    using enum EColorBlendMode;
    // The bytes are multiples of 51, a fifth of 255, so they stand for exact tenths.
    const Color32 color(51, 204, 0, 102);    // 0.2, 0.8, 0, 0.4
    const Color32 blend(153, 102, 255, 51);  // 0.6, 0.4, 1, 0.2
    // Red pairs 0.2 with 0.6 and green 0.8 with 0.4, so one row covers a dark and a light base.
    // LinearBurn, for example, gives 0.2 + 0.6 - 1 = -0.2 and 0.8 + 0.4 - 1 = 0.2. The last row,
    // mode 22, returns the base colour.
    const std::pair<EColorBlendMode, Engine::Vector2> redAndGreen[] = {
        {Replace, {0.6f, 0.4f}},
        {Darken, {0.2f, 0.4f}},
        {Multiply, {0.12f, 0.32f}},
        {Divide, {1 / 3.0f, 2}},
        {ColorBurn, {-1 / 3.0f, 0.5f}},
        {LinearBurn, {-0.2f, 0.2f}},
        {Lighten, {0.6f, 0.8f}},
        {Screen, {0.68f, 0.88f}},
        {ColorDodge, {0.08f, 0.48f}},
        {LinearDodge, {0.8f, 1.2f}},
        {Overlay, {0.24f, 0.76f}},
        {SoftLight, {0.28f, 0.72f}},
        {HardLight, {0.36f, 0.64f}},
        {VividLight, {-3, 4}},
        {LinearLight, {0.4f, 0.6f}},
        {PinLight, {0.2f, 0.8f}},
        {Difference, {0.4f, 0.4f}},
        {Exclusion, {0.56f, 0.56f}},
        {EColorBlendMode{22}, {0.2f, 0.8f}},
    };
    for (const auto& [mode, expected] : redAndGreen) {
        // Adds the number of the mode to a failure, which the loop would otherwise hide.
        SCOPED_TRACE(static_cast<int>(mode));
        const Color inFloats = Blend(Color(color), Color(blend), mode, false);
        const Color inBytes = Blend(color, blend, mode, false);
        EXPECT_THAT(Engine::Vector2(inFloats.r, inFloats.g), Testing::IsNear(expected));
        // The tolerance is wider than one byte step, 1 / 255 or about 0.004, to allow for
        // rounding.
        EXPECT_THAT(Engine::Vector2(inBytes.r, inBytes.g), Testing::IsNear(glm::clamp(expected, 0.0f, 1.0f), 0.006f));
        // With the flag off, alpha stays that of the base, 102 / 255.
        EXPECT_EQ(inBytes.a, 0.4f);
    }
    // With the flag on, alpha is multiplied too: 102 * 51 / 255 = 20.4, stored as 20.
    EXPECT_EQ(Blend(color, blend, Multiply, true).a, 20);
    EXPECT_EQ(Blend(color, blend, TaintChange, true), Color32(94, 62, 157, 51));
    EXPECT_EQ(Blend(color, blend, TaintLess, true), Color32(105, 255, 0, 102));
    EXPECT_EQ(Blend(color, Color32(), Divide, false), Color32(0, 0, 0, 102));
    EXPECT_NEAR(Blend(Color(color), Color(blend), TaintLess, false).Grayscale(), 1.0f, 1e-5f);
}

TEST_F(ColorExtensionsTest, BlendsTexturesOfOneSizeOnly) {
    const auto white = Engine::Texture2D::WhiteTexture();
    const auto orange = Blend(*white, Color32(255, 128, 0), EColorBlendMode::Multiply, false);
    // White times orange is orange, and its distance to white is 0, 255 - 128 = 127 and 255. The
    // white texture has 16 pixels.
    EXPECT_EQ(Blend(*orange, *white, EColorBlendMode::Difference, false)->GetPixels32(),
              std::vector(16, Color32(0, 127, 255)));
    // Textures of different sizes give no result.
    EXPECT_FALSE(Blend(*white, *Engine::Texture2D::Create(4, 2), EColorBlendMode::Multiply, false));
}

}  // namespace
}  // namespace ZADidaz::EngineExtensions
