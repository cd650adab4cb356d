#include "game/hash/StableHashCode.h"

#include "engine/core/text/Utf16.h"

namespace Quorvel {

StableHashCode::StableHashCode(std::span<const std::int32_t> blacklist, std::int32_t seed)
    : m_Hash(seed), m_Blacklist(blacklist.begin(), blacklist.end()) {}

std::int32_t StableHashCode::GetStableHashCode(std::string_view text) const {
    const std::u16string units = Engine::Utf16::FromUtf8(text);
    // Two lanes, even and odd units, in unsigned arithmetic so that they wrap as the stored identifiers did.
    std::uint32_t even = static_cast<std::uint32_t>(m_Hash);
    std::uint32_t odd = even;
    for (std::size_t i = 0; i < units.size() && units[i] != u'\0'; i += 2) {
        even = (even * 33u) ^ static_cast<std::uint32_t>(units[i]);
        if (i + 1 >= units.size() || units[i + 1] == u'\0') {
            break;
        }
        odd = (odd * 33u) ^ static_cast<std::uint32_t>(units[i + 1]);
    }
    std::uint32_t result = even + odd * 1566083941u;
    while (m_Blacklist.contains(static_cast<std::int32_t>(result))) {
        ++result;
    }
    return static_cast<std::int32_t>(result);
}

}  // namespace Quorvel
