#pragma once

#include <string>
#include <string_view>

namespace ZADidaz {

/// Where a letter stands in a joined word.
enum class ECharSituation { eIsolated, eInitial, eMedial, eFinal };

/// In reading order. Each diacritic line has, for every glyph, its diacritic or a placeholder.
struct ShapedArabic {
    std::u32string Glyphs;
    std::u32string FirstDiacritics;
    std::u32string SecondDiacritics;
};

/// Gives every letter the presentation form of its place in the word, and makes one glyph of a lam and its alef.
ShapedArabic ShapeArabic(std::u32string_view text);

}  // namespace ZADidaz
