/*
 * Walks the 2025 avatar customization from categories to sub-categories to the item grid and
 * checks what each step does to the avatar. One fixture builds the pages, the pooled buttons and
 * the timed transitions in code; a click writes a shared category or sub-category variable and
 * asks the screen to change page. The tests then call the change handlers themselves and wait for
 * the transition to end, because a request made while one plays is refused. Rewards and tooltip
 * are test doubles, so locking can be switched and tooltip calls read back. The last test takes
 * the same way by touch through the real layout.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/catalogue/ICustoAssetsSubDatabase.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/customization/zr2025/AssetsContainer.h"
#include "avatar/customization/zr2025/AvatarCustomization.h"
#include "avatar/customization/zr2025/CustomizationAssetsScreen.h"
#include "avatar/customization/zr2025/CustomizationCategoriesScreen.h"
#include "avatar/customization/zr2025/CustomizationSubCategoriesScreen.h"
#include "avatar/customization/zr2025/ICustoTooltip.h"
#include "avatar/manager/AvatarCustomizationSetup.h"
#include "engine/animation/timelines/TimelineAsset.h"
#include "engine/core/object/Edition.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/events/EventData.h"
#include "engine/ui/graphics/Image.h"
#include "tests/avatar/manager/ManagerFixture.h"

namespace Quorvel {

/// Records what the item buttons ask of the tooltip.
class RecordingTooltip : public Engine::Behaviour, public ICustoTooltip {
public:
    static void Describe(Engine::TypeBuilder<RecordingTooltip>& /*type*/) {}

    void ShowLocked(Engine::RectTransform* /*target*/, std::int32_t custoID) override { locked = custoID; }
    void ShowIncompatible(Engine::RectTransform* /*target*/,
                          const std::optional<std::vector<std::int32_t>>& clashes) override {
        // A call without a clash list is recorded as an empty list, so the two cases cannot be
        // told apart here.
        incompatible = clashes.value_or(std::vector<std::int32_t>());
    }
    void Hide() override { hidden = true; }

    // Zero means that no locked item was reported, the same value that OtherHat uses for no hat.
    std::int32_t locked = 0;
    std::vector<std::int32_t> incompatible;
    bool hidden = false;
};

