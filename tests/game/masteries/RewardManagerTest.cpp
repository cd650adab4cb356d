/*
 * Follows rewards from an item to the package that holds it, on to the mastery step that grants
 * the package, and finally to the locked state the catalogue reports. Package lists and the
 * manager are tested on small hand-made content, then the shipped content is checked for
 * consistency. The manager finds its lists filled before it is initialised, because it builds its
 * lookups from them at that point. Progress and unlocked career packages live in the global
 * current save.
 */
#include <gmock/gmock.h>

#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/catalogue/CustomizationLoadResult.h"
#include "engine/content/Assets.h"
#include "engine/core/object/Edition.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "game/masteries/MasteriesList.h"
#include "game/masteries/RewardManager.h"
#include "game/masteries/zr2024/MasteriesManager.h"
#include "game/rewards/CareerPackagesList.h"
#include "game/rewards/MasteriesPackagesList.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

using DataAssets::Collections::CareerPackagesList;
using DataAssets::Collections::MasteriesList;
using DataAssets::Collections::MasteriesPackagesList;

// The rewards are optional and absent in a new package, so they have to be created before the
// first item is pushed. All items get the same kind and subtype, since these tests tell them apart
// by id.
std::shared_ptr<RewardPackage> Package(std::int32_t id, std::vector<std::int32_t> items) {
    auto package = std::make_shared<RewardPackage>();
    package->SetID(id);
    package->rewards.emplace();
    for (const std::int32_t item : items) {
        package->rewards->push_back({item, CustomizationAsset::Type::Accessory, 10});
    }
    return package;
}

// The start level matters to the expected results: the step at index i leads to level start + i +
// 1.
std::shared_ptr<Mastery> Make(std::int32_t id, Mastery::Category category, int startLevel,
                              std::vector<LevelStep> steps) {
    auto mastery = std::make_shared<Mastery>();
    mastery->SetID(id);
    mastery->category = category;
    mastery->StartLevel = startLevel;
    mastery->levelSteps = std::move(steps);
    return mastery;
}

/// What the console writes: the mastery's record, made when it has none.
void Raise(std::int32_t id, std::int32_t level, float progress) {
    // The records are edited in place, so several masteries can be raised one after another in the
    // same save.
    auto& records = CurrentSave().saveSharedReadable.masteriesData;
    auto found = std::find_if(records.begin(), records.end(), [id](const auto& record) { return record->id == id; });
    if (found == records.end()) {
        // Inserting may move the vector's storage and invalidate the old iterator. The one insert
        // returns takes its place, so the lines below serve new and existing records alike.
        found = records.insert(records.end(), std::make_shared<MasterySavedData>());
        (*found)->id = id;
    }
    (*found)->level = level;
    (*found)->progress = progress;
}

class RewardManagerTest : public Testing::EngineFixture {
protected:
    // Records and unlocked packages would otherwise carry over between tests through the global
    // save.
    RewardManagerTest() { SetCurrentSave(std::make_shared<SaveGlobals>()); }

    // Masteries and packages are taken in list order, which decides who wins when two grant the
    // same thing.
    RewardManager& MakeManager(std::vector<std::shared_ptr<Mastery>> masteries,
                               std::vector<std::shared_ptr<RewardPackage>> packages,
                               std::vector<std::shared_ptr<RewardPackage>> career = {}) {
        const Engine::EditionScope scope(Engine::Edition::ZR2025);
        m_Manager = Engine::GameObject::Create("RewardManager")->AddComponent<RewardManager>();
        m_Manager->Masteries = Engine::DataAsset::CreateInstance<MasteriesList>();
        m_Manager->Masteries->items = std::move(masteries);
        m_Manager->MasteriesPackages = Engine::DataAsset::CreateInstance<MasteriesPackagesList>();
        m_Manager->MasteriesPackages->items = std::move(packages);
        m_Manager->CareerPackages = Engine::DataAsset::CreateInstance<CareerPackagesList>();
        m_Manager->CareerPackages->items = std::move(career);
        // Initialising comes last, since it indexes the lists assigned above; nothing else in this
        // helper calls their Init. Masteries or packages added afterwards would not be found.
        m_Manager->InitQv();
        return *m_Manager;
    }

    Engine::Ref<RewardManager> m_Manager;
};

