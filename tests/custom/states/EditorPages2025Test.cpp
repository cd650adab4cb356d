#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "avatar/catalogue/CustomizationAsset.h"
#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/catalogue/ICustoAssetsSubDatabase.h"
#include "avatar/customization/screens/AvatarCustomizationApp.h"
#include "avatar/customization/zr2025/CategoryButton.h"
#include "avatar/customization/zr2025/CustomizationCategoriesScreen.h"
#include "avatar/customization/zr2025/CustomizationSubCategoriesScreen.h"
#include "avatar/customization/zr2025/SubCategoryButton.h"
#include "engine/scene/GameObject.h"
#include "game/terms/Term.h"
#include "tests/custom/states/Online2025Fixture.h"
#include "tests/support/shell/SaveQuestion.h"

namespace QBGame {
namespace {

using Page = Quorvel::AvatarCustomizationState;

/// The 2025 look editor's pages in the real app, walked by touch through every category and sub-category.
class EditorPages2025Test : public Online2025Fixture {
protected:
    void CreateLook() {
        OpenLooks();
        Tap("Create Avatar");
        ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomization));
        ASSERT_TRUE(WaitUntil([this] { return Screen() && Screen()->CanReleaseInput(); }, 10.0));
        Wait(0.5);
    }

    Quorvel::AvatarCustomizationApp* Screen() { return Editor().Screen(); }
    Page CurrentPage() { return Screen()->CurrentPageState; }

    std::vector<std::string> CategoryNames() {
        std::vector<std::string> names;
        for (const auto& button : Screen()->CategoriesScreen()->CategoriesButtons()) {
            names.push_back(button->GetGameObject()->Name());
        }
        return names;
    }

    std::vector<std::shared_ptr<Quorvel::SubCategory>> SubCategories() {
        std::vector<std::shared_ptr<Quorvel::SubCategory>> subCategories;
        for (const auto& button : Screen()->CategoriesScreen()->subCategoriesScreen->SubCategoriesButtons()) {
            subCategories.push_back(button->GetSubCategory());
        }
        return subCategories;
    }

    /// The names of the offered items of one type, as the catalogue has them.
    static std::set<std::string> ItemNames(Quorvel::CustomizationAsset::Type kind, std::int32_t type) {
        std::set<std::string> names;
        Quorvel::ICustoAssetsSubDatabase* items =
            Quorvel::CustomizationAssetsDatabase::GetInstance()->GetSubDatabase(kind, type);
        for (int index = 0; items != nullptr && index < items->Count(); ++index) {
            const std::shared_ptr<Quorvel::CustomizationAsset> item = items->GetAsset(index);
            if (item && item->Localized()) {
                names.insert(*item->Localized());
            }
        }
        return names;
    }

    /// Every item name of every type that the editor can show.
    static std::set<std::string> EveryItemName() {
        std::set<std::string> names;
        for (std::int32_t type = 0; type < 64; ++type) {
            for (const auto kind :
                 {Quorvel::CustomizationAsset::Type::Accessory, Quorvel::CustomizationAsset::Type::Blendshape}) {
                names.merge(ItemNames(kind, type));
            }
        }
        return names;
    }

    /// The item names that a person sees on screen.
    std::set<std::string> ShownItemNames(const std::set<std::string>& everyName) {
        std::set<std::string> shown;
        for (const std::string& label : Labels()) {
            if (everyName.contains(label)) {
                shown.insert(label);
            }
        }
        return shown;
    }
};