namespace {

// Registered at namespace scope, so the type is known before a test adds the component.
const Engine::Registered<RecordingTooltip> c_RecordingTooltipType("Tests.RecordingTooltip");

using Page = AvatarCustomizationState;
using Move = AvatarCustomizationTransition;

// The entry type picks the list at compile time: AccessoryType fills accessoriesTypes and whatever
// else is given fills blendshapesTypes, so a third kind needs its own branch. The kind argument is
// stored as given and must agree with the entry type, because nothing here checks the pair.
template <class TType>
SubCategoriesTemplate Group(CustomizationAsset::Type kind, std::vector<std::pair<std::string, TType>> entries) {
    SubCategoriesTemplate group;
    group.custoType = kind;
    for (const auto& [id, type] : entries) {
        if constexpr (std::is_same_v<TType, AccessoryType>) {
            group.accessoriesTypes.push_back({id, type, nullptr});
        } else {
            group.blendshapesTypes.push_back({id, type, nullptr});
        }
    }
    return group;
}

// Each category holds exactly one group, which is moved in. Passing false for enabled gives a
// category that is complete but must not be listed.
std::shared_ptr<Category> MakeCategory(const std::string& id, SubCategoriesTemplate group, bool enabled = true) {
    auto category = std::make_shared<Category>();
    category->Id = id;
    category->subCategories.push_back(std::move(group));
    category->enabled = enabled;
    return category;
}

class CustomizationFlow : public ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        const Engine::EditionScope scope(Engine::Edition::ZR2025);
        // The rewards double is installed before the avatar and the grid exist, so nothing asks
        // another source whether an item is locked.
        ICustoRewards::SetInstance(m_Rewards);
        m_Hats = IdsOf(AccessoryType::Hat);
        // OtherHat needs three entries to be sure of a choice: the first stands for nothing worn,
        // another may be the worn one, and one must be left.
        ASSERT_GE(m_Hats.size(), 3U);
        LoadSave({Look(0)});
        // The setup starts unmodified, and it is the object in which the tests later look for
        // edits.
        m_Manager->CustomizationSetup = std::make_shared<AvatarCustomizationSetup>(0, false);
        m_Avatar = m_Manager->LoadPlayerAvatar(nullptr, m_Manager->GetASDForAvatarID(0), 4, false);
        ASSERT_TRUE(m_Avatar);
        BuildScreen();
    }

    void BuildScreen() {
        const Engine::EditionScope scope(Engine::Edition::ZR2025);
        // One category variable and one sub-category variable serve all the pages. With an
        // instance for each page, a click on one page would not be seen by the next.
        const auto category = Engine::Create<CategoryOnChangeVariable>();
        const auto subCategory = Engine::Create<SubCategoryOnChangeVariable>();
        m_Screen = Engine::GameObject::Create("AvatarCustomization")->AddComponent<AvatarCustomization>();
        m_Categories = AddPage<CustomizationCategoriesScreen>(Page::Categories);
        m_SubCategories = AddPage<CustomizationSubCategoriesScreen>(Page::SubCategories);
        m_Assets = AddPage<CustomizationAssetsScreen>(Page::Assets);

        // The templates are inactive, so they stay out of the scene themselves and only serve to
        // make buttons. The reference to .:Button means the Button on the same object.
        m_Categories->categoryButtonPrefab =
            Build("name: CategoryTemplate\nactive: false\nButton: {}\nCategoryButton: {button: .:Button}")
                ->GetComponent<CategoryButton>();
        m_Categories->poolReleased = Engine::GameObject::Create("ReleasedCategories")->GetTransform();
        m_Categories->categoriesParent = Engine::GameObject::Create("Categories")->GetTransform();
        m_SubCategories->subCategoryButtonPrefab =
            Build("name: SubCategoryTemplate\nactive: false\nButton: {}\nSubCategoryButton: {button: .:Button}")
                ->GetComponent<SubCategoryButton>();
        m_SubCategories->poolReleased = Engine::GameObject::Create("ReleasedSubCategories")->GetTransform();
        m_SubCategories->subCategoriesParent = Engine::GameObject::Create("SubCategories")->GetTransform();
        m_Grid = Engine::GameObject::Create("Grid")->AddComponent<AssetsContainer>();
        // The button's click is wired to SetPersonalization on its own object, so clicking an item
        // is the same as committing it.
        m_Grid->customizationSetterPrefab =
            Build(
                "name: ItemTemplate\nactive: false\nButton: {onClick: {target: ., method: SetPersonalization}}\n"
                "CustomizationSetter: {button: .:Button}")
                ->GetComponent<CustomizationSetter>();
        // An item button sits under one of these two parents, released or in use. The reuse test
        // counts the children of both to learn how many were created.
        m_Grid->poolReleased = Engine::GameObject::Create("ReleasedItems")->GetTransform();
        m_Grid->assetsAssembly = Engine::GameObject::Create("Items")->GetTransform();
        m_Tooltip = Engine::GameObject::Create("Tooltip")->AddComponent<RecordingTooltip>();
        m_Grid->custoTooltip = m_Tooltip.Get();
        m_Assets->assetsContainer = m_Grid;

        for (CategoryOnChangeVariable* variable : {category.Get()}) {
            m_Categories->currentCategory = variable;
            m_SubCategories->currentCategory = variable;
            m_Assets->currentCategory = variable;
        }
        m_Categories->currentSubCategory = subCategory.Get();
        m_SubCategories->currentSubCategory = subCategory.Get();
        m_Assets->currentSubCategory = subCategory.Get();
        // The pages are linked in both directions, forward to open the next one and back for
        // GoBack.
        m_Categories->subCategoriesScreen = m_SubCategories;
        m_Categories->assetsScreen = m_Assets;
        m_SubCategories->categoriesScreen = m_Categories;
        m_SubCategories->assetsScreen = m_Assets;
        m_Assets->subCategoriesScreen = m_SubCategories;

        // Every move below None gets its own timeline of half a second. The loop relies on the
        // enum counting up from 0 with None after the real moves. The waits of one second in the
        // tests are meant to outlast this length.
        for (int move = 0; move < static_cast<int>(Move::None); ++move) {
            m_Screen->Transitions.elements.push_back({static_cast<Move>(move), Director(0.5)});
        }
        // Head and Face can be filled. Off has hats but is disabled, and Ghost asks for the type
        // Count, which no accessory has, so these two must not get a button.
        m_Screen->categoriesTemplate = {
            MakeCategory("Head",
                         Group<AccessoryType>(CustomizationAsset::Type::Accessory,
                                              {{"Hat", AccessoryType::Hat}, {"Glasses", AccessoryType::Glasses}})),
            MakeCategory(
                "Off", Group<AccessoryType>(CustomizationAsset::Type::Accessory, {{"Hat", AccessoryType::Hat}}), false),
            MakeCategory("Ghost",
                         Group<AccessoryType>(CustomizationAsset::Type::Accessory, {{"None", AccessoryType::Count}})),
            MakeCategory("Face", Group<BlendshapeType>(CustomizationAsset::Type::Blendshape,
                                                       {{"Noses", BlendshapeType::Noses}})),
        };
        // The stages run in rising order, before StartScene, once pages, transitions and templates
        // are in place. The avatar is reported last, and input is released only after that, so the
        // wait below marks the point from which clicks count.
        m_Screen->PreAwake(0);
        m_Screen->PreAwake(5);
        m_Screen->PreAwake(12);
        m_Screen->StartScene();
        m_Screen->OnAvatarLoaded(m_Avatar);
        ASSERT_TRUE(WaitUntil([this] { return m_Screen->CanReleaseInput(); }, 5.0));
    }

    // The page is stored under its key for the screen to find, and it is also returned with its
    // own type so that the fixture can wire its fields.
    template <class T>
    Engine::Ref<T> AddPage(Page key) {
        const Engine::Ref<T> page = Engine::GameObject::Create(Engine::EnumName(key))->AddComponent<T>();
        m_Screen->Pages.elements.push_back({key, page.Get()});
        return page;
    }

    // The timeline has a duration and no tracks, so it moves nothing and only makes a transition
    // take time.
    Engine::Ref<Engine::PlayableDirector> Director(double seconds) {
        const auto director = Engine::GameObject::Create("Timeline")->AddComponent<Engine::PlayableDirector>();
        const Engine::Ref<Engine::TimelineAsset> asset = Engine::Create<Engine::TimelineAsset>();
        asset->duration = seconds;
        director->SetTimeline(asset.Get());
        return director;
    }

    /// Validates the category, then its first sub-category, as the buttons' clicks do, and lets the layout's
    /// change events run.
    void OpenHats() {
        // The first button is Head and its first sub-category is Hat, in the order of the
        // templates. The wait between the two clicks is needed: a second click within the
        // half-second transition would be refused and the grid would never open.
        m_Categories->CategoriesButtons().front()->OnButtonClick();
        m_Categories->OnCurrentCategoryChange();
        Wait(1.0);
        m_SubCategories->SubCategoriesButtons().front()->OnButtonClick();
        m_SubCategories->OnCurrentSubCategoryChange();
        Wait(1.0);
    }

    // Gives null when the grid has no item with this id. A result holds only until the grid is
    // rebuilt, because pooled buttons can then stand for other items, so look it up again
    // afterwards.
    Engine::Ref<CustomizationSetter> SetterOf(std::int32_t id) const {
        for (const auto& setter : m_Grid->Setters) {
            if (setter->CustoID() == id) {
                return setter;
            }
        }
        return nullptr;
    }

    std::int32_t WornHat() const { return m_Avatar->Model()->GetAccessoryID(AccessoryType::Hat); }

    /// A hat that is neither worn nor the first (which stands for "nothing worn").
    std::int32_t OtherHat() const {
        // The search starts at 1 to skip the entry for nothing worn, and passes over invalid ids
        // and hats that clash with the current look. For ids 10, 11 and 12 with 11 worn it gives
        // 12, and with 10 worn it gives 11. Zero means that none fits.
        for (std::size_t index = 1; index < m_Hats.size(); ++index) {
            if (m_Hats[index] != WornHat() && CustomizationAsset::IsValid(m_Hats[index]) &&
                !m_Avatar->HasIncompatibilities(m_Hats[index])) {
                return m_Hats[index];
            }
        }
        return 0;
    }

    // The fixture keeps its own hold on the double it installs, so a test can lock or unlock ids
    // while the screen is open.
    std::shared_ptr<LockingRewards> m_Rewards = std::make_shared<LockingRewards>();
    std::vector<std::int32_t> m_Hats;
    std::shared_ptr<PlayerAvatarController> m_Avatar;
    Engine::Ref<AvatarCustomization> m_Screen;
    Engine::Ref<CustomizationCategoriesScreen> m_Categories;
    Engine::Ref<CustomizationSubCategoriesScreen> m_SubCategories;
    Engine::Ref<CustomizationAssetsScreen> m_Assets;
    Engine::Ref<AssetsContainer> m_Grid;
    Engine::Ref<RecordingTooltip> m_Tooltip;
};

