#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "avatar/catalogue/CustomizationAsset.h"
#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/catalogue/ICustoAssetsSubDatabase.h"
#include "avatar/catalogue/ICustoRewards.h"
#include "avatar/customization/parts/ChromaSetter.h"
#include "avatar/customization/parts/ColorsContainer.h"
#include "avatar/customization/screens/AvatarCustomizationApp.h"
#include "avatar/customization/zr2025/AssetsContainer.h"
#include "avatar/customization/zr2025/CategoryButton.h"
#include "avatar/customization/zr2025/CustomizationAssetsScreen.h"
#include "avatar/customization/zr2025/CustomizationCategoriesScreen.h"
#include "avatar/customization/zr2025/CustomizationColorsScreen.h"
#include "avatar/customization/zr2025/CustomizationSetter.h"
#include "avatar/customization/zr2025/CustomizationSubCategoriesScreen.h"
#include "avatar/customization/zr2025/SubCategoryButton.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/terms/Term.h"
#include "tests/custom/states/Online2025Fixture.h"
#include "tests/support/shell/SaveQuestion.h"
#include "tools/driver/Sight.h"

namespace QBGame {
namespace {

using Page = Quorvel::AvatarCustomizationState;

/// The reward manager of the app as it is, but with every mastery's and the career's rewards won, so that every item
/// is offered.
class EveryRewardWon : public Quorvel::ICustoRewards {
public:
    explicit EveryRewardWon(std::shared_ptr<ICustoRewards> rewards) : m_Rewards(std::move(rewards)) {}

    bool HasMasteriesPackages() const override { return m_Rewards && m_Rewards->HasMasteriesPackages(); }
    std::optional<MasteryGrant> TryGetMasteryForCusto(std::int32_t id) const override {
        return m_Rewards ? m_Rewards->TryGetMasteryForCusto(id) : std::nullopt;
    }
    bool HasUnlockedPersonalization(std::int32_t /*masteryId*/, std::int32_t /*packageId*/) const override {
        return true;
    }
    bool IsForCurrentSeason(std::int32_t masteryId) const override {
        return !m_Rewards || m_Rewards->IsForCurrentSeason(masteryId);
    }
    bool IsInCareerPackage(std::int32_t id) const override { return m_Rewards && m_Rewards->IsInCareerPackage(id); }
    bool IsCareerCustomizationUnlocked(std::int32_t /*id*/) const override { return true; }
    Engine::Ref<Engine::Sprite> MasteryIconForCusto(std::int32_t masteryId, std::int32_t id) const override {
        return m_Rewards ? m_Rewards->MasteryIconForCusto(masteryId, id) : nullptr;
    }

private:
    std::shared_ptr<ICustoRewards> m_Rewards;
};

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

    /// What is wrong with the colours page on screen, for `item`: a row that shows no button, or a chroma button
    /// without a picture.
    std::vector<std::string> FaultsOfColourPage(const std::string& item) {
        std::vector<std::string> faults;
        auto* colours = dynamic_cast<Quorvel::CustomizationColorsScreen*>(Screen()->AssetsScreen()->colorsScreen.Get());
        bool shown = false;
        for (const Engine::Ref<Quorvel::ColorsContainer>& row :
             {colours->colorsContainer, colours->secondaryColorsContainer}) {
            if (!Testing::Sight::IsShown(*row->GetGameObject())) {
                continue;
            }
            shown = true;
            const std::string name = row->GetGameObject()->Name();
            const bool button = std::ranges::any_of(row->Setters, [](const auto& setter) {
                return setter && Testing::Sight::IsShown(*setter->GetGameObject());
            });
            if (!button) {
                faults.push_back(item + ": the " + name + " row shows no button");
            }
            for (const auto& setter : row->Setters) {
                if (dynamic_cast<Quorvel::ChromaSetter*>(setter.Get()) != nullptr &&
                    (!setter->image || !setter->image->GetSprite())) {
                    faults.push_back(item + ": a chroma of the " + name + " row has no picture");
                }
            }
        }
        if (!shown) {
            faults.push_back(item + ": the colours page is empty");
        }
        return faults;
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

// Every item that offers colours, reached by touch as a person reaches it once every reward is won: each row of its
// colours page holds buttons, and each chroma button shows a picture.
TEST_F(EditorPages2025Test, EveryColourPageOfEveryItemShowsSwatchesAndChromaPictures) {
    const auto everyRewardWon = std::make_shared<EveryRewardWon>(Quorvel::ICustoRewards::Instance());
    Quorvel::ICustoRewards::SetInstance(everyRewardWon);
    CreateLook();
    std::vector<std::string> faults;
    std::set<std::string> pages;
    for (const std::string& category : CategoryNames()) {
        Tap(category);
        Wait(1.0);
        const std::vector<std::shared_ptr<Quorvel::SubCategory>> subCategories = SubCategories();
        for (const std::shared_ptr<Quorvel::SubCategory>& subCategory : subCategories) {
            if (subCategory->custoType != Quorvel::CustomizationAsset::Type::Accessory) {
                continue;
            }
            Tap("SubCategoryButton" + subCategory->Id);
            Wait(1.0);
            ASSERT_EQ(CurrentPage(), Page::Assets) << subCategory->Id;
            std::vector<std::pair<std::string, std::string>> items;
            for (const auto& setter : Screen()->AssetsScreen()->Container()->Setters) {
                items.emplace_back(setter->Customization()->Name, setter->text->GetText());
            }
            for (const auto& [item, label] : items) {
                Tap("Assets/Grid/text:" + label);
                Wait(0.5);
                if (!IsShown("OpenColours")) {
                    continue;
                }
                Tap("OpenColours");
                Wait(1.0);
                ASSERT_EQ(CurrentPage(), Page::ColorsAndChromas) << item;
                pages.insert(item);
                const std::vector<std::string> found = FaultsOfColourPage(item);
                faults.insert(faults.end(), found.begin(), found.end());
                Tap("ColorsToItems");
                Wait(1.0);
            }
            // The first item again, so that no item worn here rules out one of a later page.
            Tap("Assets/Grid/text:" + items.front().second);
            Wait(0.5);
            Tap("ItemsToList");
            Wait(1.0);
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
    EXPECT_EQ(faults, std::vector<std::string>{});
    std::string seen;
    for (const std::string& page : pages) {
        seen += page + " ";
    }
    EXPECT_EQ(pages.size(), 54u) << seen;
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
