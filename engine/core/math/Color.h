/*
 * Holds a colour as four floats for arithmetic, with a hue form for adjusting it and a byte form
 * for storage. Operators work on each channel, alpha included, and may leave [0, 1]; only
 * narrowing to Color32 clamps. Color and Color32 convert implicitly both ways, so a detour through
 * bytes silently loses precision.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math/Vector.h"

namespace Engine {

/// Hue, saturation and value, each in [0, 1].
struct Hsv {
    // A fraction of a full turn, not degrees: 1/3 is green. ToHsv gives 0 for greys.
    float h = 0.0f;
    float s = 0.0f;
    float v = 0.0f;
};

/// A colour with straight alpha. The channels are in [0, 1] but nothing clamps them. The default is clear black.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Zero here makes Color() transparent, whereas Color(0, 0, 0) is opaque because the
    // constructor's alpha defaults to 1.
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
    constexpr explicit Color(const Vector4& value) : Color(value.x, value.y, value.z, value.w) {}

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Color Clear() { return {}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f}; }
    // Not what Parse gives for "green", which is the darker #008000. Yellow() differs from its
    // parsed name as well.
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Color Yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f}; }
    static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f}; }
    static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f}; }

    // Limits t to [0, 1]. The unclamped form extrapolates: from 0.2 to 0.5, t = 2 gives 0.8.
    static Color Lerp(const Color& from, const Color& to, float t);
    static Color LerpUnclamped(const Color& from, const Color& to, float t);
    /// Opaque.
    static Color FromHsv(float hue, float saturation, float value);
    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic colour name ("red", "orange").
    static std::optional<Color> Parse(std::string_view text);

    // Drops alpha, so a trip through FromHsv comes back opaque.
    Hsv ToHsv() const;
    /// "RRGGBB" and "RRGGBBAA", without the "#".
    std::string ToHexRgb() const;
    std::string ToHexRgba() const;
    constexpr Vector4 ToVector4() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // The weights add up to 1, so white stays 1. Channels are used as stored, and alpha is
    // ignored.
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Linear and Gamma undo each other. Nothing in a Color records its encoding, so the caller
    // must track it and convert only once.
    Color Linear() const;
    Color Gamma() const;

    // Adding two opaque colours gives an alpha of 2; use WithAlpha on the result where alpha must
    // stay put.
    constexpr Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(const Color& other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Scales alpha too: half of an opaque colour is also half transparent.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr Color operator/(float divisor) const { return {r / divisor, g / divisor, b / divisor, a / divisor}; }
    constexpr Color& operator+=(const Color& other) { return *this = *this + other; }
    constexpr Color& operator*=(const Color& other) { return *this = *this * other; }
    constexpr Color& operator*=(float factor) { return *this = *this * factor; }
    friend constexpr Color operator*(float factor, const Color& color) { return color * factor; }
    // Compares floats exactly, so colours reached by different arithmetic may differ.
    bool operator==(const Color&) const = default;
};

/// A colour in four bytes, laid out as an RGBA8 pixel. Converts to and from Color by itself.
struct Color32 {
    // The order of these four fields is the byte order of the pixel, so it must not change.
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    /// Clamps and rounds each channel.
    Color32(const Color& color);

    // Narrowing the result again restores the same bytes, since the error is far below half a
    // step.
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;
};

}  // namespace Engine
