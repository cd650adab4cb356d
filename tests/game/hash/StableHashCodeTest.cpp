/*
 * Pins the integer that each text hashes to, since saved avatars hold these values, and checks
 * that a barred value is stepped over.
 */
#include "game/hash/StableHashCode.h"

#include <gtest/gtest.h>
#include <array>

namespace Quorvel {
namespace {

constexpr std::array<std::int32_t, 3> c_CatalogueBlacklist{0, 1, -1};

TEST(StableHashCode, GivesTheIdentifiersThatSavedAvatarsHold) {
    const StableHashCode hash(c_CatalogueBlacklist);
    // The NUL cases pass a length to std::string, because a plain literal would be cut at the NUL
    // before the hash saw it.
    const std::vector<std::pair<std::string, std::int32_t>> cases{
        {"", 371857150},
        {"a", 372029373},
        {"ab", 1093630535},
        {"abc", 1099313834},
        {"abcd", -1664220650},
        {"FemaleHumanName", 309058668},
        {"\xEF\xBC\xA1", 372001917},           // U+FF21, a unit above 0x7FFF
        {"\xF0\x9F\x8E\xB5", -1777535511},     // U+1F3B5, two surrogate units
        {std::string("a\0bc", 4), 372029373},  // NUL ends the text
        {std::string("\0a", 2), 371857150},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(hash.GetStableHashCode(text), expected) << text;
    }
}

TEST(StableHashCode, StepsOverItsBlacklist) {
    // The first entry is the hash of "abc" listed above. It and its successor are barred, so the
    // result moves up two places to 1099313836. The repeated entry is held once, hence a size of
    // 2.
    const std::array<std::int32_t, 3> blacklist{1099313834, 1099313835, 1099313834};
    const StableHashCode hash(blacklist);
    EXPECT_EQ(hash.GetStableHashCode("abc"), 1099313836);
    EXPECT_EQ(hash.Blacklist().size(), 2u);

    const StableHashCode unseeded({}, 0);
    EXPECT_EQ(unseeded.GetStableHashCode(""), 0);
}

}  // namespace
}  // namespace Quorvel
