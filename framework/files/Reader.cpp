/*
 * Walks a text by UTF-16 units, converting from UTF-8 once at the start and back for the strings
 * it returns.
 */
#include "framework/files/Reader.h"

#include <algorithm>

#include "engine/core/text/Utf16.h"

namespace ZADidaz {

Reader::Reader(std::string_view text) : m_Str(Engine::Utf16::FromUtf8(text)) {}

std::size_t Reader::Offset() const {
    // A negative position turns into a huge unsigned number, so the minimum catches both sides:
    // with 5 units, -1 and 9 both give 5.
    return std::min(static_cast<std::size_t>(m_Idx), m_Str.size());
}

int Reader::Peek() const {
    return Offset() < m_Str.size() ? m_Str[Offset()] : -1;
}

int Reader::Read() {
    const int unit = Peek();
    if (unit != -1) {
        ++m_Idx;
    }
    return unit;
}

std::string Reader::ReadLine() {
    std::u16string line;
    for (int unit = Read(); unit != -1 && unit != u'\n'; unit = Read()) {
        line += static_cast<char16_t>(unit);
    }
    return Engine::Utf16::ToUtf8(line);
}

std::string Reader::NotRead() const {
    return Engine::Utf16::ToUtf8(m_Str.substr(Offset()));
}

std::string Reader::ReadSucceed() const {
    return Engine::Utf16::ToUtf8(m_Str.substr(0, Offset()));
}

}  // namespace ZADidaz