TEST_F(CustomizationFlow, ListsOnlyEnabledCategoriesThatTheCatalogueCanFill) {
    std::vector<std::string> names;
    for (const auto& button : m_Categories->CategoriesButtons()) {
        names.push_back(button->GetGameObject()->Name());
    }
    // The names also fix the order, which follows the templates with the dropped ones left out.
    EXPECT_EQ(names, (std::vector<std::string>{"CategoryButtonHead", "CategoryButtonFace"}));
    EXPECT_TRUE(m_Categories->CategoriesLoaded());
    EXPECT_TRUE(Logged("[AvatarCustomization].LoadAllTitles - Titles loaded"));
}

TEST_F(CustomizationFlow, CategorySubCategoryAndItemLeadToTheGridAndCommitTheItem) {
    OpenHats();
    EXPECT_EQ(m_Screen->CurrentPageState, Page::Assets);
    std::vector<std::string> subCategories;
    for (const auto& button : m_SubCategories->SubCategoriesButtons()) {
        subCategories.push_back(button->GetGameObject()->Name());
    }
    EXPECT_EQ(subCategories, (std::vector<std::string>{"SubCategoryButtonHat", "SubCategoryButtonGlasses"}));

    // One item per offered hat, numbered by its place in the sub-database.
    const auto offered = std::count_if(m_Hats.begin(), m_Hats.end(), CustomizationAsset::IsValid);
    // The list of hats may hold ids that are not valid. Those get no button, so the grid is
    // compared with the valid ones only.
    ASSERT_EQ(static_cast<long>(m_Grid->Setters.size()), offered);
    ASSERT_TRUE(m_Grid->EquippedSetter);
    // The look is fresh, so the item worn at the start is also the default one.
    EXPECT_EQ(m_Grid->DefaultSetter, m_Grid->EquippedSetter);

    // The grid clicks the worn item when it opens; that changes nothing and must not count as an edit.
    // Reopened once its assets are loaded, so that the click finds the worn one ready.
    const std::int32_t worn = WornHat();
    m_Assets->InitAssets();
    int clicks = 0;
    // The callback is copied before it is replaced, so that the counter can pass the call on and
    // the grid still does its own work. The swap has to happen before the next frame, when the
    // click on the worn item comes.
    const CustomizationSetter::CustomizationSetterEvent equipped = m_Grid->EquippedSetter->OnEquipped;
    m_Grid->EquippedSetter->OnEquipped = [&clicks, equipped](CustomizationSetter& item) {
        ++clicks;
        equipped(item);
    };
    // One frame brings the click and the second would show a repeated one.
    Step(2);
    EXPECT_EQ(clicks, 1) << "the worn item is clicked one frame after the grid opens";
    EXPECT_EQ(WornHat(), worn);
    EXPECT_FALSE(m_Manager->CustomizationSetup->IsModified());

    const std::int32_t other = OtherHat();
    ASSERT_NE(other, 0);
    const Engine::Ref<CustomizationSetter> setter = SetterOf(other);
    // Items load over several frames, so the commit waits until this one is ready.
    ASSERT_TRUE(WaitUntil([&] { return setter->IsLoaded(); }, 5.0));
    setter->SetPersonalization();
    EXPECT_EQ(WornHat(), other);
    EXPECT_TRUE(m_Manager->CustomizationSetup->IsModified());
    EXPECT_EQ(m_Grid->EquippedSetter, setter);
    EXPECT_TRUE(setter->IsEquipped());
    // Counting the marks shows that the old item lost its own; checking the new item alone would
    // miss two items marked at once.
    EXPECT_EQ(std::count_if(m_Grid->Setters.begin(), m_Grid->Setters.end(),
                            [](const auto& item) { return item->IsEquipped(); }),
              1);

    m_Assets->GoBack();
    Wait(1.0);
    EXPECT_EQ(m_Screen->CurrentPageState, Page::SubCategories);
}

