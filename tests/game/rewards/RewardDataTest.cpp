/*
 * Feeds pairs of reward type and name to the lookup of a localisation term and compares the result
 * with a table. The table fixes the precedence: a fragment or slot prefix known from the name
 * wins, then the type is consulted, and with neither there is no term. A last test checks the room
 * a new package reserves.
 */
#include <gmock/gmock.h>

#include "game/rewards/zr2024/Package.h"

namespace Quorvel::ZR2024 {
namespace {

TEST(RewardData, TheFirstFragmentOfTheNameDecidesTheTerm) {
    struct Case {
        const char* type;
        const char* name;
        // An empty optional means that no term exists, which differs from a term with empty text.
        std::optional<std::string> term;
    };
    // Hat_Chroma_Red holds two fragments and goes to Chromas, so Chroma is taken before Hat.
    // Matching respects case: hat_lower falls back to its type. An empty name gives no term even
    // with a usable type.
    const Case cases[] = {
        {"Hats", "Hat_Chroma_Red", "AvatarCustomization/Chromas"},
        {"", "Glasses_Round", "AvatarCustomization/Accessories/Glasses"},
        {"Any", "FaceMakeUp_Stars", "AvatarCustomization/MakeUp"},
        {"Any", "LipsMakeUp_Gloss", "AvatarCustomization/MakeUp/Lipstick"},
        {"Any", "NeckLaces_Gold", "AvatarCustomization/Accessories/Necklaces"},
        {"Titles", "Necklace_Gold", "AvatarCustomization/Titles"},
        {"Accessories", "Necklace_Gold", "AvatarCustomization/Accessories"},
        {"", "Necklace_Gold", std::nullopt},
        {"Titles", "", std::nullopt},
        {"Titles", "hat_lower", "AvatarCustomization/Titles"},
        // The catalogue's names, as the shipped packages table writes them, go by their slot prefix.
        {"Hats", "HT_Crown", "AvatarCustomization/Accessories/Hats"},
        {"Glasses", "GL_Star", "AvatarCustomization/Accessories/Glasses"},
        {"Glasses", "GL_Hatch", "AvatarCustomization/Accessories/Glasses"},
        {"NeckClothes", "NC_Jacket", "AvatarCustomization/Accessories/NeckClothes"},
        {"Microphone", "MC_Gold", "AvatarCustomization/Singing"},
        {"Earrings", "ER_Stars", "AvatarCustomization/Accessories/Earrings"},
        {"", "LM_Gloss", "AvatarCustomization/MakeUp/Lipstick"},
        {"Hats", "HT_Cap_Night", "AvatarCustomization/Chromas"},
        {"", "AN_Pop1", "AvatarCustomization/Animations"},
        {"Titles", "TI_PartyStarter", "AvatarCustomization/Titles"},
        {"", "TI_PartyStarter", std::nullopt},
        {"Skins", "SK_Rock", "AvatarCustomization/Accessories"},
    };
    for (const Case& test : cases) {
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((RewardData{test.type, test.name}.GetRewardTerm()), test.term) << test.name;
    }
}

TEST(Package, StartsWithRoomForThreeRewards) {
    const Package package;
    EXPECT_TRUE(package.rewards.empty());
    // Empty but with capacity, so three rewards can be added without the vector moving its
    // elements.
    EXPECT_GE(package.rewards.capacity(), 3u);
}

}  // namespace
}  // namespace Quorvel::ZR2024
