/*
 * Checks which message the customisation tooltip shows for an item that is locked or incompatible,
 * which of its icons are visible with it, and that it stays on its target. SetUp wires a small
 * reward table by hand, so that one item is granted by a mastery level, another by a career
 * package and a third by neither. The tests call the Show methods on a tooltip built from a short
 * layout, then read back its text and the active flags of its children. Several calls in a row on
 * the same tooltip also show that each one clears what the previous one displayed.
 */
#include <gmock/gmock.h>

#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/customization/parts/CustoTooltip.h"
#include "engine/core/object/Edition.h"
#include "engine/scene/GameObject.h"
#include "game/masteries/MasteriesList.h"
#include "game/masteries/RewardManager.h"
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

// Reward packages and test calls get their ids from this one function, so they match without any
// literal id.
std::int32_t Id(const char* name) {
    return CustomizationAssetsDatabase::GetIdForName(name);
}

// Makes a package with a single accessory as its reward. The rewards container starts out unset
// and has to be emplaced before anything can be pushed into it.
std::shared_ptr<RewardPackage> Package(std::int32_t id, std::int32_t item) {
    auto package = std::make_shared<RewardPackage>();
    package->SetID(id);
    package->rewards.emplace();
    package->rewards->push_back({item, CustomizationAsset::Type::Accessory, 10});
    return package;
}

/// The shipped catalogue, a mastery that grants one glasses model at its second level and a career package that
/// holds one hat.
class CustoTooltipTest : public Testing::EngineFixture {
protected:
    // The second number of each level step is a package id: step {100, 70} leads to package 70
    // with GL_Star, and step {200, 71} to package 71 with GL_Round. Package 90 is listed only
    // under the career, and GL_Visor is in no package at all.
    void SetUp() override {
        const Engine::EditionScope scope(Engine::Edition::ZR2025);
        SetCurrentSave(std::make_shared<SaveGlobals>());
        Build("name: Manager\nGameManagerApp: {CustomizationAssetsDatabase: ZR2025/Avatar/Catalogue}\n");
        ASSERT_TRUE(CustomizationAssetsDatabase::GetInstance());

        m_Mastery = std::make_shared<Mastery>();
        m_Mastery->SetID(7);
        m_Mastery->StartLevel = 1;
        m_Mastery->levelSteps = {{100, 70}, {200, 71}};
        m_Rewards = Engine::GameObject::Create("RewardManager")->AddComponent<RewardManager>();
        m_Rewards->Masteries = Engine::DataAsset::CreateInstance<MasteriesList>();
        m_Rewards->Masteries->items = {m_Mastery};
        m_Rewards->MasteriesPackages = Engine::DataAsset::CreateInstance<MasteriesPackagesList>();
        m_Rewards->MasteriesPackages->items = {Package(70, Id("GL_Star")), Package(71, Id("GL_Round"))};
        m_Rewards->CareerPackages = Engine::DataAsset::CreateInstance<CareerPackagesList>();
        m_Rewards->CareerPackages->items = {Package(90, Id("GL_Heart"))};
        // Runs last, when all three lists are in place.
        m_Rewards->InitQv();

        const Engine::Ref<Engine::GameObject> root = Build(R"(name: Tooltip
RectTransform: {size: [600, 200]}
CustoTooltip:
  text: ./Message
  incompatibleIcon: ./Incompatible
  masteryProgression: ./Progress
  masteryIcon: ./Progress/Icon
  progressBarFill: ./Progress/Fill
children:
  - name: Message
    Text: {text: Before}
  - name: Incompatible
    Image: {}
  - name: Progress
    children:
      - name: Icon
        Image: {}
      - name: Fill
        Image: {}
)");
        m_Tooltip = root->GetComponent<CustoTooltip>();
        ASSERT_TRUE(m_Tooltip);
    }

    // Reads "Before", the layout's text, until the tooltip writes a message, which lets a test see
    // that nothing was written.
    std::string Message() const { return m_Tooltip->text->GetText(); }
    // Looks at the child's own flag only, so a child can count as shown while the tooltip itself
    // is hidden.
    bool Shown(const char* path) const { return m_Tooltip->GetTransform()->Find(path)->GetGameObject()->ActiveSelf(); }

