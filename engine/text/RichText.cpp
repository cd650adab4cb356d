/*
 * Turns tagged UTF-8 into plain UTF-16 characters, each with an index into a list of span styles.
 * RichText::Parse walks from one '>' to the next and hands the text between tags, and whatever
 * looks like a tag but is not one, to the parser's Append. Tags that open or close change the list
 * of open tags, from which Current works out the style of the next piece. Positions are counted
 * after conversion, so they index Characters and not the input.
 */
#include "engine/text/RichText.h"

#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

constexpr char16_t c_ObjectReplacement = u'\uFFFC';

std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) {
        // Without a closing quote, find returns npos and the rest of the value is taken.
        return value.substr(1, value.find(value.front(), 1) - 1);
    }
    return value;
}

bool ApplySize(std::string_view value, SpanStyle& style) {
    const bool relative = value.starts_with('+') || value.starts_with('-');
    // std::from_chars accepts a minus sign but no plus sign.
    if (value.starts_with('+')) {
        value.remove_prefix(1);
    }
    float number = 0.0f;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || !std::isfinite(number)) {
        return false;
    }
    const std::string_view unit(end, value.data() + value.size());
    if (unit == "%" || unit == "em") {
        // Both fields are replaced, so nested sizes do not multiply: the innermost tag counts, and
        // its percentage refers to the base size.
        style.SizeFactor = unit == "%" ? number / 100.0f : number;
        style.SizeOffset = 0.0f;
    } else {
        // SizeFor computes base * factor + offset, so "40" becomes 0 and 40, while "+4" becomes 1
        // and 4.
        style.SizeFactor = relative ? 1.0f : 0.0f;
        style.SizeOffset = number;
    }
    return true;
}

class RichTextParser {
public:
    explicit RichTextParser(const TextStyle& style) : m_Base{.Styles = style.Styles} {}

    void Append(std::string_view text, const SpanStyle& style) {
        if (text.empty()) {
            return;
        }
        icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
        // Changing case can change the length, as "ß" becomes "SS", so it must happen before
        // positions are counted.
        if (HasStyle(style.Styles, FontStyles::UpperCase)) {
            units.toUpper();
        } else if (HasStyle(style.Styles, FontStyles::LowerCase)) {
            units.toLower();
        }
        Append({units.getBuffer(), static_cast<size_t>(units.length())}, style);
    }

    /// False when this is not one of our tags.
    bool ApplyTag(std::string_view tag) {
        if (tag.starts_with('/')) {
            return Close(tag.substr(1));
        }
        if (tag == "br") {
            Append(u"\n", Current());
            return true;
        }
        constexpr std::string_view c_SpritePrefix = "sprite name=";
        if (tag.starts_with(c_SpritePrefix)) {
            SpanStyle style = Current();
            style.Sprite = Unquote(tag.substr(c_SpritePrefix.size()));
            // A sprite takes one position in the text, held by the replacement character. Without
            // a name the tag vanishes and adds nothing.
            if (!style.Sprite.empty()) {
                Append({&c_ObjectReplacement, 1}, style);
            }
            return true;
        }
        const size_t equals = tag.find('=');
        return Open(tag.substr(0, equals), equals == tag.npos ? "" : Unquote(tag.substr(equals + 1)));
    }

    /// Tags may close in any order, so the style is worked out from those still open.
    SpanStyle Current() const {
        SpanStyle style = m_Base;
        for (const OpenTag& tag : m_Open) {
            Apply(tag, style);
        }
        return style;
    }

    RichText Result;

private:
    // The views point into the text being parsed, which must outlive the parser.
    struct OpenTag {
        std::string_view Name;
        std::string_view Value;
        int Link = -1;
    };

    static bool Apply(const OpenTag& tag, SpanStyle& style) {
        if (tag.Name == "b") {
            style.Styles = style.Styles | FontStyles::Bold;
        } else if (tag.Name == "i") {
            style.Styles = style.Styles | FontStyles::Italic;
        } else if (tag.Name == "u") {
            style.Styles = style.Styles | FontStyles::Underline;
        } else if (tag.Name == "link") {
            style.Link = tag.Link;
        } else if (tag.Name == "size") {
            return ApplySize(tag.Value, style);
        } else if (tag.Name == "color") {
            style.Color = Color::Parse(tag.Value);
            return style.Color.has_value();
        } else {
            return false;
        }
        return true;
    }

    void Append(std::u16string_view units, const SpanStyle& style) {
        Result.Characters += units;
        // The index of the new span is its place in Spans before the push below. Each call adds a
        // span, even if the style is the same as before, and ShapedText shapes spans separately.
        Result.SpanOf.resize(Result.Characters.size(), static_cast<int>(Result.Spans.size()));
        Result.Spans.push_back(style);
        if (style.Link >= 0) {
            Result.Links[style.Link].Length += static_cast<int>(units.size());
        }
    }

    bool Open(std::string_view name, std::string_view value) {
        // The link index is taken before the link is added, so it is that of the new entry. Apply
        // reads it for link tags only.
        const OpenTag tag{name, value, static_cast<int>(Result.Links.size())};
        // A trial on a blank style rejects unknown names and bad values before anything is stored,
        // so "<color=>" with a value that does not parse stays in the text.
        SpanStyle trial;
        if (!Apply(tag, trial)) {
            return false;
        }
        if (name == "link") {
            Result.Links.push_back({std::string(value), static_cast<int>(Result.Characters.size())});
        }
        m_Open.push_back(tag);
        return true;
    }

    bool Close(std::string_view name) {
        // Searching backwards closes the innermost tag of that name, wherever it stands among the
        // others.
        const auto tag = std::ranges::find(m_Open.rbegin(), m_Open.rend(), name, &OpenTag::Name);
        if (tag != m_Open.rend()) {
            m_Open.erase(std::next(tag).base());
        }
        // A closing tag with nothing to close is still swallowed if its name is known; "</x>"
        // remains as text.
        return name == "b" || name == "i" || name == "u" || name == "link" || name == "size" || name == "color";
    }

    SpanStyle m_Base;
    std::vector<OpenTag> m_Open;
};

}  // namespace

float SpanStyle::SizeFor(float baseSize) const {
    constexpr float c_LargestSize = 4096.0f;
    // A base of 40 with "+4" gives 44 and with "80%" gives 32; an offset of -50 stops at 0 instead
    // of turning negative.
    return std::clamp(baseSize * SizeFactor + SizeOffset, 0.0f, c_LargestSize);
}

RichText RichText::Parse(std::string_view text, const TextStyle& style) {
    RichTextParser parser(style);
    while (style.RichText) {
        const size_t close = text.find('>');
        if (close == text.npos) {
            break;
        }
        // The last '<' before the '>' counts, so in "a < b <i>" the first one stays text. Without
        // any '<', open equals close and the '>' alone is appended below.
        const size_t open = std::min(text.rfind('<', close), close);
        // The text before a tag must be added before ApplyTag changes the style.
        parser.Append(text.substr(0, open), parser.Current());
        if (open == close || !parser.ApplyTag(text.substr(open + 1, close - open - 1))) {
            parser.Append(text.substr(open, close - open + 1), parser.Current());
        }
        text.remove_prefix(close + 1);
    }
    parser.Append(text, parser.Current());
    return std::move(parser.Result);
}

}  // namespace Engine