TEST_F(CustomizationFlow, ALockedItemShowsItsRequirementAndIsNotWornUntilUnlocked) {
    const std::int32_t locked = OtherHat();
    // Locked before the grid opens, because the items take their state when the grid is built.
    m_Rewards->locked.insert(locked);
    OpenHats();
    const Engine::Ref<CustomizationSetter> setter = SetterOf(locked);
    ASSERT_TRUE(setter);
    ASSERT_TRUE(WaitUntil([&] { return setter->IsLoaded(); }, 5.0));
    EXPECT_TRUE(setter->IsLocked());

    Engine::BaseEventData event;
    // Selecting the item is enough to show the requirement; no click is needed.
    setter->OnSelect(event);
    EXPECT_EQ(m_Tooltip->locked, locked);
    const std::int32_t before = WornHat();
    setter->SetPersonalization();
    EXPECT_EQ(WornHat(), before);
    // A commit could come a frame late, so two frames pass before the setup is read.
    Step(2);
    EXPECT_FALSE(m_Manager->CustomizationSetup->IsModified());

    // Unlocked in the meantime, it is worn from the rebuilt grid.
    m_Rewards->locked.clear();
    // Clearing the lock does not change the items already shown. The rebuild reads the rewards
    // again, and the item is looked up anew because its button may be another one.
    m_Assets->InitAssets();
    const Engine::Ref<CustomizationSetter> unlocked = SetterOf(locked);
    ASSERT_TRUE(WaitUntil([&] { return unlocked->IsLoaded(); }, 5.0));
    EXPECT_FALSE(unlocked->IsLocked());
    unlocked->SetPersonalization();
    EXPECT_EQ(WornHat(), locked);
}

