#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorvel::ZR2024 {

/// One reward of a 2024 mastery package, as the packages table writes it: "Type/Name".
struct RewardData {
    /// The localisation term of the customisation category that the reward belongs to; none for an empty name,
    /// or for an unknown name without a type. A catalogue name ("HT_Crown", chroma "HT_Cap_Night") is judged by its
    /// slot prefix, any other name by the type it spells out.
    std::optional<std::string> GetRewardTerm() const;

    std::string RewardType;  // for example "Titles"
    std::string RewardName;  // the reward's asset name
};

/// A 2024 mastery reward package, filled by the masteries manager from its table.
struct Package {
    static constexpr std::size_t c_RewardCapacity = 3;

    Package() { rewards.reserve(c_RewardCapacity); }

    std::int32_t id = 0;
    std::string name;  // the translated "Package/Title", a blank and the id
    std::vector<RewardData> rewards;
};

}  // namespace Quorvel::ZR2024
