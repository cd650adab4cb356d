#include "game/rewards/zr2024/Package.h"

#include <array>
#include <string_view>

namespace Quorvel::ZR2024 {
namespace {

struct FragmentTerm {
    std::string_view fragment;
    std::string_view term;
};

// The first fragment that the name holds decides, so the order matters: "Chroma" wins over every other.
constexpr std::array c_FragmentTerms{
    FragmentTerm{"Chroma", "AvatarCustomization/Chromas"},
    FragmentTerm{"Animation", "AvatarCustomization/Animations"},
    FragmentTerm{"Glasses", "AvatarCustomization/Accessories/Glasses"},
    FragmentTerm{"Earring", "AvatarCustomization/Accessories/Earrings"},
    FragmentTerm{"EyeMakeUp", "AvatarCustomization/MakeUp"},
    FragmentTerm{"FaceMakeUp", "AvatarCustomization/MakeUp"},
    FragmentTerm{"Gloves", "AvatarCustomization/Accessories/Gloves"},
    FragmentTerm{"HandClothes", "AvatarCustomization/Accessories/HandClothes"},
    FragmentTerm{"HandJewels", "AvatarCustomization/Accessories/HandJewels"},
    FragmentTerm{"Hat", "AvatarCustomization/Accessories/Hats"},
    FragmentTerm{"LipsMakeUp", "AvatarCustomization/MakeUp/Lipstick"},
    FragmentTerm{"Microphone", "AvatarCustomization/Singing"},
    FragmentTerm{"Nails", "AvatarCustomization/MakeUp/Fingernails"},
    FragmentTerm{"NeckClothes", "AvatarCustomization/Accessories/NeckClothes"},
    FragmentTerm{"NeckLaces", "AvatarCustomization/Accessories/Necklaces"},
};

}  // namespace

std::optional<std::string> RewardData::GetRewardTerm() const {
    if (RewardName.empty()) {
        return std::nullopt;
    }
    for (const FragmentTerm& entry : c_FragmentTerms) {
        if (RewardName.find(entry.fragment) != std::string::npos) {
            return std::string(entry.term);
        }
    }
    if (RewardType.empty()) {
        return std::nullopt;
    }
    if (RewardType == "Titles") {
        return std::string("AvatarCustomization/Titles");
    }
    return std::string("AvatarCustomization/Accessories");
}

}  // namespace Quorvel::ZR2024
