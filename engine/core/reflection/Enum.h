#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

/// The names and values of an enumeration, in order of value.
struct EnumTable {
    struct Entry {
        std::string name;
        int64_t value;
    };

    std::string typeName;  ///< "EAppState"
    std::string fullName;  ///< "QBGame.EAppState"
    std::vector<Entry> entries;

    /// The number in digits for a value without a name.
    std::string NameOf(int64_t value) const;
    bool IsDefined(int64_t value) const;

    /// Reads a name, a number, or a comma list of them as their bitwise or.
    std::optional<int64_t> Parse(std::string_view text, bool ignoreCase = false) const;
};

/// Names from -2 to 255 and powers of two are found by the compiler. An enumeration with other values, with two names
/// for one value, or with a name that C++ cannot spell lists them all in a function beside it:
///
///     void DescribeEnum(Engine::EnumBuilder<ErrorCode>& table);
template <class E>
struct EnumBuilder {
    EnumTable& table;

    EnumBuilder& Value(std::string name, E value) {
        table.entries.push_back({std::move(name), static_cast<int64_t>(value)});
        return *this;
    }
};

namespace Detail {

constexpr int c_ProbeCount = 281;

constexpr int64_t ProbeValue(int index) {
    return index < 258 ? index - 2 : int64_t{1} << (index - 250);
}

/// The compiler spells a named value as its name and any other as a cast.
template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Indexes>
const char* SpellProbes(std::integer_sequence<int, Indexes...>) {
    return SpellValues<static_cast<E>(ProbeValue(Indexes))...>();
}

EnumTable MakeEnumTable(const std::type_info& type);
void AddSpelledEntries(EnumTable& table, std::string_view spelling, int64_t (*narrow)(int64_t));

}  // namespace Detail

template <class E>
const EnumTable& EnumTableOf() {
    static const EnumTable table = [] {
        EnumTable made = Detail::MakeEnumTable(typeid(E));
        if constexpr (requires(EnumBuilder<E> & builder) { DescribeEnum(builder); }) {
            EnumBuilder<E> builder{made};
            DescribeEnum(builder);
        } else {
            const char* spelling = Detail::SpellProbes<E>(std::make_integer_sequence<int, Detail::c_ProbeCount>());
            Detail::AddSpelledEntries(made, spelling, [](int64_t value) {
                return static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value));
            });
        }
        return made;
    }();
    return table;
}

template <class E>
std::string EnumName(E value) {
    return EnumTableOf<E>().NameOf(static_cast<int64_t>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view text, bool ignoreCase = false) {
    const std::optional<int64_t> value = EnumTableOf<E>().Parse(text, ignoreCase);
    return value ? std::optional<E>(static_cast<E>(*value)) : std::nullopt;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Entry& entry : EnumTableOf<E>().entries) {
        values.push_back(static_cast<E>(entry.value));
    }
    return values;
}

}  // namespace Engine
