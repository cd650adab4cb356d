/*
 * Combines a base colour with a blend colour, through brightness for the four Taint modes and
 * channel by channel for the others. The float path computes with BlendChannel; the byte path does
 * a few modes in integers and sends the rest through BlendChannel and back. Blend for a single
 * pixel sorts out the Taint modes first, and the span and texture forms apply it to every pixel,
 * textures as bytes.
 */
#include "framework/extensions/ColorBlending.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/Mathf.h"
#include "engine/graphics/textures/Texture2D.h"
#include "framework/extensions/ColorExtensions.h"

namespace ZADidaz::EngineExtensions {
namespace {

float ScreenChannel(float a, float b) {
    return 1.0f - (1.0f - a) * (1.0f - b);
}

float BlendChannel(float a, float b, EColorBlendMode mode) {
    const bool dark = b <= 0.5f;
    const float upperHalf = 2.0f * (b - 0.5f);
    switch (mode) {
        case EColorBlendMode::Replace:
            return b;
        case EColorBlendMode::Darken:
            return std::min(a, b);
        case EColorBlendMode::Multiply:
            return a * b;
        case EColorBlendMode::Divide:
            return a / b;
        case EColorBlendMode::ColorBurn:
            // The floor of 0.01 avoids a division by zero: a = 0.5 and b = 0 gives 1 - 0.5 / 0.01
            // = -49.
            return 1.0f - (1.0f - a) / std::max(b, 0.01f);
        case EColorBlendMode::LinearBurn:
            return a + b - 1.0f;
        case EColorBlendMode::Lighten:
            return std::max(a, b);
        case EColorBlendMode::Screen:
            return ScreenChannel(a, b);
        case EColorBlendMode::ColorDodge:
            return a * (1.0f - b);
        case EColorBlendMode::LinearDodge:
            return a + b;
        case EColorBlendMode::Overlay:
            // Swapping the operands lets the colour below pick the branch: a = 0.25 and b = 0.8
            // gives 2 * 0.8 * 0.25 = 0.4.
            return BlendChannel(b, a, EColorBlendMode::HardLight);
        case EColorBlendMode::SoftLight:
            // The branches meet at b = 0.5, where `a` is unchanged: a * 1 on one side,
            // ScreenChannel(a, 0) on the other.
            return dark ? a * (b + 0.5f) : ScreenChannel(a, b - 0.5f);
        case EColorBlendMode::HardLight:
            return dark ? 2.0f * a * b : ScreenChannel(a, upperHalf);
        case EColorBlendMode::VividLight:
            return dark ? a / (1.0f - 2.0f * b) : 1.0f - (1.0f - a) / upperHalf;
        case EColorBlendMode::LinearLight:
            return a + 2.0f * b - 1.0f;
        case EColorBlendMode::PinLight:
            // Moves `a` only when it is past a limit set by b: for b = 0.25, 0.8 falls to 0.5 and
            // 0.3 stays.
            return dark ? std::min(a, 2.0f * b) : std::max(a, upperHalf);
        case EColorBlendMode::Difference:
            return std::abs(a - b);
        case EColorBlendMode::Exclusion:
            // Equals a + b - 2ab: two whites give 0, white and black give 1.
            return 0.5f - 2.0f * (a - 0.5f) * (b - 0.5f);
        default:
            // Blend handles the Taint modes before it splits the channels, so only a value outside
            // the enum gets here.
            return a;
    }
}

// 200 and 100 give 20000 and then 78, rounded down from 78.4. TintBytes passes a brightness of up
// to 510, so the result needs the cap in ApplyByte.
std::uint8_t MultiplyBytes(int a, int b) {
    return ApplyByte(FastDivideBy255(a * b));
}

// Multiplying by 255 first keeps the fraction: 100 over 200 is 25500 / 200 = 127, while 200 over
// 100 is 510 and becomes 255.
std::uint8_t DivideBytes(int a, int b) {
    return b == 0 ? 0 : ApplyByte(FastMultiplyBy255(a) / b);
}

std::uint8_t BlendByte(std::uint8_t a, std::uint8_t b, EColorBlendMode mode) {
    switch (mode) {
        case EColorBlendMode::Multiply:
            return MultiplyBytes(a, b);
        case EColorBlendMode::Divide:
            return DivideBytes(a, b);
        case EColorBlendMode::Screen:
            return 255 - MultiplyBytes(255 - a, 255 - b);
        case EColorBlendMode::ColorDodge:
            return MultiplyBytes(a, 255 - b);
        default:
            // Rounding protects a channel that the mode leaves alone, since the trip through
            // floats may end just below the whole number.
            return Engine::Mathf::SaturateToInt<std::uint8_t>(
                std::round(BlendChannel(a / 255.0f, b / 255.0f, mode) * 255.0f));
    }
}

Engine::Color32 TintBytes(Engine::Color32 tint, int brightness, std::uint8_t alpha) {
    return {MultiplyBytes(tint.r, brightness), MultiplyBytes(tint.g, brightness), MultiplyBytes(tint.b, brightness),
            alpha};
}

Engine::Color32 UntintBytes(Engine::Color32 color, int brightness) {
    return {DivideBytes(color.r, brightness), DivideBytes(color.g, brightness), DivideBytes(color.b, brightness),
            color.a};
}

// Pixel selects the Blend overload, so Color is computed in floats and Color32 by the byte path.
// An empty span gives an empty vector.
template <class Pixel>
std::vector<Pixel> BlendEach(std::span<const Pixel> colors, Pixel blend, EColorBlendMode mode, bool operateAlpha) {
    std::vector<Pixel> result(colors.size());
    std::ranges::transform(colors, result.begin(),
                           [&](Pixel color) { return Blend(color, blend, mode, operateAlpha); });
    return result;
}

Engine::Ref<Engine::Texture2D> TextureLike(const Engine::Texture2D& model, std::span<const Engine::Color32> pixels) {
    Engine::Ref<Engine::Texture2D> texture = Engine::Texture2D::Create(model.Width(), model.Height());
    texture->SetPixels32(pixels);
    return texture;
}

}  // namespace

Engine::Color Blend(Engine::Color color, Engine::Color blend, EColorBlendMode mode, bool operateAlpha) {
    // The TaintChange modes return the blend's colour, so operateAlpha makes them take its alpha
    // as it is; the TaintLess modes keep the colour's alpha either way.
    const float tintedAlpha = operateAlpha ? blend.a : color.a;
    switch (mode) {
        case EColorBlendMode::TaintChangeDouble:
            return (blend * (2.0f * color.Grayscale())).WithAlpha(tintedAlpha);
        case EColorBlendMode::TaintLessHalf:
            return (color / (2.0f * blend.Grayscale())).WithAlpha(color.a);
        case EColorBlendMode::TaintChange:
            return (blend * color.Grayscale()).WithAlpha(tintedAlpha);
        case EColorBlendMode::TaintLess:
            return (color / color.Grayscale()).WithAlpha(color.a);
        default:
            return {BlendChannel(color.r, blend.r, mode), BlendChannel(color.g, blend.g, mode),
                    BlendChannel(color.b, blend.b, mode),
                    operateAlpha ? BlendChannel(color.a, blend.a, mode) : color.a};
    }
}

Engine::Color32 Blend(Engine::Color32 color, Engine::Color32 blend, EColorBlendMode mode, bool operateAlpha) {
    const std::uint8_t tintedAlpha = operateAlpha ? blend.a : color.a;
    switch (mode) {
        case EColorBlendMode::TaintChangeDouble:
            // Doubling makes middle grey neutral: a grey of 128 gives 256, and a tint channel of
            // 200 stays 200.
            return TintBytes(blend, 2 * Grayscale(color), tintedAlpha);
        case EColorBlendMode::TaintLessHalf:
            return UntintBytes(color, 2 * Grayscale(blend));
        case EColorBlendMode::TaintChange:
            return TintBytes(blend, Grayscale(color), tintedAlpha);
        case EColorBlendMode::TaintLess:
            return UntintBytes(color, Grayscale(blend));
        default:
            return {BlendByte(color.r, blend.r, mode), BlendByte(color.g, blend.g, mode),
                    BlendByte(color.b, blend.b, mode), operateAlpha ? BlendByte(color.a, blend.a, mode) : color.a};
    }
}

std::vector<Engine::Color> Blend(std::span<const Engine::Color> colors, Engine::Color blend, EColorBlendMode mode,
                                 bool operateAlpha) {
    return BlendEach(colors, blend, mode, operateAlpha);
}

std::vector<Engine::Color32> Blend(std::span<const Engine::Color32> colors, Engine::Color32 blend, EColorBlendMode mode,
                                   bool operateAlpha) {
    return BlendEach(colors, blend, mode, operateAlpha);
}

Engine::Ref<Engine::Texture2D> Blend(const Engine::Texture2D& texture, const Engine::Texture2D& blend,
                                     EColorBlendMode mode, bool operateAlpha) {
    if (texture.Width() != blend.Width() || texture.Height() != blend.Height()) {
        return nullptr;
    }
    std::vector<Engine::Color32> pixels = texture.GetPixels32();
    // Writing in place works because each result needs just its own pair of pixels; the size check
    // above keeps the two lists in step.
    std::ranges::transform(
        pixels, blend.GetPixels32(), pixels.begin(),
        [&](Engine::Color32 below, Engine::Color32 above) { return Blend(below, above, mode, operateAlpha); });
    return TextureLike(texture, pixels);
}

Engine::Ref<Engine::Texture2D> Blend(const Engine::Texture2D& texture, Engine::Color32 blend, EColorBlendMode mode,
                                     bool operateAlpha) {
    return TextureLike(texture, Blend(texture.GetPixels32(), blend, mode, operateAlpha));
}

}  // namespace ZADidaz::EngineExtensions
