#pragma once

#include <string_view>

#include "framework/data/Value.h"
#include "framework/serialization/MiniJson.h"

namespace ZADidaz::Data {

/// One read of MiniJson over a text that outlives it.
class JsonReader {
public:
    JsonReader(std::string_view text, bool highPrecisionNumber)
        : m_Text(text), m_HighPrecisionNumber(highPrecisionNumber) {}

    /// False when there is no complete value; a JSON null is one.
    bool Read(Value& value);
    /// In UTF-16 units.
    int Position() const;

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

    std::string_view m_Text;
    bool m_HighPrecisionNumber;
    std::size_t m_Offset = 0;
    int m_Depth = 0;
};

}  // namespace ZADidaz::Data
