#pragma once

#include <string>
#include <vector>

namespace Quorvel {

/// The categories of the global song tendencies, one bit each: Classic, Feat and both modes, for subscribed (Vip) and
/// free players.
enum class GetGlobalTendanciesParameter : int {
    Nothing = 0,
    ClassicVip = 1,
    FeatVip = 2,
    BothVip = 4,
    ClassicFree = 8,
    FeatFree = 16,
    BothFree = 32,
    All = 63
};

constexpr GetGlobalTendanciesParameter operator|(GetGlobalTendanciesParameter left,
                                                 GetGlobalTendanciesParameter right) {
    return static_cast<GetGlobalTendanciesParameter>(static_cast<int>(left) | static_cast<int>(right));
}

/// The category codes that the tendencies cloud function takes, free categories before subscribed ones of each
/// mode: "CF", "CV", "FF", "FV", "BF", "BV" for all of them, none for Nothing.
std::vector<std::string> TendencyCodes(GetGlobalTendanciesParameter categories);

}  // namespace Quorvel
