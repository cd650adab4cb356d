/*
 * Checks dictionary assets that exist in two forms: the stored items, which may repeat a key, and
 * the lookup built from them, which keeps the first of each. Loading fills the lookup and logs an
 * error for a repeat; OnBeforeSerialize carries changes in the lookup back to the items. The tests
 * therefore call it before they compare what is stored.
 */
#include <gmock/gmock.h>

#include "engine/content/Assets.h"
#include "engine/core/reflection/Json.h"
#include "game/binding/collections/TypedDictionaries.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::DataAssets::Collections {
namespace {

class DictionaryTest : public Testing::EngineFixture {
protected:
    // Works for dictionaries with enum keys and values that convert to int; keys become names so
    // that a failed comparison is readable.
    template <class Dictionary>
    std::vector<std::pair<std::string, int>> Stored(const Dictionary& dictionary) {
        std::vector<std::pair<std::string, int>> stored;
        for (const auto& item : dictionary.StoredItems()) {
            stored.emplace_back(fmt::format("{}", Engine::EnumName(item.Id())), item.Value());
        }
        return stored;
    }
};

TEST_F(DictionaryTest, KeepsTheFirstOfARepeatedKeyAndSaysSoOnce) {
    // Must precede the load, which is when the repeated key is noticed and logged.
    ExpectError("The dictionary already have the key Gold");
    AddContent("Data/MedalPoints.yaml", R"(type: IntByMedalDictionary
items:
  - {Id: Gold, Value: 3}
  - {Id: Silver, Value: 1}
  - {Id: Gold, Value: 5}
)");
    const auto points = Engine::Assets::Load<IntByMedalDictionary>("Data/MedalPoints");
    ASSERT_TRUE(points);
    EXPECT_EQ((*points)[Medal::Gold], 3);
    EXPECT_EQ(points->Count(), 2);
    EXPECT_EQ(CountLogged("already have the key"), 1);
    // Indexing a missing key throws and adds nothing, unlike operator[] of std::map.
    EXPECT_THROW((*points)[Medal::Bronze], std::out_of_range);
    EXPECT_FALSE(points->ContainsKey(Medal::Bronze));

    points->OnBeforeSerialize();
    // The repeated Gold survives the round trip, so saving an untouched dictionary loses none of
    // its items.
    EXPECT_THAT(Stored(*points),
                testing::ElementsAre(testing::Pair("Gold", 3), testing::Pair("Silver", 1), testing::Pair("Gold", 5)));
    points->Remove(Medal::Silver);
    points->Set(Medal::Diamond, 9);
    points->Set(Medal::Gold, 4);
    // Add refuses a key that is present, where Set overwrites it. The failed call leaves Gold at
    // 4.
    EXPECT_THROW(points->Add(Medal::Gold, 1), std::invalid_argument);
    points->OnBeforeSerialize();
    // Silver is gone, the first Gold takes the new 4, the shadowed Gold keeps its 5, and Diamond
    // goes to the end.
    EXPECT_THAT(Stored(*points),
                testing::ElementsAre(testing::Pair("Gold", 4), testing::Pair("Gold", 5), testing::Pair("Diamond", 9)));
}

TEST_F(DictionaryTest, NamesARepeatedNumberKeyByItsDigits) {
    ExpectError("The dictionary already have the key 7");
    const auto sprites = Engine::DataAsset::CreateInstance<SpriteByIntDictionary>();
    // Neither item gives a Value; the repeat is judged by the Id alone.
    Engine::Json::FromJsonOverwrite(R"({"items":[{"Id":7},{"Id":7}]})", *sprites);
    EXPECT_EQ(sprites->Count(), 1);
}

TEST_F(DictionaryTest, FindsPairsInTheOrderOfTheirKeys) {
    const auto presets = Engine::DataAsset::CreateInstance<FloatByMicrophoneTypeDictionary>();
    EXPECT_EQ(presets->Count(), 0);
    presets->Set(MicrophoneType::Fake, 0.5f);
    presets->Add(MicrophoneType::Microphone, 2.0f);
    // Positions follow key order. Fake sorts before Microphone, so the pair holding 2.0 is at
    // index 1.
    EXPECT_EQ(presets->FindIndex([](const auto& pair) { return pair.second > 1.0f; }), 1);
    EXPECT_EQ(presets->FindIndex([](const auto&) { return false; }), -1);
    EXPECT_FALSE(presets->Find([](const auto&) { return false; }));
    EXPECT_THAT(presets->Keys(), testing::ElementsAre(MicrophoneType::Fake, MicrophoneType::Microphone));
}

}  // namespace
}  // namespace Quorvel::DataAssets::Collections