TEST_F(EditorPages2025Test, EverySubCategoryOpensAGridOfItsOwnItems) {
    CreateLook();
    const std::set<std::string> everyName = EveryItemName();
    const std::vector<std::string> categories = CategoryNames();
    ASSERT_EQ(categories.size(), 6u);
    int subCategoriesSeen = 0;
    for (const std::string& category : categories) {
        Tap(category);
        Wait(1.0);
        ASSERT_EQ(CurrentPage(), Page::SubCategories) << category;
        for (const std::shared_ptr<Quorvel::SubCategory>& subCategory : SubCategories()) {
            const std::string name = "SubCategoryButton" + subCategory->Id;
            Tap(name);
            Wait(1.0);
            ASSERT_EQ(CurrentPage(), Page::Assets) << name;
            EXPECT_EQ(Label("Assets/Grid/Title"), subCategory->Localized()) << name;
            const std::set<std::string> own = ItemNames(subCategory->custoType, subCategory->index);
            const std::set<std::string> shown = ShownItemNames(everyName);
            EXPECT_FALSE(shown.empty()) << name << " shows no item";
            for (const std::string& item : shown) {
                EXPECT_TRUE(own.contains(item)) << name << " shows " << item;
            }
            ++subCategoriesSeen;
            Tap("ItemsToList");
            Wait(1.0);
            ASSERT_EQ(CurrentPage(),
                      subCategory->_category->GetSubCatCount() == 1 ? Page::Categories : Page::SubCategories);
            if (CurrentPage() == Page::Categories) {
                break;
            }
        }
        if (CurrentPage() == Page::SubCategories) {
            Tap("SubCategoriesToList");
            Wait(1.0);
        }
        ASSERT_EQ(CurrentPage(), Page::Categories) << category;
    }
    EXPECT_EQ(subCategoriesSeen, 24);
}

// Each page leads back a level by a control of its own; the back key still leaves the editor, with the save question.
TEST_F(EditorPages2025Test, EachPageLeadsBackALevelAndTheBackKeyStillLeaves) {
    CreateLook();
    Tap("CategoryButtonPilosity");
    Wait(1.0);
    ASSERT_TRUE(IsShown("SubCategoryButtonEyebrows"));
    Tap("SubCategoryButtonHairs");
    Wait(1.0);
    Tap("text:Curls");
    Wait(0.5);
    Tap("OpenColours");
    Wait(1.0);
    ASSERT_EQ(CurrentPage(), Page::ColorsAndChromas);

    // Colours, items, sub-categories and categories, each seen as a person sees it.
    Tap("ColorsToItems");
    Wait(1.0);
    EXPECT_TRUE(IsShown("text:Curls"));
    EXPECT_FALSE(IsShown("ColorsToItems"));
    Tap("ItemsToList");
    Wait(1.0);
    EXPECT_TRUE(IsShown("SubCategoryButtonEyebrows"));
    EXPECT_FALSE(IsShown("text:Curls"));
    EXPECT_FALSE(IsShown("CategoryButtonFace"));
    Tap("SubCategoriesToList");
    Wait(1.0);
    EXPECT_TRUE(IsShown("CategoryButtonFace"));
    EXPECT_FALSE(IsShown("SubCategoryButtonEyebrows"));

    // A category of one sub-category: its items lead straight back to the categories.
    Tap("CategoryButtonSinging");
    Wait(1.0);
    Tap("SubCategoryButtonMicrophone");
    Wait(1.0);
    ASSERT_EQ(CurrentPage(), Page::Assets);
    Tap("ItemsToList");
    Wait(1.0);
    EXPECT_TRUE(IsShown("CategoryButtonSinging"));
    EXPECT_FALSE(IsShown("SubCategoryButtonMicrophone"));

    // From the items, the back key asks about the changed look and then leaves for the looks.
    Tap("CategoryButtonAccessories");
    Wait(1.0);
    Tap("SubCategoryButtonHats");
    Wait(1.0);
    PressKey(Engine::KeyCode::Escape);
    Wait(0.5);
    ASSERT_TRUE(IsShown("PopUpText"));
    Tap("ValidateButton");
    EXPECT_TRUE(WaitForScreen(EAppState::AvatarCustomizationLooks));
}

// The save question can be put aside: its close button and the back key keep the edit on screen, and the question
// comes again at the next way out.
TEST_F(EditorPages2025Test, TheSaveQuestionClosesByItsButtonOrTheBackKeyAndStaysInTheEditor) {
    CreateLook();
    Tap("CategoryButtonPilosity");
    Wait(1.0);
    Tap("SubCategoryButtonHairs");
    Wait(1.0);
    Tap("text:Curls");
    Wait(0.5);
    Testing::CheckTheSaveQuestionClosesAndStays(*this, "text:Curls");
}

}  // namespace
}  // namespace QBGame