TEST_F(CustomizationFlow, AnItemWithoutAnIconLoadsNothingAndShowsNoIcon) {
    // Item buttons with an icon; the hat that is not worn loses its icon.
    const auto icon = Engine::GameObject::Create("Icon");
    icon->AddComponent<Engine::Image>();
    // The icon is added to the template before the grid first opens, so each button made from it
    // has its own image.
    icon->GetTransform()->SetParent(m_Grid->customizationSetterPrefab->GetTransform(), false);
    m_Grid->customizationSetterPrefab->iconImage = icon->GetComponent<Engine::Image>();
    const std::int32_t bare = OtherHat();
    const std::shared_ptr<CustomizationAsset> asset = CustomizationAssetsDatabase::GetInstance()->GetCustoByID(bare);
    ASSERT_TRUE(asset);
    // The database hands out the asset that the grid also reads, so emptying its icon here reaches
    // the item button.
    asset->custoIcon = Engine::AssetReference();

    OpenHats();
    const Engine::Ref<CustomizationSetter> setter = SetterOf(bare);
    ASSERT_TRUE(setter);
    ASSERT_TRUE(WaitUntil([&] { return setter->IsLoaded(); }, 5.0));
    // The item counts as loaded without an icon, so this extra time gives a late one the chance to
    // appear and fail the test.
    Wait(0.5);
    EXPECT_FALSE(setter->iconImage->GetSprite());
    const Engine::Ref<CustomizationSetter> worn = SetterOf(WornHat());
    ASSERT_TRUE(worn);
    EXPECT_TRUE(worn->iconImage->GetSprite()) << "the others still load theirs";
    EXPECT_EQ(CountLogged("Cannot load"), 0);
}

TEST_F(CustomizationFlow, ReopeningTheGridReusesItsButtons) {
    OpenHats();
    // Counts the buttons in use and those released together. Buttons that only move between the
    // two parents leave the sum as it was, while a newly made one raises it.
    const auto created = [this] { return m_Grid->poolReleased->ChildCount() + m_Grid->assetsAssembly->ChildCount(); };
    const int first = created();
    ASSERT_GT(first, 0);
    // Two rebuilds in a row, the second while the loads of the first may still be running.
    m_Assets->InitAssets();
    m_Assets->InitAssets();
    EXPECT_EQ(created(), first);
    // The loads that the rebuilds started finish before the catalogue goes.
    EXPECT_TRUE(WaitUntil(
        [this] {
            // True as soon as no item is left loading; an empty grid would count as done too.
            return std::all_of(m_Grid->Setters.begin(), m_Grid->Setters.end(),
                               [](const auto& setter) { return setter->IsLoaded(); });
        },
        5.0));

    // The handler runs twice for the same category, and the list must still hold Hat and Glasses
    // once each, so it is replaced and not added to.
    m_Categories->OnCurrentCategoryChange();
    m_Categories->OnCurrentCategoryChange();
    EXPECT_EQ(m_SubCategories->SubCategoriesButtons().size(), 2U);
}

