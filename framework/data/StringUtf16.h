#pragma once

#include <string>
#include <utility>

namespace ZADidaz::Data {

/// A text that the typed binary form stores as UTF-16 instead of ASCII. Like every text it is UTF-8 in memory.
class StringUtf16 {
public:
    StringUtf16() = default;
    StringUtf16(std::string value) : m_Value(std::move(value)) {}

    static const StringUtf16& Empty();

    const std::string& Value() const { return m_Value; }
    const std::string& ToString() const { return m_Value; }
    operator const std::string&() const { return m_Value; }

    /// In UTF-16 code units.
    int Length() const;

    bool operator==(const StringUtf16&) const = default;
    bool operator==(const std::string& text) const { return m_Value == text; }

private:
    std::string m_Value;
};

}  // namespace ZADidaz::Data
