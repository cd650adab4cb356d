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

// The catalogue names an item "<slot prefix>_<Item>" and a chroma "<slot prefix>_<Item>_<Variant>"; each prefix
// stands for the type fragment that older names spelled out.
constexpr std::array c_PrefixFragments{
    FragmentTerm{"AN", "Animation"},   FragmentTerm{"GL", "Glasses"},    FragmentTerm{"ER", "Earring"},
    FragmentTerm{"EM", "EyeMakeUp"},   FragmentTerm{"FM", "FaceMakeUp"}, FragmentTerm{"GV", "Gloves"},
    FragmentTerm{"HC", "HandClothes"}, FragmentTerm{"HJ", "HandJewels"}, FragmentTerm{"HT", "Hat"},
    FragmentTerm{"LM", "LipsMakeUp"},  FragmentTerm{"MC", "Microphone"}, FragmentTerm{"NA", "Nails"},
    FragmentTerm{"NC", "NeckClothes"}, FragmentTerm{"NE", "NeckLaces"},
};

std::optional<std::string_view> TermOfFragment(std::string_view fragment) {
    for (const FragmentTerm& entry : c_FragmentTerms) {
        if (entry.fragment == fragment) {
            return entry.term;
        }
    }
    return std::nullopt;
}

// The term of a name in the catalogue's form, judged by its prefix alone, so that an item such as "GL_Hatch" is not
// taken for a hat; none for a name of another form.
std::optional<std::string_view> TermOfCatalogueName(std::string_view name) {
    const std::size_t separator = name.find('_');
    if (separator == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view prefix = name.substr(0, separator);
    for (const FragmentTerm& entry : c_PrefixFragments) {
        if (entry.fragment != prefix) {
            continue;
        }
        const bool variant = name.find('_', separator + 1) != std::string_view::npos;
        return variant && prefix != "AN" ? TermOfFragment("Chroma") : TermOfFragment(entry.term);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> RewardData::GetRewardTerm() const {
    if (RewardName.empty()) {
        return std::nullopt;
    }
    if (const std::optional<std::string_view> term = TermOfCatalogueName(RewardName)) {
        return std::string(*term);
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
