/*
 * Checks the lookups of step lists, reward databases and read-only dictionaries at their borders:
 * below the first entry, on an entry, past the last one and with no entries. Number lists come
 * from a helper of the fixture, rewards from YAML, and dictionaries are filled by hand. Together
 * the tests fix which lookups clamp, which return an empty or default result and which throw.
 */
#include <gmock/gmock.h>

#include "engine/content/Assets.h"
#include "engine/graphics/textures/Sprite.h"
#include "game/binding/collections/LevelSteps.h"
#include "game/binding/collections/RewardDatabases.h"
#include "game/binding/collections/TypedReadOnlyDictionaries.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::DataAssets::Collections {
namespace {

using Variables::IntReference;

class StepsAndDatabasesTest : public Testing::EngineFixture {
protected:
    template <class List>
    Engine::Ref<List> Numbers(std::initializer_list<int> values) {
        // Wraps each number in a constant reference, so the list types read plain numbers here
        // although their items could also point at variables.
        const auto list = Engine::DataAsset::CreateInstance<List>();
        for (const int value : values) {
            list->Add(std::make_shared<IntReference>(value));
        }
        return list;
    }
};

TEST_F(StepsAndDatabasesTest, LevelsAccumulateTheirSizes) {
    // The entries are sizes, so the levels begin at 100, 300 and 600. The level is the count of
    // those sums that have been reached: 299 gives 1, 300 gives 2, a negative amount gives 0 and
    // 900 stays at 3.
    const auto levels = Numbers<LevelSteps>({100, 200, 300});
    const std::vector<std::pair<int, int>> levelOf{{-5, 0}, {99, 0}, {100, 1}, {299, 1}, {300, 2}, {600, 3}, {900, 3}};
    for (const auto& [xp, level] : levelOf) {
        EXPECT_EQ(levels->GetLevel(xp), level) << xp;
    }
    // The way back adds up the first sizes, so level 2 needs 100 + 200 = 300. A level past the end
    // gets the full sum of 600.
    const std::vector<std::pair<int, int>> xpOf{{0, 0}, {1, 100}, {2, 300}, {3, 600}, {7, 600}};
    for (const auto& [level, xp] : xpOf) {
        EXPECT_EQ(levels->GetXp(level), xp) << level;
    }
    // 150 lies in level 1, which begins at 100 and is 200 long: (150 - 100) / 200 = 0.25. At the
    // last level the progress is 1.
    EXPECT_FLOAT_EQ(levels->GetProgress(150), 0.25f);
    EXPECT_FLOAT_EQ(levels->GetProgress(600), 1.0f);
    // With the level given, the result is not clamped: (50 - 100) / 200 = -0.25.
    EXPECT_FLOAT_EQ(levels->GetProgress(1, 50), -0.25f);
    // 100 plus half of the next size, 200, gives 200. The last level has no next size, so the
    // fraction is ignored below.
    EXPECT_EQ(levels->GetXp(1, 0.5f), 200);
    EXPECT_EQ(levels->GetXp(3, 0.5f), 600);
    EXPECT_THROW(levels->GetProgress(-1, 0), std::out_of_range);
    // A size of 0 is passed at once: the sums are 100, 100 and 150, so 100 already reaches level
    // 2.
    EXPECT_EQ(Numbers<LevelSteps>({100, 0, 50})->GetLevel(100), 2);

    const auto empty = Numbers<LevelSteps>({});
    EXPECT_EQ(empty->GetLevel(40), 0);
    // With no sizes the progress counts as complete, whatever the amount.
    EXPECT_FLOAT_EQ(empty->GetProgress(0, 40), 1.0f);
}

TEST_F(StepsAndDatabasesTest, StepsEndAtTheirThresholds) {
    // Here the entries are the thresholds themselves and are not added up, so 29 has passed 10 and
    // 20 and gives step 2.
    const auto steps = Numbers<IntSteps>({10, 20, 30});
    const std::vector<std::pair<int, int>> stepOf{{5, 0}, {10, 1}, {29, 2}, {30, 3}};
    for (const auto& [value, step] : stepOf) {
        EXPECT_EQ(steps->GetStep(value), step) << value;
    }
    // An index outside the list is moved to the nearest entry, -1 to the first and 5 to the last.
    EXPECT_EQ(steps->GetValue(-1), 10);
    EXPECT_EQ(steps->GetValue(5), 30);
    EXPECT_FLOAT_EQ(steps->GetProgress(30), 1.0f);
    EXPECT_EQ(steps->GetValue(3, 0.5f), 30);
    // 15 lies halfway from 10 to 20. Before the first threshold the range starts at 0, so half of
    // step 0 gives 5 below.
    EXPECT_FLOAT_EQ(steps->GetProgress(15), 0.5f);
    EXPECT_EQ(steps->GetValue(0, 0.5f), 5);
    // With no entry to clamp to, the lookup throws.
    EXPECT_THROW(Numbers<IntSteps>({})->GetValue(0), std::out_of_range);
}

TEST_F(StepsAndDatabasesTest, ShowsTheEmblemOfTheClosestLowerLevel) {
    AddContent("Data/Emblems.yaml", R"(assets:
  Rookie: {type: EmblemReward, unlockLevel: 1, Color: {ConstantValue: "#808080"}}
  Singer: {type: EmblemReward, unlockLevel: 5, Color: {ConstantValue: "#00FF00"}}
  Singer2: {type: EmblemReward, unlockLevel: 5}
  Star: {type: EmblemReward, unlockLevel: 10, Color: {ConstantValue: "#FF00FF"}}
  Database: {type: EmblemRewardsDatabase, items: ["#Rookie", "#Singer", "#Singer2", "#Star"]}
)");
    const auto emblems = Engine::Assets::Load<EmblemRewardsDatabase>("Data/Emblems#Database");
    ASSERT_TRUE(emblems);
    // For level 7 the closest key is 5, which two rewards share; the one listed first wins, and
    // its green tells it from Singer2. A key equal to the level counts as lower too, as the next
    // two lines show.
    EXPECT_EQ(emblems->GetClosestValueLower(7)->Color.Value(), Engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(emblems->GetClosestValueLower(5)->UnlockLevel(), 5);
    EXPECT_EQ(emblems->GetClosestValueLower(5)->Color.Value(), Engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    // Below the first key there is nothing to show and the result is empty, so callers must test
    // it before use.
    EXPECT_FALSE(emblems->GetClosestValueLower(0));
    EXPECT_EQ(emblems->GetClosestValueUpper(6)->UnlockLevel(), 10);
    EXPECT_FALSE(emblems->GetClosestValueUpper(11));
    EXPECT_EQ(emblems->GetMinKey(), 1);
    // A level far beyond the last reward, as a damaged save may hold, is answered at once.
    EXPECT_EQ(emblems->GetClosestValueLower(std::numeric_limits<int>::max())->UnlockLevel(), 10);
    EXPECT_EQ(emblems->GetClosestValueUpper(std::numeric_limits<int>::min())->UnlockLevel(), 1);

    const auto none = Engine::DataAsset::CreateInstance<EmblemRewardsDatabase>();
    // An empty database answers with the largest integer as its lowest key and the smallest as its
    // highest, so the lowest lies above the highest.
    EXPECT_EQ(none->GetMinKey(), std::numeric_limits<int>::max());
    EXPECT_EQ(none->GetMaxKey(), std::numeric_limits<int>::min());
    EXPECT_FALSE(none->GetClosestValueUpper(0));
}

TEST_F(StepsAndDatabasesTest, FloatKeysFindTheClosestInOnePass) {
    using Item = IdValue<float, int>;
    const auto database = Engine::DataAsset::CreateInstance<FloatDatabase<int, Item>>();
    // A NaN key compares false with any number, so its item must not be picked in either
    // direction.
    database->SetItems({Item(0.5f, 1), Item(1.5f, 2), Item(std::nanf(""), 3)});
    EXPECT_EQ(database->GetClosestValueLower(1.0f), 1);
    EXPECT_EQ(database->GetClosestValueUpper(1), 2);
    // No key is at or below 0.25, so the default 0 comes back. For a number this looks the same as
    // a stored 0.
    EXPECT_EQ(database->GetClosestValueLower(0.25f), 0);
}

TEST_F(StepsAndDatabasesTest, ReadOnlyDictionariesWalkTheirItems) {
    const auto medals = Engine::DataAsset::CreateInstance<SpriteByMedalDictionary>();
    EXPECT_FALSE(medals->ContainsKey(Medal::Gold));
    EXPECT_THROW((*medals)[Medal::Gold], std::out_of_range);

    const auto gold = Engine::Create<Engine::Sprite>();
    const auto shared = Engine::DataAsset::CreateInstance<Variables::SpriteVariable>();
    // Two entries share the key and the first one wins. Its variable holds no sprite yet, so the
    // lookup is empty although the second entry has one.
    medals->Add(KeyValueMedalSprite(Medal::Gold, std::make_shared<Variables::SpriteReference>(shared.Get())));
    medals->Add(KeyValueMedalSprite(Medal::Gold, std::make_shared<Variables::SpriteReference>(gold)));
    medals->Add(KeyValueMedalSprite(Medal::Silver, nullptr));
    EXPECT_FALSE((*medals)[Medal::Gold]);
    // The reference is read at the lookup, so filling the variable changes the answer without
    // touching the dictionary.
    shared->SetValue(gold);
    EXPECT_EQ((*medals)[Medal::Gold].Get(), gold.Get());
    // A key with a null reference is present and gives an empty sprite, where a missing key
    // throws.
    EXPECT_FALSE((*medals)[Medal::Silver]);
    EXPECT_TRUE(medals->IsReadOnly());

    // Callers ask first, also with a key that is no sprite at all.
    const auto counts = Engine::DataAsset::CreateInstance<IntBySpriteDictionary>();
    counts->Add(KeyValueSpriteInt(gold, 3));
    EXPECT_FALSE(counts->ContainsKey(nullptr));
    // A null key throws invalid_argument, unlike the out_of_range of a missing key, while
    // ContainsKey simply answers false.
    EXPECT_THROW((*counts)[nullptr], std::invalid_argument);
    EXPECT_EQ((*counts)[gold], 3);
}

}  // namespace
}  // namespace Quorvel::DataAssets::Collections