TEST_F(RewardManagerTest, APackageListKeepsTheFirstPackageOfAnIdAndTheLastOfAnItem) {
    const auto list = Engine::DataAsset::CreateInstance<MasteriesPackagesList>();
    // Id 7 appears twice, and item 1 is in both the first and the last package.
    list->items = {Package(7, {1}), Package(7, {2}), Package(9, {1})};
    list->Init();
    EXPECT_EQ(list->GetByID(7), list->items[0]);
    // The second package 7 is dropped as a whole, so its item 2 is unknown to the list.
    EXPECT_FALSE(list->ContainsCusto(2));
    // Packages 7 and 9 both hold item 1, and the later one replaces the earlier in the item
    // lookup.
    EXPECT_EQ(list->TryGetPackageForCusto(1), list->items[2]);
    EXPECT_EQ(list->TryGetPackageForCusto(2), nullptr);

    // This package never had its rewards created, and each of these calls has to cope with that.
    const RewardPackage empty;
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.GetRewardCusto(0), nullptr);
    empty.ReleaseAllRewardCustos();
    EXPECT_EQ(Package(3, {5})->GetRewardCusto(-1), nullptr);

    // Without a catalogue a load answers at once, and an index out of range not at all.
    std::vector<CustomizationLoadResult::LoadStatus> answers;
    // The callback holds a reference to the local vector, which works because any answer arrives
    // during the call itself.
    const auto keep = [&answers](const CustomizationLoadResult& result) { answers.push_back(result.Status); };
    Package(3, {5})->LoadRewardCusto(0, keep);
    Package(3, {5})->LoadRewardCusto(1, keep);
    // The single answer belongs to index 0. Index 1 lies past the one item, and its callback is
    // never called.
    EXPECT_THAT(answers, testing::ElementsAre(CustomizationLoadResult::LoadStatus::Invalid));
}

TEST_F(RewardManagerTest, ARewardIsNamedByItsKind) {
    using Kind = CustomizationAsset::Type;
    struct Case {
        Kind kind;
        std::int32_t subType;
        const char* text;
    };
    // The subtype 0x108 has the low byte 0x08, so it is read as type 8, and the higher bits do not
    // affect the name.
    const Case cases[] = {
        {Kind::Title, 0, "Titles"},
        {Kind::Chroma, 0, "Colours"},
        {Kind::Accessory, 6, "Accessories"},   // eyelashes have no term of their own
        {Kind::Accessory, 0x108, "Lipstick"},  // only the low byte is the type
        {Kind::Accessory, 17, "Microphones"},
        {Kind::Blendshape, 0, "#-7_TYPE_NOT_LOCALIZED"},  // no catalogue: the id stands for the name
    };
    for (const Case& test : cases) {
        // Id -7 is in no catalogue, but that shows only where the kind has no text of its own.
        EXPECT_EQ((Reward{-7, test.kind, test.subType}.Localized()), test.text) << test.subType;
    }
}

TEST_F(RewardManagerTest, APackageMapsToTheLastMasteryThatGrantsIt) {
    // Package 10 is granted by both masteries, package 11 only by this one.
    const auto a = Make(1, Mastery::Category::Theme, 1, {{100, 10}, {200, 11}});
    const auto b = Make(2, Mastery::Category::Mode, 0, {{50, 10}, {80, 404}});
    RewardManager& manager = MakeManager({a, b}, {Package(10, {1000}), Package(11, {1100})});
    EXPECT_TRUE(Logged("QB_InitRewardManager"));
    EXPECT_EQ(RewardManager::Instance(), m_Manager);
    EXPECT_EQ(MasteriesList::GetInstance(), manager.Masteries);

    // The second mastery comes later in the list and takes package 10 over from the first.
    EXPECT_EQ(manager.TryGetMasteryForPackage(10), b);
    EXPECT_EQ(manager.TryGetMasteryForPackage(11), a);
    EXPECT_EQ(manager.TryGetMasteryForPackage(404), nullptr);  // a step whose package no list holds

    // Item 1100 leads to package 11, which is on the second step of a mastery starting at level 1.
    // That makes it level 3, at a threshold of 200.
    const auto found = manager.TryGetMasteryForCusto(1100);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->mastery, a);
    EXPECT_EQ(found->info.level, 3);
    EXPECT_FLOAT_EQ(found->info.value, 200.0f);
    EXPECT_FALSE(manager.TryGetMasteryForCusto(5));
}

TEST_F(RewardManagerTest, ACareerPackageIsUnlockedOnceInTheSave) {
    RewardManager& manager = MakeManager({}, {}, {Package(5, {500})});
    // An item outside the career packages counts as unlocked, yet trying to unlock it reports
    // false, as there is no package to record.
    EXPECT_TRUE(manager.IsCareerCustomizationUnlocked(42));  // in no career package
    EXPECT_FALSE(manager.IsCareerCustomizationUnlocked(500));
    EXPECT_FALSE(manager.TryUnlockCareerCustomization(42));
    EXPECT_TRUE(manager.TryUnlockCareerCustomization(500));
    // Package 5 is already in the save, so this call must not add it a second time.
    manager.UnlockCareerPackage(5);
    EXPECT_EQ(CurrentSave().saveCore.unlockedCareerPackages, std::vector<std::int32_t>{5});
    EXPECT_TRUE(manager.IsCareerCustomizationUnlocked(500));
}

TEST_F(RewardManagerTest, TheHighestLevelCountsOnlyThemesAndModes) {
    // The XP and season masteries get the higher levels below, so counting either would show at
    // once.
    RewardManager& manager =
        MakeManager({Make(0, Mastery::Category::XP, 1, {}), Make(20, Mastery::Category::ZRMA, 0, {}),
                     Make(1, Mastery::Category::Theme, 0, {}), Make(5, Mastery::Category::Mode, 0, {})},
                    {});
    Raise(0, 30, 9000.0f);
    Raise(20, 12, 900.0f);
    // The theme and the mode have no record yet and start at level 0.
    EXPECT_EQ(manager.GetHighestMasteryLevel(), 0);
    Raise(5, 4, 300.0f);
    EXPECT_EQ(manager.GetHighestMasteryLevel(), 4);
}

