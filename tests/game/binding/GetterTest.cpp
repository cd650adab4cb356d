/*
 * Checks getters, components that look up a key in a dictionary asset and push the value to their
 * links, together with the tables they read. A getter pushes once when it is built and again on
 * UpdateLinks; a change of its key variable alone doesn't reach the links. The second test loads
 * reward and term tables from content and looks up the getter types by name.
 */
#include <gmock/gmock.h>

#include "engine/content/Assets.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Text.h"
#include "game/binding/collections/DictionaryGetters.h"
#include "game/binding/collections/RewardDatabases.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::DataAssets::Collections {
namespace {

class GetterTest : public Testing::EngineFixture {};

TEST_F(GetterTest, AGetterShowsTheValueOfItsKeyAndKeepsItForAMissingOne) {
    AddContent("Data/MedalTitles.yaml", R"(type: TermByMedalDictionary
items:
  - {Id: Gold, Value: {ConstantValue: {Value: PopUp/Yes}}}
  - {Id: Silver, Value: {ConstantValue: {Value: PopUp/No}}}
)");
    AddContent("Data/Medal.yaml", "type: MedalVariable\nvalue: Silver\n");
    const auto root = Build(R"(
name: Medal
Text: {}
TermByMedalDictionaryGetter:
  dictionary: Data/MedalTitles
  key: {IsConstantValue: false, Variable: Data/Medal}
  links: {links: [".:Text"]}
)");
    const auto text = root->GetComponent<Engine::Text>();
    // The key variable starts as Silver, whose term PopUp/No is shown as the localized "No"
    // without a call to UpdateLinks.
    EXPECT_EQ(text->GetText(), "No");

    const auto getter = root->GetComponent<TermByMedalDictionaryGetter>();
    const auto medal = Engine::Assets::Load<Variables::MedalVariable>("Data/Medal");
    medal->SetValue(Medal::Gold);
    // The new key is already in the variable, but the text stays as it was until the links are
    // updated.
    EXPECT_EQ(text->GetText(), "No");
    getter->UpdateLinks();
    EXPECT_EQ(text->GetText(), "Yes");

    medal->SetValue(Medal::Diamond);
    // Diamond has no entry, so the lookup throws before anything is pushed and the text keeps its
    // last value.
    EXPECT_THROW(getter->UpdateLinks(), std::out_of_range);
    EXPECT_EQ(text->GetText(), "Yes");
}

TEST_F(GetterTest, TablesOfTermsAndBadgesLoadFromContent) {
    // One content file may hold several named assets. Inside it they refer to each other as
    // "#First"; from outside, the path is followed by "#Database".
    AddContent("Data/Badges.yaml", R"(assets:
  First: {type: BadgeReward, unlockLevel: 1, TermRewardEarned: {Value: PopUp/Yes}}
  Fifth: {type: BadgeReward, unlockLevel: 5, TermRewardHowToEarn: {Value: PopUp/No}}
  Database: {type: BadgeRewardsDatabase, items: ["#First", "#Fifth"]}
)");
    const auto badges = Engine::Assets::Load<BadgeRewardsDatabase>("Data/Badges#Database");
    ASSERT_TRUE(badges);
    // The badges have levels 1 and 5. Going down from 4 finds level 1, and going up from 2 finds
    // level 5.
    EXPECT_EQ(badges->GetClosestValueLower(4)->TermRewardEarned.Localized(), "Yes");
    EXPECT_EQ(badges->GetClosestValueUpper(2)->TermRewardHowToEarn.Value, "PopUp/No");

    AddContent("Data/ModeTitles.yaml", R"(type: ZR2024.TermByGameModesDictionary
items:
  - {Id: Fest, Value: {ConstantValue: {Value: PopUp/Yes}}}
)");
    const auto titles = Engine::Assets::Load<TermByGameModesDictionary>("Data/ModeTitles");
    ASSERT_TRUE(titles);
    EXPECT_EQ((*titles)[GameModes::Fest].Value, "PopUp/Yes");
    // Any is a key like the others here and does not match the Fest entry.
    EXPECT_FALSE(titles->ContainsKey(GameModes::Any));

    // Content names these types by string, so a missing registration would surface at a lookup and
    // not in the build. The name is printed with a failure to tell which pass of the loop it was.
    for (const char* name : {"SpriteByInputIdDictionaryGetter", "SpriteByMedalDictionaryGetter",
                             "TermByMedalDictionaryGetter", "TermByMedalDictionaryByGameModesDictionary"}) {
        EXPECT_NE(Engine::Types::Find(name, Engine::Edition::ZR2025), nullptr) << name;
    }
    for (const char* name :
         {"ColorByGameModesDictionaryGetter", "SpriteByGameModesDictionaryGetter", "TermByGameModesDictionaryGetter"}) {
        EXPECT_NE(Engine::Types::Find(name, Engine::Edition::ZR2024), nullptr) << name;
    }
}

}  // namespace
}  // namespace Quorvel::DataAssets::Collections
