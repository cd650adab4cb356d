#pragma once

namespace Engine {

enum class FontWeight { Regular, Medium, SemiBold, Bold, Black };

/// Bits.
enum class FontStyles { Normal = 0, Bold = 1, Italic = 2, Underline = 4, LowerCase = 8, UpperCase = 16 };

constexpr FontStyles operator|(FontStyles left, FontStyles right) {
    return static_cast<FontStyles>(static_cast<int>(left) | static_cast<int>(right));
}

constexpr bool HasStyle(FontStyles styles, FontStyles style) {
    return (static_cast<int>(styles) & static_cast<int>(style)) != 0;
}

constexpr FontStyles WithStyle(FontStyles styles, FontStyles style, bool on) {
    return on ? styles | style : static_cast<FontStyles>(static_cast<int>(styles) & ~static_cast<int>(style));
}

/// Where text sits in its box, row by row from the top.
enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// What becomes of text that its box cannot hold.
enum class TextOverflow { Overflow, Ellipsis, Truncate, Page };

/// What decides the glyphs of a text.
struct TextStyle {
    FontWeight Weight = FontWeight::Regular;
    FontStyles Styles = FontStyles::Normal;
    bool RichText = true;
    float LetterSpacing = 0.0f;  // ems

    bool operator==(const TextStyle&) const = default;
};

/// What decides where the glyphs go.
struct TextFormat {
    float Size = 44.0f;  // of the em; the largest size tried when AutoSize is set
    bool AutoSize = false;
    float MinSize = 24.0f;
    bool Wrap = true;
    float LineSpacing = 1.0f;  // a factor of the font's own line height
    TextAlignment Alignment = TextAlignment::Left;
    TextOverflow Overflow = TextOverflow::Overflow;
    int Page = 1;  // counted from 1, and clamped to the pages that exist

    bool operator==(const TextFormat&) const = default;
};

}  // namespace Engine
