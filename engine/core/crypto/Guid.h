#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A 128-bit identifier. The default is all zeros.
struct Guid {
    std::array<std::uint8_t, 16> bytes{};  // in the order of the text form

    /// Random (version 4).
    static Guid New();
    /// 32 hexadecimal digits, with the four hyphens or without, in braces or not.
    static std::optional<Guid> Parse(std::string_view text);

    bool IsEmpty() const { return *this == Guid{}; }
    /// Lower case, as 8-4-4-4-12.
    std::string ToString() const;
    /// The same without hyphens.
    std::string ToDigits() const;

    auto operator<=>(const Guid&) const = default;
};

}  // namespace Engine
