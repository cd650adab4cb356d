/*
 * Opens each font on first use and keeps it in a function-local static, so returned references
 * stay valid until the process ends. `FindIcon` goes through `Icons` and shapes a name to learn
 * its glyph.
 */
#include "engine/text/Fonts.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/text/FontFiles.h"

namespace Engine::Fonts {

const Font& ForText(FontWeight weight, bool italic) {
    static constexpr std::array c_Weights{"", "Medium", "SemiBold", "Bold", "ExtraBold"};
    static std::array<std::array<std::optional<Font>, 2>, c_Weights.size()> s_Fonts;

    // A weight beyond the table uses its heaviest entry.
    const size_t index = std::min(static_cast<size_t>(weight), c_Weights.size() - 1);
    std::optional<Font>& font = s_Fonts[index][italic];
    if (!font) {
        const std::string name = fmt::format("{}{}", c_Weights[index], italic ? "Italic" : "");
        // Index 3 with italic gives "Inter-BoldItalic.otf". If opening throws, the slot stays
        // empty and the next call tries again.
        font.emplace(fmt::format("{}/Inter-{}.otf", FontFiles::c_TextFolder, name.empty() ? "Regular" : name));
    }
    return *font;
}

const Font& Fallback(FontWeight weight) {
    static std::array<std::optional<Font>, 2> s_Fonts;

    // There are just two fallback files, so weights from `SemiBold` up share the bold one.
    const bool bold = weight >= FontWeight::SemiBold;
    std::optional<Font>& font = s_Fonts[bold];
    if (!font) {
        font.emplace(fmt::format("{}/DejaVuSans{}.ttf", FontFiles::c_FallbackFolder, bold ? "-Bold" : ""));
    }
    return *font;
}

const Font& Icons() {
    static const Font s_Font(FontFiles::c_Icons);
    return s_Font;
}

std::optional<uint32_t> FindIcon(std::string_view name) {
    // The font holds each icon as a ligature of the letters of its name.
    const std::u16string letters(name.begin(), name.end());
    std::vector<ShapedGlyph> glyphs;
    Icons().Shape(letters, 0, static_cast<int>(letters.size()), false, glyphs);
    // A name without a ligature normally yields a glyph per letter. A single letter would pass as
    // its own glyph, so at least two are required.
    if (letters.size() < 2 || glyphs.size() != 1) {
        return std::nullopt;
    }
    return glyphs.front().Index;
}

}  // namespace Engine::Fonts
