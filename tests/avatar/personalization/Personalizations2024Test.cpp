/*
 * Pins down when a 2024 personalization item is locked, when it may still be offered, and how its
 * icon, type name and colour are found or written. The lock tests install FakeMasteries as the
 * shared manager, then change its unlocked set, the current save or the season's clock and ask the
 * same item again. The answers have to follow those changes at once, so nothing about an item's
 * state may be remembered between calls.
 */
#include <gmock/gmock.h>

#include <set>

#include "avatar/model/zr2024/TypedColor.h"
#include "avatar/personalization/zr2024/Accessory.h"
#include "avatar/personalization/zr2024/IPersonalizationMasteries.h"
#include "avatar/personalization/zr2024/PersonalizationIconDatabase.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/net/data/DataReader.h"
#include "engine/net/data/DataWriter.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "game/seasons/SeasonSkuConfig.h"
#include "tests/support/base/BaseFixture.h"

namespace Quorvel::ZR2024 {
namespace {

/// A masteries manager that grants the item "season_hat" through seasonal mastery 20 (package 7) and
/// "story_hat" through mastery 3 (package 8).
class FakeMasteries : public IPersonalizationMasteries {
public:
    std::optional<Mastery> GetMasteryFromUnlockablePersonalization(
        const UnlockablePersonalization& item) const override {
        if (item.PersonalizationID == "season_hat") {
            return Mastery{20, true};
        }
        if (item.PersonalizationID == "story_hat") {
            return Mastery{3, false};
        }
        return std::nullopt;
    }
    std::optional<std::int32_t> GetPackageFromUnlockablePersonalization(
        const UnlockablePersonalization& item) const override {
        if (item.PersonalizationID == "season_hat") {
            return 7;
        }
        return item.PersonalizationID == "story_hat" ? std::optional<std::int32_t>(8) : std::nullopt;
    }
    // Ignores the package id: what counts here is whether the test has put the mastery into the
    // set.
    bool HasUnlockedPersonalization(std::int32_t masteryId, std::int32_t) const override {
        return unlocked.contains(masteryId);
    }

    std::set<std::int32_t> unlocked;
};

class Personalizations2024 : public Testing::BaseFixture {
protected:
    static std::shared_ptr<Accessory> Item(std::string id, bool storySpecific = false) {
        auto item = std::make_shared<Accessory>();
        item->PersonalizationID = std::move(id);
        item->IsStorySpecific = storySpecific;
        return item;
    }