    std::shared_ptr<Mastery> m_Mastery;
    Engine::Ref<RewardManager> m_Rewards;
    Engine::Ref<CustoTooltip> m_Tooltip;
};

TEST_F(CustoTooltipTest, ALockedItemNamesTheMasteryLevelOrTheCareerThatUnlocksIt) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    // The expected level is taken from the manager's own answer, so the test does not fix how
    // levels are numbered.
    const std::optional<RewardManager::CustoMastery> grant = m_Rewards->TryGetMasteryForCusto(Id("GL_Round"));
    ASSERT_TRUE(grant);

    m_Tooltip->ShowLocked(Id("GL_Round"), nullptr);
    EXPECT_TRUE(m_Tooltip->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Message(), m_Mastery->GetRequirementTextForLevel(grant->info.level));
    // The text of the level below must differ, otherwise the equality above would also hold for a
    // text that ignores the level.
    EXPECT_NE(Message(), m_Mastery->GetRequirementTextForLevel(grant->info.level - 1));
    EXPECT_TRUE(Shown("Progress"));
    EXPECT_FALSE(Shown("Incompatible"));

    // The mastery progress was visible after the previous call and has to disappear for an item
    // that no mastery grants.
    m_Tooltip->ShowLocked(Id("GL_Heart"), nullptr);
    EXPECT_EQ(Message(), "Unlocked as you progress through the career.");
    EXPECT_FALSE(Shown("Progress"));

    // With neither a mastery nor a career package, the fallback text is used.
    m_Tooltip->ShowLocked(Id("GL_Visor"), nullptr);
    EXPECT_EQ(Message(), CustoTooltip::c_NoMasteryText);
    EXPECT_FALSE(Shown("Progress"));
}

TEST_F(CustoTooltipTest, AnIncompatibleItemListsTheTypesThatExcludeIt) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    // The ids are turned into the names of their types in list order: GL_Round gives Glasses,
    // HT_Cap gives Hats, joined by a comma.
    m_Tooltip->ShowIncompatible({Id("GL_Round"), Id("HT_Cap")}, nullptr);
    EXPECT_EQ(Message(), "Cannot be worn with: Glasses, Hats");
    EXPECT_TRUE(Shown("Incompatible"));
    EXPECT_FALSE(Shown("Progress"));

    // An id the catalogue does not know adds no name.
    EXPECT_EQ(m_Tooltip->GetIncompatibleInfo({Id("GL_Round"), 12345}), "Cannot be worn with: Glasses");
    // No ids means no text at all, not the opening words with nothing after them.
    EXPECT_EQ(m_Tooltip->GetIncompatibleInfo({}), "");
}

TEST_F(CustoTooltipTest, AnEmptyIncompatibilityListLeavesTheTooltipAsItWas) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    // Hiding the tooltip first gives a known state, so an unwanted activation by the empty list
    // would show.
    m_Tooltip->Hide();
    m_Tooltip->ShowIncompatible({}, nullptr);
    EXPECT_FALSE(m_Tooltip->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Message(), "Before");
}

TEST_F(CustoTooltipTest, FollowsItsTarget) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    const Engine::Ref<Engine::GameObject> target = Build("name: Target\nRectTransform: {size: [100, 100]}\n");
    target->GetTransform()->SetPosition({300.0f, 900.0f, 0.0f});
    m_Tooltip->Show("Hello", target->GetTransform());
    // The position is taken over by Show itself, before any frame has run.
    EXPECT_EQ(m_Tooltip->GetTransform()->Position(), target->GetTransform()->Position());

    // Moving the target after Show separates following from placing once: without an update per
    // frame, the tooltip would stay at (300, 900).
    target->GetTransform()->SetPosition({500.0f, 400.0f, 0.0f});
    Step(1);
    EXPECT_EQ(m_Tooltip->GetTransform()->Position(), target->GetTransform()->Position());
}

}  // namespace
}  // namespace Quorvel
