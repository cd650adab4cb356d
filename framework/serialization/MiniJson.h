#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "framework/data/Value.h"

namespace ZADidaz::Data {

/// JSON for dynamic values, in the layout of the save files. Main thread only.
///
/// Ints and bytes are written as integers and every other number with a point, 64-bit integers too; on reading, the
/// written form decides the kind. The reader is lenient: commas are optional and a key may be any value but null.
class MiniJson {
public:
    enum class EToken {
        None,
        CurlyOpen,
        CurlyClose,
        SquaredOpen,
        SquaredClose,
        Colon,
        Comma,
        String,
        Number,
        True,
        False,
        Null,
    };

    static constexpr int c_BuilderCapacity = 2000;
    static constexpr int c_Compact = -1;

    /// Indents with TABs from `indentLevel`, or writes one line for c_Compact. A negative `decimalPrecision` keeps all
    /// digits. Gives nothing when the tree holds a number that is not finite or a kind that JSON has no form for.
    static std::optional<std::string> JsonEncode(const Value& value, int indentLevel, int decimalPrecision);
    /// Appends with the precision of the last JsonEncode. After a failure the buffer may hold part of the value.
    static bool SerializeValue(const Value& value, std::string& buffer, int indentLevel);

    /// Reads the first value of the text; null when it is incomplete or malformed. A closing bracket, colon or comma
    /// in the place of a value raises FormatError. A number with a point is a double when `highPrecisionNumber` is set,
    /// else a float. More values than `valueBudget` (see JsonReader) raise `Engine::DataError`.
    static Value JsonDecode(std::optional<std::string_view> json, bool highPrecisionNumber,
                            std::size_t valueBudget = std::numeric_limits<std::size_t>::max());

    static bool LastDecodeSuccessful() { return GetLastErrorIndex() == -1; }
    /// Where the last read stopped without a value, in UTF-16 units; -1 after a good one.
    static int GetLastErrorIndex();
    static std::string GetLastErrorSnippet();
    /// The failure line of the last read's first integer that could not be read, which it read as -1; empty when
    /// every number read.
    static const std::string& GetLastUnreadableNumber();
};

}  // namespace ZADidaz::Data
