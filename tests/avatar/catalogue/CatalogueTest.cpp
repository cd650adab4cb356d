/*
 * Tests the customization catalogue from its index and loads to its release, palettes, new marks
 * and locks. Loads are asynchronous: a request is made, Step lets the engine advance, and the
 * recorded answers or the sub-database's loaded state are checked after it. Many tests use 5 as an
 * id that the catalogue does not hold. Accessory kinds are addressed by number, where 2 is Hairs,
 * 10 is Hat and 13 is NeckClothes, while chromas and titles take -1.
 */
#include <gmock/gmock.h>

#include "avatar/catalogue/Accessory.h"
#include "avatar/catalogue/AssetLoads.h"
#include "avatar/catalogue/CustoTitle.h"
#include "avatar/model/AvatarSavedData.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"
#include "tests/avatar/catalogue/CatalogueFixture.h"

namespace Quorvel {
namespace {

using Kind = CustomizationAsset::Type;
using Status = CustomizationLoadResult::LoadStatus;

// Saved looks and content refer to items by these numbers, so a change to the hash would cut them
// off from their items. The empty name has an id as well, and it is not 0.
TEST(CustoIds, AreTheStableHashOfTheName) {
    EXPECT_EQ(CustomizationAssetsDatabase::GetIdForName(""), 371857150);
    EXPECT_EQ(CustomizationAssetsDatabase::GetIdForName("a"), 372029373);
    EXPECT_EQ(CustomizationAssetsDatabase::GetIdForName("abc"), 1099313834);
}

class Catalogue : public CatalogueFixture {};

TEST_F(Catalogue, IndexesEveryKindAndTellsWhereAnIdLives) {
    using Types = std::pair<Kind, std::int32_t>;
    // The second value is the accessory type. Kinds without such a division, and unknown ids, give
    // -1.
    EXPECT_EQ(m_Catalogue->GetCustoTypes(Id("HT_Cap")), Types(Kind::Accessory, 10));
    EXPECT_EQ(m_Catalogue->GetCustoTypes(Id("NC_Coat_Red")), Types(Kind::Chroma, -1));
    EXPECT_EQ(m_Catalogue->GetCustoTypes(Id("TI_Star")), Types(Kind::Title, -1));
    EXPECT_EQ(m_Catalogue->GetCustoTypes(5), Types(Kind::None, -1));
    EXPECT_TRUE(CustomizationAsset::IsInDatabase(Id("HA_Bob")));
    EXPECT_TRUE(m_Catalogue->IsCustoEmpty(Id("HT_None")));
    EXPECT_FALSE(m_Catalogue->IsCustoEmpty(5));

    // Saved looks fall back on the defaults of the sub-databases that exist.
    EXPECT_EQ(m_Catalogue->AccessoryDefault(static_cast<std::size_t>(AccessoryType::Hairs)), Id("HA_Bob"));
    // Gloves have no sub-database in this catalogue, which gives no default at all instead of an
    // id of 0.
    EXPECT_EQ(m_Catalogue->AccessoryDefault(static_cast<std::size_t>(AccessoryType::Gloves)), std::nullopt);
    EXPECT_EQ(m_Catalogue->TitleDefault(), Id("TI_Rookie"));
    AvatarSavedData look;
    // 5 is not a known hair id, so ValidateIDs replaces it with the default of the Hairs
    // sub-database, HA_Bob.
    look.accessoryIDs[static_cast<std::size_t>(AccessoryType::Hairs)] = 5;
    look.ValidateIDs(*m_Catalogue);
    EXPECT_EQ(look.accessoryIDs[static_cast<std::size_t>(AccessoryType::Hairs)], Id("HA_Bob"));

    EXPECT_NE(m_Catalogue->GetSubDatabase<Accessory>(Kind::Accessory, 10), nullptr);
    EXPECT_EQ(m_Catalogue->GetSubDatabase(Kind::Accessory, 14), nullptr);
    // Asking for a sub-database under the wrong asset class throws, whereas a type without a
    // sub-database, such as 14 above, gives null.
    EXPECT_THROW(m_Catalogue->GetSubDatabase<CustoTitle>(Kind::Accessory, 10), std::invalid_argument);
}

// The first request stays silent until its load ends. The second finds that load in flight and is
// told Loading at once, and the unknown id is told Invalid at once. That makes two answers before
// the step and a single Loaded answer after it.
TEST_F(Catalogue, AnswersTwoLoadsOfOneAssetOnceEach) {
    m_Catalogue->LoadCustoByID(Id("HT_Cap"), Recorder());
    m_Catalogue->LoadCustoByID(Id("HT_Cap"), Recorder());
    m_Catalogue->LoadCustoByID(5, Recorder());
    ASSERT_EQ(m_Answers.size(), 2u);
    EXPECT_EQ(m_Answers[0].Status, Status::Loading);
    EXPECT_EQ(m_Answers[0].Customization, nullptr);
    EXPECT_EQ(m_Answers[1].Status, Status::Invalid);
    // An invalid answer carries id 0, not the id that was asked for, so a callback cannot tell
    // from it which request failed.
    EXPECT_EQ(m_Answers[1].CustoID, 0);

    Step(1);
    ASSERT_EQ(m_Answers.size(), 3u);
    EXPECT_EQ(m_Answers[2].Status, Status::Loaded);
    ASSERT_NE(m_Answers[2].Customization, nullptr);
    EXPECT_EQ(m_Answers[2].Customization->Name, "HT_Cap");

    // The asset is loaded by now, so the answer comes inside the call and no step is needed.
    m_Catalogue->LoadCustoByName("HT_Cap", Recorder());
    ASSERT_EQ(m_Answers.size(), 4u);
    EXPECT_EQ(m_Answers[3].Status, Status::Loaded);
    EXPECT_EQ(m_Catalogue->GetCustoByID(Id("HT_Cap")), m_Answers[3].Customization);
}

TEST_F(Catalogue, ALoadThatNeverEndsKeepsNothingAliveOnceItsOwnerIsGone) {
    // What a callback holds is freed with its load: a load that held itself through its callback would outlive the
    // process state that dropped it unfinished.
    const auto catalogueSentinel = std::make_shared<int>(0);
    m_Catalogue->LoadCustoByID(Id("HT_Cap"), [catalogueSentinel](const CustomizationLoadResult&) {});
    const auto referenceSentinel = std::make_shared<int>(0);
    Engine::AssetReference reference("ZR2025/Avatar/Palettes");
    AssetLoads::LoadAssetAsync<Engine::Object>(reference, [referenceSentinel](const auto&) {});
    reference.ReleaseAsset();
    // Shows that the pending load really holds the callback. Without this the count of 1 at the
    // end would prove nothing, as it would also hold if the callback had been dropped at once.
    ASSERT_GT(catalogueSentinel.use_count(), 1);
    // The fixture's own reference has to go before the restart, or the test itself could keep the
    // catalogue and its callbacks alive.
    m_Catalogue = nullptr;
    Restart();
    EXPECT_EQ(catalogueSentinel.use_count(), 1);
    EXPECT_EQ(referenceSentinel.use_count(), 1);
}

TEST_F(Catalogue, GetsAnAssetOnTheSpotButNotWhileItsLoadIsInFlight) {
    m_Catalogue->LoadCustoByID(Id("HA_Bob"), CustomizationLoadEvent());
    // A get during a load neither waits for it nor starts another: it gives null, and the caller
    // has to ask again later.
    EXPECT_EQ(m_Catalogue->GetCustoByID(Id("HA_Bob")), nullptr);
    Step(1);
    // A load without a callback is recorded by the next get.
    ASSERT_NE(m_Catalogue->GetCustoByID(Id("HA_Bob")), nullptr);
    EXPECT_EQ(m_Catalogue->GetCustoByName("HT_None")->Name, "HT_None");
    EXPECT_EQ(m_Catalogue->GetCustoByID(5), nullptr);
    // Neither hat was requested as a group before, so this call also loads HT_Cap, which nothing
    // in this test has touched yet.
    EXPECT_EQ(m_Catalogue->GetCustosOfType(Kind::Accessory, 10).size(), 2u);
    EXPECT_EQ(m_Catalogue->GetCustosOfType(Kind::None, -1).size(), 0u);
}

TEST_F(Catalogue, KeepsAFailedLoadFailed) {
    ExpectError("Cannot load 'Test/Custos#NC_Coat_Lost'");
    const std::int32_t lost = Id("NC_Coat_Lost");
    m_Catalogue->LoadCustoByID(lost, Recorder());
    Step(1);
    // The second request is answered with Failed without a step, because the failure is remembered
    // for the id.
    m_Catalogue->LoadCustoByID(lost, Recorder());
    ASSERT_EQ(m_Answers.size(), 2u);
    EXPECT_EQ(m_Answers[0].Status, Status::Failed);
    EXPECT_EQ(m_Answers[1].Status, Status::Failed);
    EXPECT_EQ(m_Answers[1].Customization, nullptr);
    EXPECT_FALSE(m_Catalogue->ReleaseCustoByID(lost, true));

    // The coat offers the lost chroma by index, and gets nothing for it.
    const auto coat = std::dynamic_pointer_cast<Accessory>(m_Catalogue->GetCustoByName("NC_Coat"));
    ASSERT_NE(coat, nullptr);
    const auto chromas = coat->GetChromas();
    // The lost chroma keeps its place as a null entry, so positions still match the coat's
    // ChromasIds. Callers have to check each element.
    ASSERT_EQ(chromas.size(), 2u);
    EXPECT_NE(chromas[0], nullptr);
    EXPECT_EQ(chromas[1], nullptr);
}

TEST_F(Catalogue, ReleasesOnlyWhatNoAvatarWears) {
    const auto wearers = std::make_shared<FakeWearers>();
    wearers->worn = {Id("HT_Cap")};
    ICustoWearers::SetInstance(wearers);

    EXPECT_FALSE(m_Catalogue->ReleaseCustoByID(Id("HT_Cap"), false));  // not loaded
    ASSERT_NE(m_Catalogue->GetCustoByID(Id("HT_Cap")), nullptr);
    ASSERT_NE(m_Catalogue->GetCustoByID(Id("HT_None")), nullptr);
    ASSERT_NE(m_Catalogue->GetCustoByID(Id("HA_Bob")), nullptr);

    // With false as the last argument a worn item is kept: of the two loaded hats HT_None goes and
    // HT_Cap stays. The hair stays as well, because the call is limited to type 10.
    m_Catalogue->ReleaseCustosOfType(Kind::Accessory, 10, false);
    auto* hats = m_Catalogue->GetSubDatabase(Kind::Accessory, 10);
    EXPECT_TRUE(hats->IsAssetLoaded(hats->GetIndex(Id("HT_Cap"))));
    EXPECT_FALSE(hats->IsAssetLoaded(hats->GetIndex(Id("HT_None"))));
    EXPECT_TRUE(m_Catalogue->GetSubDatabase(Kind::Accessory, 2)->IsAssetLoaded(0));

    // With true the item is released even though an avatar still wears it. A second release by
    // name then gives false, as there is nothing loaded left to release.
    EXPECT_TRUE(m_Catalogue->ReleaseCustoByID(Id("HT_Cap"), true));
    EXPECT_FALSE(hats->IsAssetLoaded(hats->GetIndex(Id("HT_Cap"))));
    EXPECT_FALSE(m_Catalogue->ReleaseCustoByName("HT_Cap", true));
    EXPECT_FALSE(m_Catalogue->ReleaseCustoByID(5, true));
}

TEST_F(Catalogue, WaitsForABatchUntilEachIdHasAnswered) {
    const std::int32_t curls = Id("HA_Curls");
    // Loads the curls themselves beforehand, so that what the batch still has to wait for is their
    // graphic assets, which the entry with true asks for.
    ASSERT_NE(m_Catalogue->GetCustoByID(curls), nullptr);

    CustomizationsLoader loader(*m_Catalogue);
    loader.AddCustoIDToLoad(5, false);
    loader.AddCustoIDToLoad(curls, true);
    loader.AddCustoIDToLoad(curls, false);
    loader.AddCustoIDToLoad(curls, false);
    // Four adds leave a count of 3, so one of them does not enlarge the batch.
    EXPECT_EQ(loader.CustoCount(), 3);

    const Engine::RoutineHandle batch = Engine::Routines::Start(nullptr, loader.LoadCustomizations());
    EXPECT_TRUE(batch.IsRunning());  // the graphic assets of the curls are still loading
    // The batch is closed while it runs: this add is ignored and the count stays 3.
    loader.AddCustoIDToLoad(Id("HT_Cap"), false);
    EXPECT_EQ(loader.CustoCount(), 3);
    // A second batch while one runs ends at once.
    EXPECT_FALSE(Engine::Routines::Start(nullptr, loader.LoadCustomizations()).IsRunning());

    Step(3);
    EXPECT_FALSE(batch.IsRunning());
    // A finished batch empties the loader.
    EXPECT_EQ(loader.CustoCount(), 0);
    EXPECT_TRUE(std::dynamic_pointer_cast<Accessory>(m_Catalogue->GetCustoByID(curls))->AreGraphicAssetsLoaded());
}

TEST_F(Catalogue, LoadsAllOfAKindThroughItsLoader) {
    const Engine::RoutineHandle all = Engine::Routines::Start(nullptr, m_Catalogue->LoadCustosOfType(Kind::Title, -1));
    Step(3);
    EXPECT_FALSE(all.IsRunning());
    auto* titles = m_Catalogue->GetSubDatabase(Kind::Title, -1);
    EXPECT_TRUE(titles->IsAssetLoaded(0));
    EXPECT_TRUE(titles->IsAssetLoaded(1));

    // The holder is shared between the routine and the test, so the result can be read here after
    // the routine has written it.
    const auto holder = std::make_shared<CustomizationLoadResultReference>();
    Engine::Routines::Start(nullptr, m_Catalogue->LoadCustoByID(Id("HA_Bob"), holder));
    EXPECT_EQ(holder->Result.Status, Status::Loading);
    Step(2);
    EXPECT_EQ(holder->Result.Status, Status::Loaded);
    EXPECT_EQ(holder->Result.CustoID, Id("HA_Bob"));
    const auto unknown = std::make_shared<CustomizationLoadResultReference>();
    Engine::Routines::Start(nullptr, m_Catalogue->LoadCustoByName("Nobody", unknown));
    // An unknown name is settled as soon as the routine starts, without a step.
    EXPECT_EQ(unknown->Result.Status, Status::Invalid);
}

TEST_F(Catalogue, OffersPalettesWithWhiteWhereAColourIsMissing) {
    EXPECT_EQ(m_Catalogue->GetColorOptions(AccessoryType::Hairs).size(), 2u);
    // Palette indices outside the list fall back on the first palette. Index -1 does so too: its
    // palette has one colour, as Main does, while Second is empty.
    EXPECT_EQ(m_Catalogue->GetColorOptions(AccessoryType::Hairs, 5),
              m_Catalogue->GetColorOptions(AccessoryType::Hairs, 0));
    EXPECT_EQ(m_Catalogue->GetColorOptions(AccessoryType::Hairs, -1)->Count(), 1);
    EXPECT_EQ(m_Catalogue->GetColorOptions(AccessoryType::Hat, 0), nullptr);

    const Engine::Color white(1, 1, 1, 1);
    // Main's single entry #FF0000 reads as (1, 0, 0, 1). The other index pairs find no colour, and
    // Hat has no palettes, so each of them gives opaque white.
    EXPECT_EQ(m_Catalogue->GetColorOption(AccessoryType::Hairs, 0, 0), Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(m_Catalogue->GetColorOption(AccessoryType::Hairs, 5, 0), white);
    EXPECT_EQ(m_Catalogue->GetColorOption(AccessoryType::Hairs, 1, 0), white);
    EXPECT_EQ(m_Catalogue->GetColorOption(AccessoryType::Hat, 0, 0), white);
}

TEST_F(Catalogue, LooksUpIncompatibilitiesBothWays) {
    // The content has one entry, 11 against 12 and 13, and it is found from either side. It does
    // not spread: 12 and 13 both clash with 11 but not with each other.
    EXPECT_TRUE(m_Catalogue->IsIncompatible(12, 11));
    EXPECT_TRUE(m_Catalogue->IsIncompatible(11, 13));
    EXPECT_FALSE(m_Catalogue->IsIncompatible(12, 13));
    const std::unordered_set<std::int32_t>* set = nullptr;
    ASSERT_TRUE(m_Catalogue->TryGetIncompabitilities(11, set));
    EXPECT_EQ(set->size(), 2u);
    EXPECT_FALSE(m_Catalogue->TryGetIncompabitilities(14, set));
}

TEST_F(Catalogue, FindsEmptyAndNewEntries) {
    auto* hairs = m_Catalogue->GetSubDatabase(Kind::Accessory, 2);
    int first = 7;
    EXPECT_FALSE(hairs->HasEmptyAsset(first));
    // The index is written even when nothing is found, so the 7 is replaced by -1. Hats give 0,
    // the place of HT_None.
    EXPECT_EQ(first, -1);
    EXPECT_TRUE(m_Catalogue->GetSubDatabase(Kind::Accessory, 10)->HasEmptyAsset(first));
    EXPECT_EQ(first, 0);

    // Without a reward manager an item is new exactly when the save lists it; a sub-id makes its owner new.
    CurrentSave().saveSharedReadable.newPersonalizations = {Id("NC_Coat_Red")};
    EXPECT_TRUE(CustomizationAsset::IsNew(Id("NC_Coat_Red")));
    EXPECT_TRUE(m_Catalogue->HasNew(Kind::Accessory, static_cast<std::int32_t>(AccessoryType::NeckClothes)));
    EXPECT_TRUE(m_Catalogue->GetSubDatabase(Kind::Accessory, 13)->HasNewSubCusto(0));
    // The red chroma is in the save's list, yet it counts as news for the coat that owns it and
    // not for the chroma kind.
    EXPECT_FALSE(m_Catalogue->HasNew(Kind::Chroma, -1));
    EXPECT_FALSE(m_Catalogue->HasNew(Kind::Accessory, 10));

    CustomizationAsset::SetNew(Id("HT_Cap"), true);
    // Marking an item twice must not list it twice, and marking with false takes an id out, so
    // HT_Cap is left alone in the list.
    CustomizationAsset::SetNew(Id("HT_Cap"), true);
    CustomizationAsset::SetNew(Id("NC_Coat_Red"), false);
    EXPECT_THAT(CurrentSave().saveSharedReadable.newPersonalizations, testing::ElementsAre(Id("HT_Cap")));
}

TEST_F(Catalogue, LocksSeasonAndCareerRewardsByTheRewardManager) {
    // No reward manager is set yet: items are then unlocked and valid, and none is a mastery
    // reward.
    EXPECT_FALSE(CustomizationAsset::IsLocked(Id("HT_Cap")));
    EXPECT_TRUE(CustomizationAsset::IsValid(Id("HT_Cap")));
    EXPECT_FALSE(CustomizationAsset::IsZRMAReward(Id("HT_Cap")));
    EXPECT_EQ(CountLogged("QB_IsZRMAReward - rewardManager null? True, masteriesPackages null? True"), 1);

    const auto rewards = std::make_shared<FakeRewards>();
    rewards->seasonReward = Id("HT_Cap");
    rewards->careerItem = Id("TI_Rookie");
    ICustoRewards::SetInstance(rewards);
    CurrentSave().saveSharedReadable.newPersonalizations = {Id("HT_Cap")};

    // The first two fields are set on the fake, the last two are the expected answers.
    struct Case {
        bool reached;
        bool current;
        bool locked;
        bool valid;
    };
    // An unreached reward stays locked and is valid during its season only. Once reached it is
    // unlocked and stays valid after the season, as the third case shows. The save lists the cap
    // as new throughout, but IsNew holds that back while it is locked.
    for (const Case& each :
         {Case{false, false, true, false}, Case{false, true, true, true}, Case{true, false, false, true}}) {
        rewards->seasonReached = each.reached;
        rewards->seasonCurrent = each.current;
        EXPECT_EQ(CustomizationAsset::IsLocked(Id("HT_Cap")), each.locked);
        EXPECT_EQ(CustomizationAsset::IsValid(Id("HT_Cap")), each.valid);
        EXPECT_EQ(CustomizationAsset::IsValidAndUnlocked(Id("HT_Cap")), each.valid && !each.locked);
        EXPECT_EQ(CustomizationAsset::IsNew(Id("HT_Cap")), !each.locked);
    }
    EXPECT_TRUE(CustomizationAsset::IsZRMAReward(Id("HT_Cap")));

    // A locked career title is offered but not worn.
    EXPECT_TRUE(CustomizationAsset::IsCareerSpecific(Id("TI_Rookie")));
    EXPECT_TRUE(CustomizationAsset::IsLocked(Id("TI_Rookie")));
    EXPECT_TRUE(CustomizationAsset::IsValid(Id("TI_Rookie")));
    rewards->careerUnlocked = true;
    EXPECT_TRUE(CustomizationAsset::IsValidAndUnlocked(Id("TI_Rookie")));
}

TEST_F(Catalogue, AnswersAccessoryAndTitleQuestionsByIndex) {
    const auto coat = std::dynamic_pointer_cast<Accessory>(m_Catalogue->GetCustoByName("NC_Coat"));
    ASSERT_NE(coat, nullptr);
    // The coat has two chromas, so -1 and 2 are the nearest indices outside the range. Both give
    // id 0, while the reverse lookup reports an unknown id as -1, since 0 is a real index.
    EXPECT_EQ(coat->GetChromaID(-1), 0);
    EXPECT_EQ(coat->GetChromaID(coat->ChromasCount()), 0);
    EXPECT_EQ(coat->GetChromaID(0), Id("NC_Coat_Red"));
    EXPECT_EQ(coat->GetChromaIndex(Id("NC_Coat_Lost")), 1);
    EXPECT_EQ(coat->GetChromaIndex(5), -1);
    EXPECT_TRUE(coat->HasColorsOrChromas());
    EXPECT_FALSE(coat->ReleaseChroma(7));
    int first = 0;
    EXPECT_TRUE(coat->HasValidAndUnlockedChromas(first));
    EXPECT_EQ(first, 0);
    int calls = 0;
    // An index outside the range gets no callback at all, unlike an unknown id in the catalogue,
    // which is answered with Invalid. Code that waits for the answer must check the index first.
    coat->LoadChroma(9, [&calls](const CustomizationLoadResult&) { ++calls; });
    EXPECT_EQ(calls, 0);

    EXPECT_EQ(Accessory::GetColorLocalization(AccessoryType::Hat, 2), "NO_LOC_FOR_Hat_COLOR_2");
    EXPECT_FALSE(CustomizationAsset::HasModelType(AccessoryType::Nails));
    EXPECT_TRUE(CustomizationAsset::HasModelType(AccessoryType::Hat));

    // A title that a mastery grants has its icons at once.
    const auto star = std::dynamic_pointer_cast<CustoTitle>(m_Catalogue->GetCustoByName("TI_Star"));
    ASSERT_NE(star, nullptr);
    EXPECT_TRUE(star->IsCustoIconLoaded());
    EXPECT_TRUE(star->IsRewardIconLoaded());
    bool answered = false;
    // The callback runs before LoadRewardIcon returns, which is why the flag is checked without a
    // step.
    star->LoadRewardIcon(
        [&answered](CustomizationAsset&, const AsyncOperationResult<Engine::Ref<Engine::Sprite>>& result) {
            answered = result.Status == Engine::AssetStatus::Succeeded;
        });
    EXPECT_TRUE(answered);
    const auto rookie = std::dynamic_pointer_cast<CustoTitle>(m_Catalogue->GetCustoByName("TI_Rookie"));
    // TI_Rookie has no MasteryID in its content, so its icon is not there from the start.
    EXPECT_FALSE(rookie->IsCustoIconLoaded());
}

TEST_F(Catalogue, RefusesACreateLoadedOfAReferenceNotLoaded) {
    // A default-made reference has no loaded asset, and a Loaded result without one is refused by
    // an exception.
    CustomizationReference reference;
    EXPECT_THROW(CustomizationLoadResult::CreateLoaded(reference), std::invalid_argument);
}

}  // namespace
}  // namespace Quorvel
