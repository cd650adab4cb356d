#pragma once

#include <string>
#include <string_view>

#include "framework/object/QBObject.h"

namespace ZADidaz {

/// A cursor over one text. Positions count UTF-16 units; one outside the text reads as its end.
class Reader : public QBObject {
public:
    explicit Reader(std::string_view text);

    void Seek(int position) { m_Idx = position; }
    int GetSeek() const { return m_Idx; }

    /// The next unit, or -1 at the end.
    int Peek() const;
    int Read();
    /// Without its newline, but with a carriage return before that.
    std::string ReadLine();

    /// The text from the position on, and the text before it.
    std::string NotRead() const;
    std::string ReadSucceed() const;

private:
    std::size_t Offset() const;

    std::u16string m_Str;
    int m_Idx = 0;
};

}  // namespace ZADidaz
