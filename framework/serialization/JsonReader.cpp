/*
 * Turns JSON text into a tree of values by recursive descent. Read asks LookAhead for the next
 * token, which is found without consuming it, then moves m_Offset itself and hands lists and
 * tables to ReadItems, whose callback calls Read again. A false result passes up through every
 * level and ends the read, while a closing bracket, colon or comma in the place of a value throws.
 * A number that cannot be read does not stop the read: it gets a substitute value and the first
 * such failure is kept.
 */
#include "framework/serialization/JsonReader.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/core/reflection/Json.h"
#include "engine/core/text/Culture.h"
#include "engine/core/text/Strings.h"
#include "engine/core/text/Utf16.h"
#include "framework/checks/Parsing.h"
#include "framework/data/Errors.h"
#include "framework/data/Hashtable.h"
#include "framework/log/QBLog.h"
#include "framework/serialization/QuotedText.h"

namespace ZADidaz::Data {

namespace {

struct TokenSpelling {
    MiniJson::EToken Kind;
    std::string_view Text;
    std::string_view Name;
};

// None and Number have no entry, as neither has a fixed spelling. No spelling is the start of
// another, so the order of the entries does not affect the match.
constexpr TokenSpelling c_TokenSpellings[] = {
    {MiniJson::EToken::CurlyOpen, "{", "CurlyOpen"},
    {MiniJson::EToken::CurlyClose, "}", "CurlyClose"},
    {MiniJson::EToken::SquaredOpen, "[", "SquaredOpen"},
    {MiniJson::EToken::SquaredClose, "]", "SquaredClose"},
    {MiniJson::EToken::Colon, ":", "Colon"},
    {MiniJson::EToken::Comma, ",", "Comma"},
    {MiniJson::EToken::String, "\"", "String"},
    {MiniJson::EToken::True, "true", "True"},
    {MiniJson::EToken::False, "false", "False"},
    {MiniJson::EToken::Null, "null", "Null"},
};

}  // namespace

int JsonReader::Position() const {
    // m_Offset counts bytes, so the text before it is measured again in UTF-16 units.
    return Engine::Utf16::Length(m_Text.substr(0, m_Offset));
}

JsonReader::Token JsonReader::LookAhead() const {
    const std::size_t start = m_Text.find_first_not_of(" \t\n\r", m_Offset);
    if (start == std::string_view::npos) {
        return {};
    }
    const std::string_view rest = m_Text.substr(start);
    if (rest.front() == '-' || (rest.front() >= '0' && rest.front() <= '9')) {
        return {EToken::Number, start, start + 1};
    }
    for (const TokenSpelling& spelling : c_TokenSpellings) {
        // Only the start of the rest is compared: "truex" gives True and leaves the x for the next
        // look.
        if (rest.starts_with(spelling.Text)) {
            return {spelling.Kind, start, start + spelling.Text.size()};
        }
    }
    return {};
}

bool JsonReader::Read(Value& value) {
    const Token token = LookAhead();
    if (token.Kind != EToken::None) {
        // Spent before the value is built, so the limit stops a tree while it grows. {"a":1} costs
        // three: the table, the key and the number.
        m_Budget.Spend();
    }
    switch (token.Kind) {
        case EToken::None:
            return false;
        case EToken::CurlyOpen:
            m_Offset = token.End;
            return ReadObject(value);
        case EToken::SquaredOpen:
            m_Offset = token.End;
            return ReadArray(value);
        case EToken::String:
            m_Offset = token.End;
            value = QuotedText::ReadBody(m_Text, m_Offset);
            return !value.IsNull();
        case EToken::Number:
            // Back to the first character rather than past it, because ReadNumber needs the sign
            // or leading digit that LookAhead matched.
            m_Offset = token.Start;
            value = ReadNumber();
            return true;
        case EToken::True:
        case EToken::False:
            m_Offset = token.End;
            value = token.Kind == EToken::True;
            return true;
        case EToken::Null:
            m_Offset = token.End;
            value = nullptr;
            return true;
        // Only CurlyClose, SquaredClose, Colon and Comma get here, and all four are in the table,
        // so the search below finds an entry. m_Offset has not moved past the token, so the
        // position and the excerpt start at or before it.
        default:
            // The rest of a damaged file may take megabytes: the message goes into a log line.
            throw FormatError(fmt::format("{} / {} / {}",
                                          std::ranges::find(c_TokenSpellings, token.Kind, &TokenSpelling::Kind)->Name,
                                          Position(), Engine::Strings::Excerpt(m_Text.substr(m_Offset))));
    }
}

template <typename ReadItem>
bool JsonReader::ReadItems(EToken close, ReadItem readItem) {
    // Bounds the recursion. A failure leaves m_Depth raised, which does no harm as long as the
    // whole read is given up.
    if (++m_Depth > c_MaxNesting) {
        return false;
    }
    while (true) {
        const Token token = LookAhead();
        if (token.Kind == close) {
            m_Offset = token.End;
            --m_Depth;
            return true;
        }
        // Commas are skipped wherever an item could start, so [1,,2] and [1 2] both give two
        // items. At the end of the text the item's Read returns false, which ends the loop.
        if (token.Kind == EToken::Comma) {
            m_Offset = token.End;
        } else if (!readItem()) {
            return false;
        }
    }
}

bool JsonReader::ReadObject(Value& value) {
    const HashtablePtr table = MakeHashtable();
    value = table;
    return ReadItems(EToken::CurlyClose, [&] {
        Value key;
        if (!Read(key) || key.IsNull()) {
            return false;
        }
        const Token colon = LookAhead();
        // A None token has an End of 0, and max keeps the offset from jumping back to the start.
        // Any other token is passed even if it is not a colon: {"a" 1} fails with the offset at 6,
        // just after the 1.
        m_Offset = std::max(m_Offset, colon.End);
        Value member;
        if (colon.Kind != EToken::Colon || !Read(member)) {
            return false;
        }
        table->Set(key, std::move(member));
        return true;
    });
}

bool JsonReader::ReadArray(Value& value) {
    const ArrayListPtr list = MakeArrayList();
    value = list;
    // The slot is added first and filled in place. The reference stays valid during the nested
    // read because that read adds only to containers of its own.
    return ReadItems(EToken::SquaredClose, [&] { return Read(list->emplace_back()); });
}

Value JsonReader::ReadNumber() {
    // Takes the longest run of number characters and leaves judging it to the parsers; min covers
    // a number that ends the text.
    const std::size_t end = std::min(m_Text.find_first_not_of("0123456789+-.eE", m_Offset), m_Text.size());
    const std::string_view text = m_Text.substr(m_Offset, end - m_Offset);
    m_Offset = end;

    if (text.find('.') != std::string_view::npos) {
        // A number that no program writes is not handed to the parser, which copies its text twice; one that
        // cannot be read is noted like an integer's, so that the file that held it is kept before a write loses it.
        if (text.size() > Engine::Json::c_LongestNumber) {
            NoteUnreadableNumber(text);
            return m_HighPrecisionNumber ? Value(0.0) : Value(0.0f);
        }
        // Parsed once just to learn whether it can be read, since a fallback of 0 looks the same
        // as a real zero in the result.
        if (!Engine::Culture::Invariant().ParseDouble(text, Engine::NumberStyle::Any)) {
            NoteUnreadableNumber(text);
        }
        if (m_HighPrecisionNumber) {
            return EngineExtensions::ParseDouble(text, 0.0);
        }
        return EngineExtensions::ParseFloat(text, 0.0f);
    }

    std::int64_t number = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole run must be an integer that fits 64 bits. 1e5 has no point, so it comes here,
    // stops at the e and becomes -1.
    if (error != std::errc() || stop != text.data() + text.size()) {
        const std::string failure = NoteUnreadableNumber(text);
        QBLog::Log("Error", failure);
        return -1;
    }
    // The size picks the kind: 2147483647 stays a 32-bit integer, 2147483648 becomes a 64-bit one.
    if (std::in_range<std::int32_t>(number)) {
        return static_cast<std::int32_t>(number);
    }
    return number;
}

std::string JsonReader::NoteUnreadableNumber(std::string_view text) {
    std::string failure = "MiniJson.ParseNumber() failed - Unable to read: " + Engine::Strings::Excerpt(text);
    if (m_UnreadableNumber.empty()) {
        m_UnreadableNumber = failure;
    }
    return failure;
}

}  // namespace ZADidaz::Data
