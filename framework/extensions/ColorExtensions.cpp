/*
 * Converts colours to and from packed integers and markup text, and supplies the byte arithmetic
 * that the colour blending builds on. The packed form holds red in the top byte and alpha in the
 * lowest, and ToInt and ToColor32 mirror each other.
 */
#include "framework/extensions/ColorExtensions.h"

#include <fmt/format.h>

#include "engine/core/text/Utf16.h"

namespace ZADidaz::EngineExtensions {

Engine::Color ToColor(int packed) {
    return ToColor32(packed);
}

Engine::Color32 ToColor32(int packed) {
    const auto byteAt = [packed](int shift) { return static_cast<std::uint8_t>(packed >> shift); };
    return {byteAt(24), byteAt(16), byteAt(8), byteAt(0)};
}

// A red of 128 or more sets the sign bit, so the result is negative, yet ToColor32 gets the same
// bytes back.
int ToInt(Engine::Color32 color) {
    return color.r << 24 | color.g << 16 | color.b << 8 | color.a;
}

std::array<int, 4> ToIntArray(Engine::Color32 color) {
    return {color.r, color.g, color.b, color.a};
}

std::string ToInlineColorCode(Engine::Color32 color) {
    return "^C" + Engine::Color(color).ToHexRgba();
}

std::string ToRichTextColor(Engine::Color32 color) {
    return "#" + Engine::Color(color).ToHexRgba();
}

std::string FormatToRichTextColor(std::string_view text, Engine::Color color) {
    return fmt::format("<color={0}>{1}</color>", ToRichTextColor(color), text);
}

std::string EnsureTwoDigits(std::string_view text) {
    return std::string(Engine::Utf16::Length(text) == 1 ? "0" : "").append(text);
}

// The weights add up to 1 and the fraction is cut off: pure red gives 0.21 * 255 = 53.55, so 53.
std::uint8_t Grayscale(Engine::Color32 color) {
    return ApplyByte(static_cast<int>(0.21f * color.r + 0.72f * color.g + 0.07f * color.b));
}

std::uint8_t ApplyByte(int v) {
    return v >= 256 ? 255 : static_cast<std::uint8_t>(v);
}

// This is v * 256 - v, done unsigned so that a large v wraps instead of overflowing a signed int.
int FastMultiplyBy255(int v) {
    const auto bits = static_cast<unsigned>(v);
    return static_cast<int>((bits << 8U) - bits);
}

// Adding v / 256 and 1 turns the shift into a division by 255: 65025 gives 65280 >> 8 = 255, where
// a bare shift gives 254.
int FastDivideBy255(int v) {
    return static_cast<int>(std::int64_t{v} + (v >> 8) + 1) >> 8;
}

float OverHalf(float v) {
    return v > 0.5f ? 1.0f : 0.0f;
}

float SubHalf(float v) {
    return v <= 0.5f ? 1.0f : 0.0f;
}

std::uint8_t OverHalf(std::uint8_t v) {
    return v >= 128 ? 1 : 0;
}

std::uint8_t SubHalf(std::uint8_t v) {
    return v <= 127 ? 1 : 0;
}

bool Equals(Engine::Color32 color, Engine::Color32 other, bool considerAlpha) {
    return color.r == other.r && color.g == other.g && color.b == other.b && (!considerAlpha || color.a == other.a);
}

// Scales red, green and blue together, which keeps their proportions: (0.3, 0, 0.4) has length
// 0.5, and with minBright 1 it becomes (0.6, 0, 0.8). A colour that is almost black comes back
// unchanged, since its length is too small to divide by.
Engine::Color AdjustLit(Engine::Color color, float minBright, float maxBright) {
    const float length = glm::length(Engine::Vector3(color.r, color.g, color.b));
    if (length <= 1e-6f || (length >= minBright && length <= maxBright)) {
        return color;
    }
    const float wanted = length < minBright ? minBright : maxBright;
    return (color / (wanted > 1e-5f ? length / wanted : length)).WithAlpha(color.a);
}

}  // namespace ZADidaz::EngineExtensions
