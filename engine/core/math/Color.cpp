/*
 * Converts colours between float channels, bytes, hex text, hue form and the linear and gamma
 * encodings. Parsing resolves a name to hex text and reads that through Color32; writing hex
 * narrows to Color32 first, so clamping and rounding happen in one place, ChannelToByte.
 */
#include "engine/core/math/Color.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <utility>

#include "engine/core/math/Mathf.h"

namespace Engine {
namespace {

// Names must be lower case, since Parse folds only the text it is given.
constexpr std::pair<std::string_view, std::string_view> c_ColorNames[] = {
    {"aqua", "#00FFFF"},   {"black", "#000000"},     {"blue", "#0000FF"},    {"brown", "#A52A2A"},
    {"cyan", "#00FFFF"},   {"darkblue", "#0000A0"},  {"fuchsia", "#FF00FF"}, {"green", "#008000"},
    {"grey", "#808080"},   {"lightblue", "#ADD8E6"}, {"lime", "#00FF00"},    {"magenta", "#FF00FF"},
    {"maroon", "#800000"}, {"navy", "#000080"},      {"olive", "#808000"},   {"orange", "#FFA500"},
    {"purple", "#800080"}, {"red", "#FF0000"},       {"silver", "#C0C0C0"},  {"teal", "#008080"},
    {"white", "#FFFFFF"},  {"yellow", "#FFFF00"},
};

// Rounds first because the saturating cast drops the fraction: 0.5 gives 127.5 and then 128. NaN
// becomes 0.
std::uint8_t ChannelToByte(float channel) {
    return Mathf::SaturateToInt<std::uint8_t>(Mathf::RoundHalfEven(channel * 255.0f));
}

std::optional<Color> ParseHexDigits(std::string_view digits) {
    // More than four digits means two per channel. Lengths 5 and 7 then fail the remainder test,
    // and 1, 2 or 10 the count test.
    const std::size_t width = digits.size() > 4 ? 2 : 1;
    const std::size_t count = digits.size() / width;
    if (digits.size() % width != 0 || count < 3 || count > 4) {
        return std::nullopt;
    }
    std::array<std::uint8_t, 4> channels = {0, 0, 0, 255};
    for (std::size_t i = 0; i < count; ++i) {
        const char* first = digits.data() + i * width;
        // Comparing the end pointer rejects a pair such as "1G", where parsing stops after the
        // first digit.
        if (std::from_chars(first, first + width, channels[i], 16).ptr != first + width) {
            return std::nullopt;
        }
        if (width == 1) {
            // Repeats the digit, so A becomes AA and F becomes the full 255.
            channels[i] *= 0x11;
        }
    }
    return Color(Color32(channels[0], channels[1], channels[2], channels[3]));
}

}  // namespace

Color Color::Lerp(const Color& from, const Color& to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

Color Color::LerpUnclamped(const Color& from, const Color& to, float t) {
    return from + (to - from) * t;
}

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float phase) {
        // Each channel is the same trapezoid over the six hue sectors, shifted by its phase. At
        // full saturation and value, hue 1/3 takes red and blue down to 0 and leaves green at 1.
        // Hue wraps, so 1.25 equals 0.25.
        const float sector = Mathf::Repeat(phase + hue * 6.0f, 6.0f);
        return value - value * saturation * Mathf::Clamp01(std::min(sector, 4.0f - sector));
    };
    return {channel(5.0f), channel(3.0f), channel(1.0f)};
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) {
        return ParseHexDigits(text.substr(1));
    }
    // Setting bit 0x20 lowers an ASCII letter, so names match in any case.
    const auto sameLetter = [](char given, char lower) { return (given | 0x20) == lower; };
    for (const auto& [name, hex] : c_ColorNames) {
        if (std::ranges::equal(text, name, sameLetter)) {
            // Recurses once at most, as every table value starts with "#".
            return Parse(hex);
        }
    }
    return std::nullopt;
}

Hsv Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float chroma = value - std::min({r, g, b});
    // Greys have no hue, and both divisions below need a divisor other than zero.
    if (chroma == 0.0f || value == 0.0f) {
        return {0.0f, 0.0f, value};
    }
    float sector = 4.0f + (r - g) / chroma;
    if (value == r) {
        sector = (g - b) / chroma;
    } else if (value == g) {
        sector = 2.0f + (b - r) / chroma;
    }
    // Reds leaning to blue have a negative sector: (1, 0, 0.5) gives -0.5, which wraps to a hue of
    // about 0.917.
    return {Mathf::Repeat(sector / 6.0f, 1.0f), chroma / value, value};
}

std::string Color::ToHexRgb() const {
    return ToHexRgba().substr(0, 6);
}

std::string Color::ToHexRgba() const {
    const Color32 bytes = *this;
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

Color Color::Linear() const {
    // Alpha is carried over as it is; only the colour channels have an encoding.
    return {Mathf::GammaToLinear(r), Mathf::GammaToLinear(g), Mathf::GammaToLinear(b), a};
}

Color Color::Gamma() const {
    return {Mathf::LinearToGamma(r), Mathf::LinearToGamma(g), Mathf::LinearToGamma(b), a};
}

Color32::Color32(const Color& color)
    : Color32(ChannelToByte(color.r), ChannelToByte(color.g), ChannelToByte(color.b), ChannelToByte(color.a)) {}

}  // namespace Engine
