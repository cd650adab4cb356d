/*
 * Tests the parts of the 2024 customization menu that sit between the renderer and the screen: how
 * categories and subcategories count and find their items, when item buttons count as worn, when
 * chromas are reset, and when renaming and the badges for new items take effect. The fixture
 * creates one body from the gallery's renderer fixture, and the tests read and change its
 * AvatarRender directly. Most components are put on bare game objects with just the references
 * they use. The last test builds a small layout instead, because scrolling and borders need sizes
 * and graphics.
 */
#include <gtest/gtest.h>

#include <string>

#include "avatar/customization/zr2024/Category.h"
#include "avatar/customization/zr2024/CategoryButton.h"
#include "avatar/customization/zr2024/CustomizationKeyboardState.h"
#include "avatar/customization/zr2024/PersonalizationSetter.h"
#include "avatar/customization/zr2024/SubCategory.h"
#include "avatar/customization/zr2024/SubCategoryButton.h"
#include "avatar/customization/zr2024/TitleButton.h"
#include "avatar/personalization/zr2024/Accessory.h"
#include "avatar/personalization/zr2024/PersonalizableTitle.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/events/EventData.h"
#include "game/decor/SelectableGraphicColor.h"
#include "game/save/zr2024/SharedRecords.h"
#include "game/scroll/AutoScroller.h"
#include "tests/support/engine/EngineFixture.h"
#include "tools/gallery/avatar/renderer/Renderer2024Fixture.h"

namespace Quorvel::ZR2024 {
namespace {

using Fixture = Gallery::Renderer2024Fixture;
using Variables = Quorvel::DataAssets::Variables::BooleanVariable;

// The setters take the type as a plain int, because its meaning depends on the personalization
// kind passed along with it.
constexpr int c_Glasses = static_cast<int>(AccessoryType::Glasses);

class Customization2024 : public Testing::EngineFixture {
protected:
    // The body is a copy, so the changes a test makes don't touch the fixture's template.
    // m_Fixture is declared before m_Body and m_Render, so it is built before them and destroyed
    // after them.
    Customization2024() {
        m_Body = Engine::Instantiate(&m_Fixture.BodyTemplate());
        m_Render = m_Body->GetComponent<AvatarRender>();
    }

