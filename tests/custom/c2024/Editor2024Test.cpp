/*
 * Drives the gallery's look editor by taps and drags, then reads the body, the page states and the
 * stage's profile to see what each gesture changed. The fixture opens the scene and keeps the
 * render and the stage, and the tests share nothing else, since gtest builds a fresh fixture for
 * each one. Nearly every gesture is followed by a wait, because pages change over frames; where a
 * wait is absent before a check, the check is about what the tap did at once. The parameterized
 * suite reuses the fixture with a body that has a single microphone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "avatar/customization/screens/zr2024/CustomizationSubCategoriesAppState.h"
#include "avatar/customization/zr2024/AvatarCustomization.h"
#include "avatar/customization/zr2024/CustomizationAssetsState.h"
#include "avatar/customization/zr2024/CustomizationCategoriesState.h"
#include "avatar/customization/zr2024/CustomizationColorsState.h"
#include "avatar/customization/zr2024/CustomizationRandomState.h"
#include "avatar/customization/zr2024/CustomizationSubCategoriesState.h"
#include "avatar/customization/zr2024/SubCategory.h"
#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "avatar/model/zr2024/AvatarSavedData.h"
#include "avatar/model/zr2024/TypedColor.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/core/object/Edition.h"
#include "engine/scene/GameObject.h"
#include "game/save/zr2024/SharedRecords.h"
#include "game/screens/machine/MSState.h"
#include "tests/support/engine/EngineFixture.h"
#include "tools/gallery/avatar/customization/Editor2024Stage.h"

namespace Quorvel::ZR2024 {
namespace {

constexpr std::size_t c_Skin = static_cast<std::size_t>(AccessoryType::Skin);

/// The 2024 look editor of the gallery, worked by touch on a guest profile.
class Editor2024 : public Testing::EngineFixture {
protected:
    // The error allowance comes before the scene opens, so that it already covers what loading
    // logs. The avatar manager is asked for its render after the wait, once the scene has had half
    // a second to set itself up.
    Editor2024() {
        AllowErrors("AccessoryProp");
        OpenGalleryScene("custom/Editor2024");
        Wait(0.5);
        m_Render = AvatarManagerBase::Instance()->GetAvatarRender(0);
        m_Stage = Get<Gallery::Editor2024Stage>("Editor");
    }

    /// The look that the body wears, as list positions and colours.
    std::vector<int> Worn() const {
        // Returns a copy, so a look taken before a gesture stays as it was while the body changes.
        return std::vector<int>(m_Render->AccessoriesIndex().begin(), m_Render->AccessoriesIndex().end());
    }

    // Finds the key by its visible text, so the case of the letter must match what the keyboard
    // shows at that moment.
    void TapKey(const std::string& letter) { Tap("Entry/Letters/text:" + letter); }

    // Members are initialized before the constructor's body runs, so the 2024 edition is already
    // in force when the scene opens. Being declared first, it is also destroyed after the two
    // references below.
    Engine::EditionScope m_Edition{Engine::Edition::ZR2024};
    Engine::Ref<AvatarRender> m_Render;
    Engine::Ref<Gallery::Editor2024Stage> m_Stage;
};

TEST_F(Editor2024, RandomRerollsCancelRestoresTheLookAndContinueKeepsIt) {
    const std::vector<int> before = Worn();
    // Only the number of stored colours is compared after the cancel, not their values.
    const std::size_t colours = m_Render->StoredColors().size();
    Tap("RandomLook");
    Wait(1.0);
    const auto random = Get<CustomizationRandomState>("Pages/Random");
    ASSERT_TRUE(IsShown("Random/Actions/Keep"));
    // Copied rather than referenced, so that the comparison after the reroll still has the first
    // roll on one side.
    const std::vector<int> first = random->RandomAvatar()->personalizationsIndexes;
    Tap("Random/Actions/Reroll");
    Wait(1.0);
    EXPECT_NE(random->RandomAvatar()->personalizationsIndexes, first) << "a roll draws another look";

    Tap("Random/Actions/Drop");
    Wait(1.0);
    EXPECT_EQ(Worn(), before) << "the body wears the stored look again";
    EXPECT_EQ(m_Render->StoredColors().size(), colours);
    // A cancelled roll must not count as an edit, whereas the kept one at the end of the test
    // must.
    EXPECT_FALSE(Get<AvatarCustomization>("QvAvatarCustomization")->GetIsAvatarModified());
    ASSERT_TRUE(IsShown("Categories/NameRow/RandomLook")) << "back on the categories";

    Tap("RandomLook");
    Wait(1.0);
    // Read before Keep is tapped, while the page still stands on the roll that is about to be
    // accepted.
    const std::vector<int> kept = random->RandomAvatar()->personalizationsIndexes;
    Tap("Random/Actions/Keep");
    Wait(1.0);
    const std::vector<int> worn = Worn();
    // Both lists are read by the same accessory type position. Skin and hands are left out, so the
    // test claims nothing about those two entries.
    for (std::size_t type = 0; type < worn.size(); ++type) {
        if (type != c_Skin && type != static_cast<std::size_t>(AccessoryType::Hands)) {
            EXPECT_EQ(worn[type], kept[type]) << "type " << type;
        }
    }
    EXPECT_TRUE(Get<AvatarCustomization>("QvAvatarCustomization")->GetIsAvatarModified());
}

TEST_F(Editor2024, TheLookIsRenamedOnTheKeyboardRecolouredBySlidingAndSaved) {
    Tap("ProfileNameButton");
    Wait(0.5);
    // The first key is looked up as a capital and the next two in lower case, so this also relies
    // on the keys changing their labels after the first letter.
    for (const char* letter : {"A", "d", "a"}) {
        TapKey(letter);
    }
    // The word keys all come from one template; enter is the last of the row.
    TapAt(PointOf("Entry/Symbols", {0.885f, 0.54f}));
    Wait(0.5);
    ASSERT_TRUE(IsShown("Categories/NameRow")) << "enter goes back to the categories";
    EXPECT_EQ(Label("ProfileNameButton"), "Ada");

    Tap("text:Looks");
    Wait(0.5);
    Tap("SubCategoryButtonSkin");
    Wait(0.5);
    Tap("Bar/Colours");
    Wait(0.5);
    // The second swatch index is what the checks expect as the colour's value, 2. The drag then
    // runs from 5% to 98% of the shade bar's width at mid height, which must give the last fade
    // step, 5.
    Tap("Primary/Grid/Swatch2");
    Drag(PointOf("Primary/Shade", {0.05f, 0.5f}), PointOf("Primary/Shade", {0.98f, 0.5f}));
    Wait(0.3);
    const std::shared_ptr<TypedColor> skin = m_Render->GetEquippedColor(AccessoryType::Skin, 0);
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->value, 2);
    EXPECT_EQ(skin->fadeValue, 5) << "the shade slid to its end";
    EXPECT_EQ(m_Render->GetEquippedColor(AccessoryType::Hands, 0)->fadeValue, 5) << "the hands follow";

    // Saving is the categories page's action.
    for (const char* page : {"Colors/Panels/Bar/Return", "Assets/Bar/Return", "SubCategories/Bar/Return"}) {
        // The pages are left from the innermost outwards, colours, items, then sub-categories, as
        // each return control belongs to the page on show.
        Tap(page);
        Wait(0.5);
    }
    // The gallery has no backend, so the save manager's write of the player's save goes nowhere.
    AllowErrors("PlayfabInstance null");
    Tap("SaveButton");
    // The save follows the photo of the look.
    Wait(1.0);
    const std::shared_ptr<ProfileSaveData>& profile = m_Stage->Profile();
    EXPECT_EQ(profile->name, "Ada");
    const std::shared_ptr<AvatarSavedData> look = profile->SelectedAvatarSaved();
    ASSERT_TRUE(look);
    // Stays false when no entry for the first skin colour exists, so a missing colour fails just
    // like a wrong one. Null entries are skipped.
    bool saved = false;
    for (const std::shared_ptr<TypedColor>& colour : look->colors) {
        if (colour && colour->type == AccessoryType::Skin && colour->subColorIndex == 0) {
            saved = colour->value == 2 && colour->fadeValue == 5;
        }
    }
    EXPECT_TRUE(saved) << "the saved look keeps the skin tone and its shade";
}

TEST_F(Editor2024, ReopeningACategoryReusesItsButtons) {
    const auto editor = Get<AvatarCustomization>("QvAvatarCustomization");
    Tap("text:Hair");
    Wait(0.5);
    EXPECT_EQ(editor->lastState, Get<MSState>("States/Categories")) << "the state that the page change left";
    const auto subCategories = Get<CustomizationSubCategoriesState>("Pages/SubCategories");
    // The app's variant, which refreshes what each sub-category offers whenever the page starts.
    EXPECT_NE(dynamic_cast<CustomizationSubCategoriesAppState*>(subCategories.Get()), nullptr);
    // Buttons are compared by address: equal sets mean the very same objects, in whatever order,
    // and not merely buttons that look alike.
    std::set<const void*> first;
    for (const auto& button : subCategories->SubCategoriesButtons()) {
        first.insert(button.Get());
    }
    // Three distinct addresses, so the comparison at the end cannot pass on two empty sets.
    ASSERT_EQ(first.size(), 3u);
    Tap("SubCategories/Bar/Return");
    Wait(0.5);
    EXPECT_EQ(editor->lastState, Get<MSState>("States/SubCategories"));
    Tap("text:Hair");
    Wait(0.5);
    std::set<const void*> again;
    for (const auto& button : subCategories->SubCategoriesButtons()) {
        again.insert(button.Get());
    }
    EXPECT_EQ(again, first);
}

TEST_F(Editor2024, ACategoryWithOneSubCategoryBuildsItsItemsAtOnceAndStillOpensItsList) {
    const auto editor = Get<AvatarCustomization>("QvAvatarCustomization");
    const auto categories = Get<CustomizationCategoriesState>("Pages/Categories");
    const auto subCategories = Get<CustomizationSubCategoriesState>("Pages/SubCategories");
    const auto assets = Get<CustomizationAssetsState>("Pages/Assets");
    // The shipped "Singing" lists the microphones only; an entry that the avatar lacks counts, but gets no button.
    std::shared_ptr<Category> singing;
    // The category is taken from its button, so the entry added below lands in the object that the
    // button itself hands out when tapped.
    for (const auto& button : categories->CategoriesButtons()) {
        if (button->GetCategory()->Id == "Singing") {
            singing = button->GetCategory();
        }
    }
    ASSERT_TRUE(singing);
    // Added before the tap, because the tap is what builds the buttons. The count becomes 2 while
    // a single button is expected.
    singing->personalizationsLists.front().accessoriesTypes.push_back({AccessoryType::Count, {}});
    EXPECT_EQ(singing->GetSubCatCount(), 2);

    Tap("CategoryButtonSinging");
    // The list's own entry is current, not the one that validating hands on, which knows no category.
    const std::shared_ptr<SubCategory> current = categories->currentSubCategory->Value();
    // These checks come before any wait on purpose: they show that the tap itself sets the current
    // entry and builds the four items. A wait above them would let a later build pass too.
    ASSERT_EQ(subCategories->SubCategoriesButtons().size(), 1u);
    ASSERT_TRUE(current);
    EXPECT_EQ(current->GetCategory(), singing);
    EXPECT_EQ(current->index, static_cast<int>(AccessoryType::Microphone));
    EXPECT_EQ(assets->AssetsButtons().size(), 4u) << "the microphones are built before their page opens";
    Wait(0.5);
    EXPECT_EQ(editor->currentState, Get<MSState>("States/SubCategories"));
    EXPECT_TRUE(CanTap("SubCategoryButtonMicrophone"));
    Tap("SubCategoryButtonMicrophone");
    Wait(0.5);
    EXPECT_EQ(editor->currentState, Get<MSState>("States/Assets"));
    EXPECT_TRUE(CanTap("AssetButtonMC_Gold"));
}

// One row of the suite: the test's name suffix, the id of the microphone to keep, and the state
// that tapping its sub-category must lead to.
struct OnlyItemCase {
    const char* name;
    const char* item;
    const char* state;
};

class OnlyItem2024 : public Editor2024, public ::testing::WithParamInterface<OnlyItemCase> {
protected:
    /// Leaves the body's microphones with one item, which it then wears.
    void KeepOnlyMicrophone(const std::string& id) {
        // A bare sub-category with just its index set is enough to ask the render for its
        // microphones. The erase works on the shared list, so the editor meets the shortened one.
        SubCategory microphones;
        microphones.index = static_cast<int>(AccessoryType::Microphone);
        const std::shared_ptr<AccessoriesList> list = microphones.GetAccessoriesList(*m_Render);
        ASSERT_TRUE(list);
        std::erase_if(list->personalizations,
                      [&id](const auto& reference) { return reference->Value()->PersonalizationID != id; });
        ASSERT_EQ(list->personalizations.size(), 1u);
        // With one item left, position 0 is that item; a position worn earlier may no longer
        // exist.
        m_Render->SetAccessory(0, AccessoryType::Microphone, false, false);
    }
};

TEST_P(OnlyItem2024, ASubCategoryWithOneItemOpensItsColoursOrItsItem) {
    const OnlyItemCase& each = GetParam();
    // Must precede the category tap, which already builds the items of a category with a single
    // sub-category.
    KeepOnlyMicrophone(each.item);
    const auto editor = Get<AvatarCustomization>("QvAvatarCustomization");
    Tap("CategoryButtonSinging");
    Wait(0.5);
    Tap("SubCategoryButtonMicrophone");
    Wait(0.5);
    EXPECT_EQ(editor->currentState, Get<MSState>(each.state));
    // Wrapped in a string so that the text is compared and not the pointers. The expected state
    // also picks the follow-up check: the colours page must hold the kept item, while the items
    // page must offer its button.
    if (std::string(each.state) == "States/Colors") {
        const auto colors = Get<CustomizationColorsState>("Pages/Colors");
        ASSERT_TRUE(colors->currentAccessory->Value());
        EXPECT_EQ(colors->currentAccessory->Value()->PersonalizationID, each.item);
        EXPECT_TRUE(IsShown("Pages/Colors"));
    } else {
        EXPECT_TRUE(CanTap(std::string("AssetButton") + each.item));
    }
}

// The last argument names each case after its first field, giving for instance the suffix
// WithColours instead of a number. gtest needs these names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, OnlyItem2024,
                         ::testing::Values(OnlyItemCase{"WithColours", "MC_Neon", "States/Colors"},
                                           OnlyItemCase{"WithoutColours", "MC_Classic", "States/Assets"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Quorvel::ZR2024
