#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "engine/core/reflection/ValueBudget.h"
#include "framework/data/Value.h"
#include "framework/serialization/MiniJson.h"

namespace ZADidaz::Data {

/// One read of MiniJson over a text that outlives it. `valueBudget` is the most values (each key, scalar, list and
/// table) that the text may make: past it the read raises `Engine::DataError`, since a file of single digits would
/// otherwise make a tree some forty times its size.
class JsonReader {
public:
    JsonReader(std::string_view text, bool highPrecisionNumber,
               std::size_t valueBudget = std::numeric_limits<std::size_t>::max())
        : m_Text(text), m_HighPrecisionNumber(highPrecisionNumber), m_Budget(valueBudget) {}

    /// False when there is no complete value; a JSON null is one.
    bool Read(Value& value);
    /// In UTF-16 units.
    int Position() const;
    /// The failure line of the first number that could not be read (an integer is read as -1, a decimal one as 0), or
    /// empty: the text then does not read whole, though it makes a value.
    const std::string& UnreadableNumber() const { return m_UnreadableNumber; }

private:
    using EToken = MiniJson::EToken;

    struct Token {
        EToken Kind = EToken::None;
        std::size_t Start = 0;
        std::size_t End = 0;
    };

    Token LookAhead() const;
    template <typename ReadItem>
    bool ReadItems(EToken close, ReadItem readItem);
    bool ReadObject(Value& value);
    bool ReadArray(Value& value);
    Value ReadNumber();
    /// Keeps the first failure; returns this one's line.
    std::string NoteUnreadableNumber(std::string_view text);

    std::string_view m_Text;
    bool m_HighPrecisionNumber;
    Engine::Json::ValueBudget m_Budget;
    std::size_t m_Offset = 0;
    int m_Depth = 0;
    std::string m_UnreadableNumber;
};

}  // namespace ZADidaz::Data
