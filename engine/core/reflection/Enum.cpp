/*
 * Turns enumeration values into names and back through an `EnumTable`. The table is named after
 * the type and, when no `DescribeEnum` lists the values, filled by `AddSpelledEntries`, which
 * reads the compiler's spelling of the probe values in step with `ProbeValue`. Lookups then search
 * the entries in sequence.
 */
#include "engine/core/reflection/Enum.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/reflection/TypeInfo.h"

namespace Engine {
namespace {

std::string_view WithoutBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::optional<int64_t> ParseEnumWord(const EnumTable& table, std::string_view word, bool ignoreCase) {
    const auto sameLetter = [ignoreCase](unsigned char a, unsigned char b) {
        return ignoreCase ? std::tolower(a) == std::tolower(b) : a == b;
    };
    for (const EnumTable::Entry& entry : table.entries) {
        if (std::ranges::equal(entry.name, word, sameLetter)) {
            return entry.value;
        }
    }
    // A word that is no name must be a number to its last character: `12` gives 12 even if no
    // entry has that value, while `12x` and an empty word give nothing.
    int64_t number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    return error == std::errc() && end == word.data() + word.size() ? std::optional(number) : std::nullopt;
}

/// Takes the next value off "A::B, (A)3}": commas inside the brackets of a template's name do not count.
std::string_view TakeSpelledValue(std::string_view& list) {
    int depth = 0;
    size_t length = 0;
    for (; length < list.size(); ++length) {
        const char letter = list[length];
        // Tested before the depth changes, so the brace that closes the whole list ends the last
        // value instead of being counted as a bracket.
        if (depth == 0 && (letter == ',' || letter == '}')) {
            break;
        }
        depth += letter == '<' || letter == '(' || letter == '{';
        depth -= letter == '>' || letter == ')' || letter == '}';
    }
    const std::string_view value = WithoutBlanks(list.substr(0, length));
    list.remove_prefix(std::min(length + 1, list.size()));
    return value;
}

}  // namespace

std::string EnumTable::NameOf(int64_t value) const {
    const auto entry = std::ranges::find(entries, value, &Entry::value);
    return entry != entries.end() ? entry->name : std::to_string(value);
}

bool EnumTable::IsDefined(int64_t value) const {
    return std::ranges::find(entries, value, &Entry::value) != entries.end();
}

std::optional<int64_t> EnumTable::Parse(std::string_view text, bool ignoreCase) const {
    int64_t combined = 0;
    while (true) {
        const size_t comma = text.find(',');
        const std::optional<int64_t> value = ParseEnumWord(*this, WithoutBlanks(text.substr(0, comma)), ignoreCase);
        if (!value) {
            return std::nullopt;
        }
        // With A = 1, the text `A, 4` gives 1 | 4 = 5. One bad word, such as the empty one after a
        // trailing comma, fails the whole text.
        combined |= *value;
        if (comma == std::string_view::npos) {
            return combined;
        }
        text.remove_prefix(comma + 1);
    }
}

EnumTable Detail::MakeEnumTable(const std::type_info& type) {
    EnumTable table;
    table.fullName = Types::DottedName(type);
    table.typeName = table.fullName.substr(table.fullName.rfind('.') + 1);
    return table;
}

void Detail::AddSpelledEntries(EnumTable& table, std::string_view spelling, int64_t (*narrow)(int64_t)) {
    spelling.remove_prefix(spelling.find("= {") + 3);
    for (int index = 0; index < c_ProbeCount; ++index) {
        const std::string_view spelled = TakeSpelledValue(spelling);
        // Narrowing gives the value that the cast really had: over `uint8_t`, probe 0 is -2 and
        // becomes 254. A name for 254 is found there, and probe 256, which is 254 itself, adds no
        // second entry.
        const int64_t value = narrow(ProbeValue(index));
        if (!spelled.starts_with('(') && !table.IsDefined(value)) {
            table.entries.push_back({std::string(spelled.substr(spelled.rfind(':') + 1)), value});
        }
    }
    // Wrapped negatives such as that 254 were met ahead of 0.
    std::ranges::sort(table.entries, {}, &EnumTable::Entry::value);
}

}  // namespace Engine