TEST_F(RewardManagerTest, TheCatalogueUnlocksARewardAtItsStep) {
    // The package is on the second step, so it takes level 2 and a progress of 250.
    const auto love = Make(1, Mastery::Category::Theme, 0, {{100, 0}, {250, 10}});
    MakeManager({love}, {Package(10, {1000})}, {Package(5, {500})});
    ASSERT_TRUE(ICustoRewards::Instance());
    EXPECT_TRUE(CustomizationAsset::IsLocked(1000));
    EXPECT_TRUE(CustomizationAsset::IsLocked(500));
    // Item 42 is in no package, and an item that nothing grants is not locked.
    EXPECT_FALSE(CustomizationAsset::IsLocked(42));

    // The console raised the mastery in a save that was read again.
    auto save = std::make_shared<SaveGlobals>();
    // The manager was initialised under the earlier save, so it must look the record up in the
    // current one each time.
    SetCurrentSave(save);
    Raise(1, 2, 260.0f);
    EXPECT_FALSE(CustomizationAsset::IsLocked(1000));
    EXPECT_EQ(ICustoRewards::Instance()->TryGetMasteryForCusto(1000)->category, MasteryCategory::Theme);

    Engine::Destroy(m_Manager->GetGameObject());
    // The instance goes away with the manager once a frame has run. From then on no item is held
    // back.
    Step();
    EXPECT_FALSE(ICustoRewards::Instance());
    EXPECT_FALSE(CustomizationAsset::IsLocked(1000));
}

TEST_F(RewardManagerTest, TheShippedContentGrantsOnlyItemsOfTheCatalogue) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    const auto catalogue = Engine::Assets::Load<CustomizationAssetsDatabase>("ZR2025/Avatar/Catalogue");
    const auto masteries = Engine::Assets::Load<MasteriesList>("ZR2025/Progression/Masteries");
    // The part after the # picks one of the two lists kept under the same path.
    const auto packages = Engine::Assets::Load<MasteriesPackagesList>("ZR2025/Progression/Packages#MasteriesPackages");
    const auto career = Engine::Assets::Load<CareerPackagesList>("ZR2025/Progression/Packages#CareerPackages");
    ASSERT_TRUE(catalogue && masteries && packages && career);
    // Both lists need their index for the lookups by id and item below. The career list is only
    // walked through, so it is left as loaded.
    packages->Init();
    masteries->Init();
    // An id missing from the catalogue would be a reward that cannot be shown, so every reward of
    // both lists is looked up.
    for (const auto* list : {&packages->items, &career->items}) {
        for (const auto& package : *list) {
            for (int index = 0; index < package->Count(); ++index) {
                EXPECT_TRUE(catalogue->ContainsID((*package)[index].CustoID)) << package->ID();
            }
        }
    }
    int granting = 0;
    for (const auto& mastery : masteries->items) {
        for (const LevelStep& step : mastery->levelSteps) {
            // A step whose package is not in the list adds nothing, so steps without a reward are
            // allowed.
            granting += packages->GetByID(step.packageID) ? 1 : 0;
        }
    }
    // The number of steps that grant something has to equal the number of packages.
    EXPECT_EQ(granting, static_cast<int>(packages->items.size()));
    // The titles that name a mastery are granted by it.
    ASSERT_TRUE(masteries->GetByID(1) && masteries->GetByID(20));
    // The item leads to its package, the package to its step, and the step to the level at which
    // the title is earned.
    EXPECT_EQ(masteries->GetByID(1)->GetProgressionInfo(packages->TryGetPackageForCusto(1534745538)->ID()).level, 2);
    EXPECT_EQ(masteries->GetByID(20)->GetProgressionInfo(packages->TryGetPackageForCusto(-1173612161)->ID()).level, 2);
}

TEST_F(RewardManagerTest, EachEditionsGameManagerStartsItsProgression) {
    // Both editions are started side by side, so each progression manager must register itself
    // without displacing the other.
    Engine::Instantiate(Engine::Assets::Load<Engine::GameObject>("ZR2025/QvGameManager"));
    Engine::Instantiate(Engine::Assets::Load<Engine::GameObject>("ZR2024/ZR2024_QvGameManager"));
    // The instances are read after one frame, which gives the new objects time to start.
    Step();
    ASSERT_TRUE(RewardManager::Instance());
    EXPECT_TRUE(RewardManager::Instance()->TryGetMasteryForCusto(1534745538));
    EXPECT_TRUE(ICustoRewards::Instance());
    const Engine::Ref<ZR2024::MasteriesManager> manager2024 = ZR2024::MasteriesManager::Instance();
    ASSERT_TRUE(manager2024);
    // This count is tied to the shipped table and changes with its rows.
    EXPECT_EQ(manager2024->Packages.size(), 7u);
    EXPECT_EQ(manager2024->FindMastery(3)->Info, "Mode_Classic");
}

}  // namespace
}  // namespace Quorvel