    Engine::EditionScope m_Edition{Engine::Edition::ZR2024};
    Fixture m_Fixture;
    Engine::Ref<Engine::GameObject> m_Body;
    Engine::Ref<AvatarRender> m_Render;
};

// Two accessory types, one for the skin template and two blend shape types make 5. The skin
// template lists no types and still adds one. The count comes from the templates alone, as no
// renderer is passed in.
TEST_F(Customization2024, ACategoryCountsItsTemplateEntriesAndOneForEachSkinTemplate) {
    Category category;
    SubCategoriesTemplate accessories;
    accessories.accessoriesTypes = {{AccessoryType::Hairs, {}}, {AccessoryType::Hats, {}}};
    SubCategoriesTemplate skins;
    skins.personalizationType = PersonalizationType::Skin;
    SubCategoriesTemplate faces;
    faces.personalizationType = PersonalizationType::Blendshape;
    faces.blendshapesTypes = {{BlendshapeType::FaceShapes, {}}, {BlendshapeType::Noses, {}}};
    category.personalizationsLists = {accessories, skins, faces};
    EXPECT_EQ(category.GetSubCatCount(), 5) << "a type the avatar lacks (noses) still counts";
    EXPECT_EQ(Category().GetSubCatCount(), 0);
}

TEST_F(Customization2024, ASubCategoryFindsItsListInTheRendererOrNone) {
    auto category = std::make_shared<Category>();
    category->Id = "Head";
    struct Case {
        PersonalizationType kind;
        int index;
        int amount;
    };
    const Case cases[] = {
        {PersonalizationType::Accessory, static_cast<int>(AccessoryType::Hats), 3},
        {PersonalizationType::Accessory, static_cast<int>(AccessoryType::Necklaces), 0},  // no such list
        {PersonalizationType::Blendshape, static_cast<int>(BlendshapeType::FaceShapes), 3},
        {PersonalizationType::Blendshape, static_cast<int>(BlendshapeType::Noses), 0},
        {PersonalizationType::Skin, -1, 2},
        {PersonalizationType::Title, -1, 0},
    };
    // A kind without a matching list gives 0 and no error, which is the case for necklaces, noses
    // and titles. Skins and titles aren't split into types, so their index of -1 isn't expected to
    // select anything.
    for (const Case& c : cases) {
        SubCategory subCategory;
        subCategory.personalizationType = c.kind;
        subCategory.index = c.index;
        EXPECT_EQ(subCategory.GetAssetsAmount(*m_Render), c.amount)
            << static_cast<int>(c.kind) << " of type " << c.index;
    }

    SubCategory hats;
    // Init takes the Id from the enum's name. The braces leave the type's own icon empty, so the
    // category's icon is used in its place.
    hats.Init(PersonalizationType::Accessory, SubCatTypes<AccessoryType>{AccessoryType::Hats, {}},
              static_cast<int>(AccessoryType::Hats), category);
    EXPECT_EQ(hats.Id, "Hats");
    EXPECT_EQ(hats.icon, category->IconButton) << "no icon of its own: the category's";
    // The kind decides which getter finds a list, so a subcategory of accessories gives null when
    // asked for blend shapes.
    ASSERT_NE(hats.GetAccessories(*m_Render), nullptr);
    EXPECT_EQ(hats.GetBlendshapes(*m_Render), nullptr);
}

TEST_F(Customization2024, OnlyAccessoryAndChromaItemsResetTheChromaOfTheirType) {
    // The glasses are put on before their chroma. The ASSERT then makes sure that a chroma other
    // than 0 is stored, as without it the later checks for a reset would prove nothing.
    m_Render->SetAccessory(Fixture::c_GlassesRound, AccessoryType::Glasses, false, false);
    m_Render->SetChroma(Fixture::c_GlassesGold, AccessoryType::Glasses, false);
    ASSERT_EQ(m_Render->StoredChromasIndexes()[c_Glasses], Fixture::c_GlassesGold);

    // Blend shapes, animations and skins number their types differently from accessories.
    for (PersonalizationType kind :
         {PersonalizationType::Blendshape, PersonalizationType::Animation, PersonalizationType::Skin}) {
        // The index given is that of the glasses, but under these kinds the same number stands for
        // something else. A reset that looked at the number alone would clear the gold chroma
        // here.
        PersonalizationSetter::ResetChroma(m_Render.Get(), kind, c_Glasses, Fixture::c_GlassesRound);
        EXPECT_EQ(m_Render->StoredChromasIndexes()[c_Glasses], Fixture::c_GlassesGold) << static_cast<int>(kind);
    }
    PersonalizationSetter::ResetChroma(m_Render.Get(), PersonalizationType::Accessory, c_Glasses, 99);
    EXPECT_EQ(m_Render->StoredChromasIndexes()[c_Glasses], Fixture::c_GlassesGold) << "no item at that position";

    // The same call with a matching kind and an existing item does reset the stored chroma to 0,
    // which shows that the calls above were held back by their arguments.
    PersonalizationSetter::ResetChroma(m_Render.Get(), PersonalizationType::Accessory, c_Glasses,
                                       Fixture::c_GlassesRound);
    EXPECT_EQ(m_Render->StoredChromasIndexes()[c_Glasses], 0);
    // Has no expectation of its own: the test passes if a null renderer is tolerated without a
    // crash.
    PersonalizationSetter::ResetChroma(nullptr, PersonalizationType::Accessory, c_Glasses, 1);
}

// The selection is sent to the setter directly at first, and later through the renderer. The first
// call turns the button on, so that the two calls which don't concern it can show that its state
// is kept and not cleared.
TEST_F(Customization2024, AnItemButtonIsWornOnlyForItsOwnKindTypeAndPosition) {
    Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("AssetButton");
    auto setter = object->AddComponent<PersonalizationSetter>();
    setter->personalizationType = PersonalizationType::Accessory;
    setter->AccessoryType = AccessoryType::Hats;
    setter->value = Fixture::c_HatCap;
    setter->Init(nullptr);
    const int hats = static_cast<int>(AccessoryType::Hats);

    setter->SetIsSelectedPersonalization(Fixture::c_HatCap, PersonalizationType::Accessory, hats);
    EXPECT_TRUE(setter->IsEquipped());
    setter->SetIsSelectedPersonalization(Fixture::c_HatCap, PersonalizationType::Blendshape, hats);
    EXPECT_TRUE(setter->IsEquipped()) << "another kind leaves it as it is";
    setter->SetIsSelectedPersonalization(Fixture::c_HatCap, PersonalizationType::Accessory, c_Glasses);
    EXPECT_TRUE(setter->IsEquipped()) << "another type leaves it as it is";
    // With the same kind and type, a different position means that another hat is worn, and this
    // is what turns the button off.
    setter->SetIsSelectedPersonalization(Fixture::c_HatTop, PersonalizationType::Accessory, hats);
    EXPECT_FALSE(setter->IsEquipped());

    // A pooled setter follows the renderer's commits while it is taken.
    setter->OnGet();
    m_Render->SetPersonalization(PersonalizationType::Accessory, Fixture::c_HatCap, hats, false);
    EXPECT_TRUE(setter->IsEquipped());
    setter->OnRelease();
    m_Render->SetPersonalization(PersonalizationType::Accessory, Fixture::c_HatTop, hats, false);
    EXPECT_TRUE(setter->IsEquipped()) << "released: no longer listening";
}

// Each case gets a new profile called Alex and new variables, so a rename in one can't affect the
// next. A refused name leaves both the profile and the modified flag alone, yet the keyboard still
// closes.
TEST_F(Customization2024, TheKeyboardRenamesOnlyWithANewNameThatIsNotBlank) {
    struct Case {
        std::string entered;
        std::string name;
        bool modified;
    };
    const Case cases[] = {
        {"Ziggy", "Ziggy", true},
        {"Alex", "Alex", false},  // unchanged
        {"   ", "Alex", false},
        {"", "Alex", false},
    };
    for (const Case& c : cases) {
        Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("Keyboard");
        auto state = object->AddComponent<CustomizationKeyboardState>();
        // The state reports through these two variables, so both must be assigned before Enter is
        // handled.
        state->toCategories = Engine::DataAsset::CreateInstance<Variables>();
        state->IsAvatarModified = Engine::DataAsset::CreateInstance<Variables>();
        auto profile = std::make_shared<ProfileSaveData>(3, "Alex", true);
        state->SetProfile(profile);

        state->Keyboard_OnEnterPressed(c.entered);
        EXPECT_EQ(profile->name, c.name) << "'" << c.entered << "'";
        EXPECT_EQ(state->IsAvatarModified->Value(), c.modified) << "'" << c.entered << "'";
        EXPECT_TRUE(state->toCategories->Value()) << "always back to the categories";
    }
}

TEST_F(Customization2024, TheTitleBadgeShowsForANewTitleThatCanBeWorn) {
    Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("TitleButton");
    auto button = object->AddComponent<TitleButton>();
    button->newIcon = Engine::GameObject::Create("New");
    auto titles = Engine::Create<DataAssets::Collections::PersonalizableTitleList>();

    // The button is given the list once, while it is empty. The title is added to the same list
    // afterwards, so RefreshNew must look at the list again and can't rely on what Init saw.
    button->Init(titles);
    EXPECT_FALSE(button->newIcon->ActiveSelf()) << "an empty list";

    auto title = std::make_shared<PersonalizableTitle>();
    title->SetIsNew(true);
    title->IsStorySpecific = true;  // locked until the story has selected its look
    // The list holds references and not titles, and the reference shares the title. The flags
    // changed below on the title are thus seen through the list.
    titles->Items().push_back(std::make_shared<TitleReference>(title));
    button->RefreshNew();
    EXPECT_FALSE(button->newIcon->ActiveSelf()) << "new but locked";

    // The title has been new all along, so unlocking alone lights the badge; clearing the new flag
    // then puts it out although the title can still be worn.
    title->IsStorySpecific = false;
    button->RefreshNew();
    EXPECT_TRUE(button->newIcon->ActiveSelf());
    title->SetIsNew(false);
    button->RefreshNew();
    EXPECT_FALSE(button->newIcon->ActiveSelf());
}

TEST_F(Customization2024, ALockedNewAccessoryLightsTheSubCategoryBadgeButNotTheCategorys) {
    auto category = std::make_shared<Category>();
    category->Id = "Head";
    SubCategoriesTemplate hats;
    hats.accessoriesTypes = {{AccessoryType::Hats, {}}};
    SubCategoriesTemplate faces;
    faces.personalizationType = PersonalizationType::Blendshape;
    faces.blendshapesTypes = {{BlendshapeType::FaceShapes, {}}};
    category->personalizationsLists = {hats, faces};

    Engine::Ref<Engine::GameObject> categoryObject = Engine::GameObject::Create("Category");
    auto categoryButton = categoryObject->AddComponent<CategoryButton>();
    categoryButton->newIcon = Engine::GameObject::Create("CategoryNew");
    // Init gets the renderer, since the badge depends on the flags of the items found there. The
    // object is also renamed after the category's Id.
    categoryButton->Init(category, nullptr, m_Render.Get());
    EXPECT_EQ(categoryObject->Name(), "CategoryButtonHead");
    Engine::Ref<Engine::GameObject> subObject = Engine::GameObject::Create("SubCategory");
    auto subButton = subObject->AddComponent<SubCategoryButton>();
    subButton->newIcon = Engine::GameObject::Create("SubCategoryNew");
    auto subCategory = std::make_shared<SubCategory>();
    // The subcategory is made from the same template entry that the category holds, so both
    // buttons cover the hats and differ just in the rule for their badge.
    subCategory->Init(PersonalizationType::Accessory, hats.accessoriesTypes[0], static_cast<int>(AccessoryType::Hats),
                      category);
    subButton->Init(subCategory, nullptr, m_Render.Get());
    // Both badges start unlit, so what lights them later must come from the cap.
    EXPECT_FALSE(categoryButton->newIcon->ActiveSelf());
    EXPECT_FALSE(subButton->newIcon->ActiveSelf());

    // The cap is taken from the renderer's own list and changed in place, so both buttons see the
    // flag at their next refresh. Neither is expected to notice it alone, which is why RefreshNew
    // is called after each change.
    const auto cap = m_Render->GetUnlockablePersonalization(PersonalizationType::Accessory, Fixture::c_HatCap,
                                                            static_cast<int>(AccessoryType::Hats));
    ASSERT_NE(cap, nullptr);
    cap->SetIsNew(true);
    categoryButton->RefreshNew(m_Render.Get());
    subButton->RefreshNew(m_Render.Get());
    EXPECT_TRUE(categoryButton->newIcon->ActiveSelf());
    EXPECT_TRUE(subButton->newIcon->ActiveSelf());

    cap->IsStorySpecific = true;  // locked until the story has selected its look
    categoryButton->RefreshNew(m_Render.Get());
    subButton->RefreshNew(m_Render.Get());
    // The two rules part here: for a new item that is locked, the category's badge goes out while
    // the subcategory's stays lit.
    EXPECT_FALSE(categoryButton->newIcon->ActiveSelf());
    EXPECT_TRUE(subButton->newIcon->ActiveSelf());
}

TEST_F(Customization2024, ASubCategoryButtonScrollsItsNameOnceSetAndShowsItsBorderSelectedWhileSelected) {
    // The name is 300 wide in an entry of 200, so 100 don't fit and there is something to scroll.
    // The two border colours differ, so that a change of selection can be seen.
    const Engine::Ref<Engine::GameObject> entry = Build(R"(name: Entry
RectTransform: {size: [200, 50]}
Button: {}
ZR2024.Quorvel.SubCategoryButton:
  button: .:Button
  borderSelect: ./Border:SelectableGraphicColor
  textAutoScroller: .:TextAutoScroller
TextAutoScroller: {scrollers: [~Name]}
children:
  - name: Border
    Image: {}
    SelectableGraphicColor: {graphic: .:Image, normalColor: "#204060", selectedColor: "#FF8000"}
  - name: Name
    RectTransform: {anchor: left, size: [300, 50]}
    AutoScroller: {container: .., target: ., vertical: false}
)");
    const auto button = entry->GetComponent<SubCategoryButton>();
    const auto border = Get<SelectableGraphicColor>("Entry/Border");
    const auto scroller = Get<AutoScroller>("Entry/Name");
    auto subCategory = std::make_shared<SubCategory>();
    subCategory->Id = "Hats";
    button->Init(subCategory, nullptr, m_Render.Get());
    // Init sets the text but the scroller waits for the end of the frame, so the state is checked
    // once before and once after a single step.
    EXPECT_EQ(scroller->State(), AutoScroller::ScrollState::Stopped) << "not before the end of the frame";
    Step(1);
    EXPECT_NE(scroller->State(), AutoScroller::ScrollState::Stopped);

    Engine::BaseEventData event;
    button->OnSelect(event);
    // Compared with the border's own fields, so the colours in the layout can change without
    // touching the test.
    EXPECT_EQ(border->Color(), border->selectedColor);
    button->OnDeselect(event);
    EXPECT_EQ(border->Color(), border->normalColor);
}

}  // namespace
}  // namespace Quorvel::ZR2024
