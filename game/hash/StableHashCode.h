#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_set>

namespace Quorvel {

/// A text hash that is the same on every device and in every run, for identifiers that saved avatars store. It
/// never returns a value of its blacklist. Holds nothing that changes, so any thread may use it.
class StableHashCode {
public:
    static constexpr std::int32_t c_DefaultSeed = 5381;

    explicit StableHashCode(std::span<const std::int32_t> blacklist, std::int32_t seed = c_DefaultSeed);

    const std::unordered_set<std::int32_t>& Blacklist() const { return m_Blacklist; }

    /// Over the UTF-16 units of `text`, up to the first NUL.
    std::int32_t GetStableHashCode(std::string_view text) const;

private:
    std::int32_t m_Hash;
    std::unordered_set<std::int32_t> m_Blacklist;
};

}  // namespace Quorvel
