#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/text/Bytes.h"

namespace Engine {

/// A way of storing text as bytes. A character that it cannot hold is written as "?"; bytes that mean nothing in it
/// read as U+FFFD ("?" in ASCII). No byte order mark is written or removed.
class Encoding {
public:
    static Encoding Utf8() { return Encoding("UTF-8"); }
    /// Little-endian, as is Utf32.
    static Encoding Utf16() { return Encoding("UTF-16LE"); }
    static Encoding Utf16BigEndian() { return Encoding("UTF-16BE"); }
    static Encoding Utf32() { return Encoding("UTF-32LE"); }
    static Encoding Ascii() { return Encoding("US-ASCII"); }
    static Encoding Latin1() { return Encoding("ISO-8859-1"); }
    /// By any registered name, such as "windows-1250".
    static std::optional<Encoding> Find(std::string_view name);

    /// Reads a text file's bytes by their byte order mark, which is dropped; as UTF-8 when there is none.
    static std::string DecodeDetected(ByteView bytes);
    static Bytes Convert(const Encoding& from, const Encoding& to, ByteView bytes);

    const std::string& Name() const { return m_Name; }
    Bytes GetBytes(std::string_view text) const;
    std::string GetString(ByteView bytes) const;

    bool operator==(const Encoding&) const = default;

private:
    explicit Encoding(std::string name) : m_Name(std::move(name)) {}

    std::string m_Name;
};

}  // namespace Engine