    // Not installed by the fixture, because the tests also check items while there is no manager.
    // The kept pointer lets a test unlock masteries after SetInstance.
    std::shared_ptr<FakeMasteries> m_Masteries = std::make_shared<FakeMasteries>();
};

TEST_F(Personalizations2024, LockByMasteryFirstThenByStory) {
    const auto plain = Item("cap");
    const auto story = Item("story_only", true);
    const auto masteryStory = Item("story_hat", true);
    EXPECT_FALSE(plain->Locked());
    EXPECT_TRUE(story->Locked());
    EXPECT_TRUE(masteryStory->Locked());  // no manager: the story rule applies

    IPersonalizationMasteries::SetInstance(m_Masteries);
    CurrentSave().saveSharedReadable.selectedLooksSavedData = std::vector<std::string>{"story_only", "story_hat"};
    // Being listed in the save's selected looks opens a story item that no mastery grants.
    EXPECT_FALSE(story->Locked());
    // The mastery alone decides for an item it grants, story or not.
    EXPECT_TRUE(masteryStory->Locked());
    m_Masteries->unlocked.insert(3);
    EXPECT_FALSE(masteryStory->Locked());
    CurrentSave().saveSharedReadable.selectedLooksSavedData.reset();
    EXPECT_TRUE(story->Locked());
    // Locked by the story rule does not mean invalid; that link exists for the seasonal reward
    // tested below.
    EXPECT_TRUE(story->IsValid());
}

TEST_F(Personalizations2024, OfferALockedSeasonRewardOnlyInItsSeason) {
    IPersonalizationMasteries::SetInstance(m_Masteries);
    const auto hat = Item("season_hat");
    EXPECT_TRUE(hat->Locked());
    EXPECT_FALSE(hat->IsValid());  // no season configuration yet

    auto seasons = std::make_shared<MultiplayerShared::SeasonSkuConfig>();
    auto season = std::make_shared<MultiplayerShared::SeasonConfig>();
    season->edition = Engine::Edition::ZR2024;
    // Day comes before month: the season runs from 1 September for 30 days, so 10 September falls
    // inside it and 1 December does not. Read month first, it would start on 9 January and be over
    // long before September.
    season->StartDate = "01/09/2025 00:00:00";
    season->DurationDays = 30;
    season->Mastery = Engine::Node::Map({{"Id", Engine::Node(21)}});
    seasons->Seasons.push_back(season);
    seasons->GetUTCNow = [] { return Engine::DateTime(2025, 12, 1); };
    // The lambda holds its own reference to the configuration. The test keeps another, so that it
    // can move the clock and swap the mastery after the source is set.
    IPersonalizationMasteries::SetSeasonsSource([seasons] { return seasons; });
    EXPECT_FALSE(hat->IsValid());  // no current season

    seasons->GetUTCNow = [] { return Engine::DateTime(2025, 9, 10); };
    EXPECT_FALSE(hat->IsValid());  // another mastery's season
    // The hat is granted by mastery 20, so the same date that failed with 21 now makes it valid.
    season->Mastery = Engine::Node::Map({{"Id", Engine::Node(20)}});
    EXPECT_TRUE(hat->IsValid());

    m_Masteries->unlocked.insert(20);
    // Once the mastery is unlocked the season no longer matters: the hat stays valid in June 2026,
    // long after the 30 days.
    seasons->GetUTCNow = [] { return Engine::DateTime(2026, 6, 1); };
    EXPECT_FALSE(hat->Locked());
    EXPECT_TRUE(hat->IsValid());
}

TEST_F(Personalizations2024, NameTheTypeOfAnAccessory) {
    const auto hat = Item("cap");
    hat->Type = AccessoryType::Hats;
    EXPECT_FALSE(hat->LocalizedType().empty());
    // Types without a display name give an empty string, which callers have to expect.
    for (const AccessoryType none : {AccessoryType::Hands, AccessoryType::OLDFaceDetails, AccessoryType::Count}) {
        hat->Type = none;
        EXPECT_EQ(hat->LocalizedType(), "");
    }
}

TEST_F(Personalizations2024, FindTheIconOfTheFirstEntryWithTheSameId) {
    const auto icon = [](const char* name) {
        Engine::Ref<Engine::Sprite> sprite = Engine::Sprite::Create(nullptr, Engine::Rect(0, 0, 1, 1));
        sprite->SetName(name);
        return sprite;
    };
    const auto variable = [](std::shared_ptr<Accessory> item, const char* name) {
        Engine::Ref<AccessoryVariable> made = Engine::DataAsset::CreateInstance<AccessoryVariable>();
        made->SetValue(std::move(item));
        made->SetName(name);
        return made;
    };
    PersonalizationIconDatabase database;
    const auto nameless = variable(Item(""), "Nameless");
    const auto other = Engine::DataAsset::CreateInstance<DataAssets::Variables::DataAssetVariable<int>>();
    const auto first = variable(Item("cap"), "CapVariable");
    const auto second = variable(Item("cap"), "CapAgain");
    // The order matters. The entry without an id and the one whose variable holds an int come
    // first, so the search has to pass both before it reaches the two entries for "cap".
    database.entries = {
        {nameless, icon("none")}, {other, icon("other")}, {first, icon("first")}, {second, icon("second")}};

    // The item asked for is a new object, so the match goes by id and not by pointer.
    EXPECT_EQ(database.GetIcon(Item("cap").get())->Name(), "first");
    // An empty id finds nothing, although the first entry carries one too.
    EXPECT_EQ(database.GetIcon(Item("").get()), nullptr);
    EXPECT_EQ(database.GetIcon(nullptr), nullptr);
    EXPECT_EQ(database.entries[1].GetUnlockable(), nullptr);
    EXPECT_EQ(database.entries[2].GetPersonnalizationID(), "cap");
    // The filter looks for part of a name and ignores case. An entry with a variable is matched by
    // the variable's name, so its icon name "first" does not count; an entry without one falls
    // back to the icon's name.
    EXPECT_TRUE(database.entries[2].IsMatch("capvar"));
    EXPECT_FALSE(database.entries[2].IsMatch("first"));
    const PersonalizationIconDatabase::Entry iconOnly{nullptr, icon("Hat_Icon")};
    EXPECT_TRUE(iconOnly.IsMatch("HAT"));
}

TEST_F(Personalizations2024, WriteAColourWithFourComponents) {
    const TypedColor color(AccessoryType::Hairs, 1, 3, 40, Engine::Color(0.5f, 0.25f, 1.0f, 1.0f));
    Engine::DataWriter writer;
    color.Serialize(writer);
    const std::vector<std::uint8_t> bytes = writer.CopyBytes();
    // One type byte, four 4-byte integers of which the last is the channel count, and four floats:
    // 1 + 16 + 16 = 33.
    ASSERT_EQ(bytes.size(), 1u + 4u * 4u + 4u * 4u);
    Engine::DataReader reader(bytes);
    // Hairs is written as 4 here, while the save of the colour outside ZR2024 writes it as 2, so
    // type numbers cannot be passed from one to the other.
    EXPECT_EQ(reader.ReadByte(), 4);
    EXPECT_EQ(reader.ReadInt32(), 1);
    EXPECT_EQ(reader.ReadInt32(), 3);
    EXPECT_EQ(reader.ReadInt32(), 40);
    EXPECT_EQ(reader.ReadInt32(), 4);
    EXPECT_FLOAT_EQ(reader.ReadFloat(), 0.5f);
}

}  // namespace
}  // namespace Quorvel::ZR2024
