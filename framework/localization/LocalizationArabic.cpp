/*
 * Turns Arabic text into glyph strings in visual order and wraps such text into lines that fit a
 * width. TransformArabicString shapes the text and reverses each line, which also turns Latin
 * words and numbers back to front. FormatArabicString breaks lines at blanks, and
 * ReverseLatinCharsInArabicString puts the Latin runs right again. FormatArabicStringAsOneString
 * chains those last two steps.
 */
#include <algorithm>

#include "engine/core/device/Device.h"
#include "engine/core/text/Strings.h"
#include "engine/core/text/Unicode.h"
#include "engine/core/text/Utf16.h"
#include "engine/ui/debug/GuiStyle.h"
#include "framework/localization/ArabicShaping.h"
#include "framework/localization/Localization.h"

namespace ZADidaz {

namespace {

// The line breaks stay where they are and only the characters between them turn round: "ab\ncd"
// becomes "ba\ndc".
std::string ReverseEachLine(std::u32string text) {
    for (auto start = text.begin(); start != text.end();) {
        const auto end = std::find(start, text.end(), U'\n');
        std::reverse(start, end);
        start = end == text.end() ? end : end + 1;
    }
    return Engine::Utf16::FromCodePoints(text);
}

// Punctuation and blanks end a run, so "24 olleH" becomes "42 Hello": each word is put right and
// the word order stays.
bool RunsLeftToRight(char32_t character) {
    return (character < 128 && Engine::Unicode::IsLetter(character)) || Engine::Unicode::IsDigit(character);
}

char32_t Mirrored(char32_t character) {
    constexpr std::u32string_view c_BracketPairs = U"()[]{}<>";
    const std::size_t at = c_BracketPairs.find(character);
    // Partners sit at an even index and the odd one after it, so flipping the lowest bit swaps
    // them: ')' at 1 gives '(' at 0. A new pair must keep to that layout.
    return at == std::u32string_view::npos ? character : c_BracketPairs[at ^ 1];
}

}  // namespace

bool Localization::IsArabic(char32_t character) {
    return character >= 0x0600 && character <= 0x1CFF;
}

bool Localization::IsArabic(std::string_view text) {
    return std::ranges::any_of(Engine::Utf16::ToCodePoints(text), [](char32_t code) { return IsArabic(code); });
}

std::array<std::string, 3> Localization::TransformArabicString(std::string_view text, bool addToCharset) {
    // Text without Arabic passes unchanged and is not added to the charset, even with the flag
    // set.
    if (!IsArabic(text)) {
        return {std::string(text), "", ""};
    }
    const ShapedArabic shaped = ShapeArabic(Engine::Utf16::ToCodePoints(text));
    std::array<std::string, 3> lines = {ReverseEachLine(shaped.Glyphs), ReverseEachLine(shaped.FirstDiacritics),
                                        ReverseEachLine(shaped.SecondDiacritics)};
    if (addToCharset) {
        PushToCharset(std::vector<std::string>(lines.begin(), lines.end()));
    }
    return lines;
}

std::string Localization::ReverseLatinCharsInArabicString(std::string_view text) {
    if (GetLanguage() != "Arabic") {
        return std::string(text);
    }
    std::u32string characters = Engine::Utf16::ToCodePoints(text);
    std::ranges::transform(characters, characters.begin(), Mirrored);
    for (auto start = characters.begin(); start != characters.end();) {
        start = std::find_if(start, characters.end(), RunsLeftToRight);
        const auto end = std::find_if_not(start, characters.end(), RunsLeftToRight);
        std::reverse(start, end);
        start = end;
    }
    return Engine::Utf16::FromCodePoints(characters);
}

std::vector<std::string> Localization::FormatArabicString(std::string_view text, const Engine::GuiStyle& style,
                                                          float rectWidth, int maxCharacters) {
    const auto screenWidth = static_cast<float>(Engine::Device::Profile().ScreenSize.x);
    // The width is compared as a share of the screen's, and a maxCharacters of 0 or less lifts the
    // count limit. The blank after the word counts: with a limit of 10, "abcd efgh " is full, so
    // "efgh" starts a new line.
    const auto isFull = [&](const std::string& line) {
        return style.CalcSize(line).x / screenWidth >= rectWidth - CalcSizeMargin() ||
               (maxCharacters > 0 && Engine::Utf16::Length(line) >= maxCharacters);
    };

    const bool isArabic = IsArabic(text);
    std::vector<std::string> lines;
    for (const std::string& paragraph : Engine::Strings::Split(text, '\n')) {
        // An index, since emplace_back may move the lines and leave an iterator dangling. It
        // confines the reversal below to this paragraph.
        const auto firstLine = std::ssize(lines);
        lines.emplace_back();
        for (const std::string& word : Engine::Strings::Split(paragraph, ' ')) {
            if (isFull(lines.back() + word + " ")) {
                lines.emplace_back();
            }
            lines.back() += word + " ";
        }
        // The text is in visual order, so its first words are the last to be read.
        if (isArabic) {
            std::reverse(lines.begin() + firstLine, lines.end());
        }
    }
    return lines;
}

std::string Localization::FormatArabicStringAsOneString(std::string_view text, const Engine::GuiStyle& style,
                                                        float rectWidth, int maxCharacters) {
    // The line break put in by Join ends a run, so no Latin word is reversed across two lines.
    return ReverseLatinCharsInArabicString(
        Engine::Strings::Join(FormatArabicString(text, style, rectWidth, maxCharacters), "\n"));
}

}  // namespace ZADidaz