TEST_F(CustomizationFlow, ARequestDuringATransitionOrForTheCurrentPageIsIgnored) {
    // The screen already shows the categories, so the request is dropped although the move has a
    // timeline to play.
    m_Screen->OnChangeState(Page::Categories, Move::SubCategoriesToCategories);
    EXPECT_FALSE(m_Screen->IsInTransition());
    m_Categories->CategoriesButtons().front()->OnButtonClick();
    EXPECT_TRUE(m_Screen->IsInTransition());
    m_Categories->CategoriesButtons().back()->OnButtonClick();  // refused: the first transition still plays
    Wait(1.0);
    EXPECT_EQ(m_Screen->CurrentPageState, Page::SubCategories);
    // The refused click must not have written the shared variable either. If it had, the
    // sub-categories page would be shown for Head while the value named Face.
    EXPECT_EQ(CategoryOnChangeVariable::Read(m_Categories->currentCategory.Get())->Id, "Head");
}

TEST_F(CustomizationFlow, AMissingControllerIsLoggedAndKeepsTheInputBlocked) {
    // The setup had already loaded an avatar and released the input. A null controller takes both
    // back, so the earlier success does not count any more.
    m_Screen->OnAvatarLoaded(nullptr);
    ExpectError("PlayerAvatarController is null");
    EXPECT_FALSE(m_Screen->AvatarLoaded());
    EXPECT_FALSE(m_Screen->CanReleaseInput());
}

}  // namespace
}  // namespace Quorvel

namespace Quorvel {
namespace {

// Only the manager and its avatar come from the base fixture; pages, buttons, transitions and
// change events are the layout's own.
class CustomizationLayout : public ManagerFixture {};

// Nothing is called by hand between the pages here, so this also covers the wiring that the other
// tests replace with direct calls to the change handlers.
TEST_F(CustomizationLayout, TheLayoutLeadsFromCategoryToItemsByTouch) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    LoadSave({Look(0)});
    m_Manager->CustomizationSetup = std::make_shared<AvatarCustomizationSetup>(0, false);
    const auto avatar = m_Manager->LoadPlayerAvatar(nullptr, m_Manager->GetASDForAvatarID(0), 4, false);
    ASSERT_TRUE(avatar);
    const Engine::Ref<AvatarCustomization> screen =
        LoadLayout("ZR2025/UI/Menu/AvatarCustomization")->GetComponentInChildren<AvatarCustomization>();
    ASSERT_TRUE(screen);
    // The same order of calls as in BuildScreen: the stages, the scene start, then the avatar,
    // then the wait until input is released.
    screen->PreAwake(0);
    screen->PreAwake(5);
    screen->PreAwake(12);
    screen->StartScene();
    screen->OnAvatarLoaded(avatar);
    ASSERT_TRUE(WaitUntil([&] { return screen->CanReleaseInput(); }, 5.0));
    Step(2);

    // The button is found by its name, the prefix followed by the category's id, which comes from
    // the layout and not from the templates above. The second tap has to wait until the first
    // transition is over.
    Tap("CategoryButtonAccessories");
    Wait(1.0);
    EXPECT_EQ(screen->CurrentPageState, AvatarCustomizationState::SubCategories);
    Tap("SubCategoryButtonHats");
    Wait(1.0);
    EXPECT_EQ(screen->CurrentPageState, AvatarCustomizationState::Assets);
    const auto* grid = screen->AssetsScreen()->Container();
    ASSERT_FALSE(grid->Setters.empty());
    // By now the grid has had time to click the worn item on its own, and that click must not
    // count as an edit here either.
    EXPECT_FALSE(m_Manager->CustomizationSetup->IsModified()) << "opening the grid changes nothing";
}

}  // namespace
}  // namespace Quorvel
