#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/edition/GameManagerApp.h"
#include "avatar/customization/zr2024/AvatarCustomization.h"
#include "avatar/customization/zr2024/CategoryButton.h"
#include "avatar/customization/zr2024/CustomizationCategoriesState.h"
#include "avatar/customization/zr2024/CustomizationSubCategoriesState.h"
#include "avatar/customization/zr2024/SubCategory.h"
#include "avatar/customization/zr2024/SubCategoryButton.h"
#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/content/terms/Terms.h"
#include "engine/scene/GameObject.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "tests/support/shell/SaveQuestion.h"
#include "tests/support/shell/ShellFixture.h"

namespace QBGame::ZR2024 {
namespace {

using Quorvel::ZR2024::SubCategory;

/// The 2024 look editor's pages in the real app, walked by touch through every category and sub-category.
class EditorPages2024Test : public Testing::ShellFixture {
protected:
    void TearDown() override { Testing::ExpectNoMissingObjectOrTerm(LogLines()); }

    void SetUp() override {
        StartApp(Engine::Edition::ZR2024);
        Wait(1.0);
        if (IsShown("PopUpText")) {
            Tap("CancelButton");
            Wait(0.5);
        }
        GameManagerApp::SetIsOnlineMode(Edition(), true);
        Quorvel::ZR2024::ProfileSaveData& main = Quorvel::ZR2024::CurrentSave().saveSharedWritable.mainProfileData;
        main = Quorvel::ZR2024::ProfileSaveData(0, "Singer", true);
        main.avatarSavedDatas = {std::make_shared<Quorvel::ZR2024::AvatarSavedData>(0)};
        Quorvel::ZR2024::ProfileManager::Instance()->LoadProfiles();
        Tap("BM_AvatarButton");
        ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationProfiles));
        Wait(0.5);
        Tap("MainProfile");
        ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationLooks));
        Wait(0.5);
        Tap("Look0/EditButton");
        ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomization));
        Wait(1.0);
    }

    static const Quorvel::ZR2024::AvatarRender& Render() {
        return *Quorvel::ZR2024::AvatarManagerBase::Instance()->GetAvatarRender(0);
    }

    /// The names of the items that the avatar offers for one sub-category.
    static std::set<std::string> OwnNames(const SubCategory& subCategory) {
        std::set<std::string> names;
        const auto add = [&names](const std::optional<std::string>& name) {
            if (name && !name->empty()) {
                names.insert(*name);
            }
        };
        if (const auto* accessories = subCategory.GetAccessories(Render())) {
            for (const auto& accessory : *accessories) {
                add(accessory && accessory->Value() ? accessory->Value()->Localized() : std::nullopt);
            }
        }
        if (const auto* presets = subCategory.GetBlendshapes(Render())) {
            for (const auto& preset : *presets) {
                add(preset ? Engine::Terms::TryTranslate("AvatarCustomization/Items/" + preset->name) : std::nullopt);
            }
        }
        if (const auto* animations = subCategory.GetAnimations(Render())) {
            for (const auto& animation : *animations) {
                add(animation && animation->Value() ? animation->Value()->Localized() : std::nullopt);
            }
        }
        return names;
    }

    /// What one sub-category's page showed.
    struct Visit {
        std::string button;
        std::string title;
        std::set<std::string> own;
        std::vector<std::string> labels;
    };
};

TEST_F(EditorPages2024Test, EverySubCategoryOpensAGridOfItsOwnItems) {
    const auto* editor = Quorvel::ZR2024::AvatarCustomization::Instance();
    ASSERT_NE(editor, nullptr);
    std::vector<std::string> categories;
    for (const auto& button : editor->CategoriesState->CategoriesButtons()) {
        categories.push_back(button->GetGameObject()->Name());
    }
    ASSERT_EQ(categories.size(), 7u);
    const auto subCategories = Get<Quorvel::ZR2024::CustomizationSubCategoriesState>("Pages/SubCategories");

    std::vector<Visit> visits;
    for (const std::string& category : categories) {
        Tap(category);
        Wait(1.0);
        ASSERT_TRUE(IsShown("SubCategories/Bar/Return")) << category;
        std::vector<std::shared_ptr<SubCategory>> entries;
        for (const auto& button : subCategories->SubCategoriesButtons()) {
            entries.push_back(button->GetSubCategory());
        }
        for (const std::shared_ptr<SubCategory>& entry : entries) {
            const std::string name = "SubCategoryButton" + entry->Id;
            Tap(name);
            Wait(1.0);
            ASSERT_TRUE(IsShown("Assets/Bar/Return")) << name << " opens its items";
            visits.push_back({name, Label("Assets/Bar/Title"), OwnNames(*entry), Labels()});
            // The dances' page is titled for all of them, as the editor's design has it.
            const bool dances = entry->personalizationType == Quorvel::ZR2024::PersonalizationType::Animation;
            EXPECT_EQ(visits.back().title,
                      dances ? Engine::Terms::Translate("AvatarCustomization/Animations") : entry->Localized())
                << name;
            Tap("Assets/Bar/Return");
            Wait(1.0);
            if (entries.size() == 1) {
                break;
            }
            ASSERT_TRUE(IsShown("SubCategories/Bar/Return")) << name;
        }
        if (IsShown("SubCategories/Bar/Return")) {
            Tap("SubCategories/Bar/Return");
            Wait(1.0);
        }
        ASSERT_TRUE(IsShown(category)) << "back on the categories";
    }

    std::set<std::string> everyName;
    for (const Visit& visit : visits) {
        everyName.insert(visit.own.begin(), visit.own.end());
    }
    for (const Visit& visit : visits) {
        int shown = 0;
        for (const std::string& label : visit.labels) {
            if (everyName.contains(label)) {
                ++shown;
                EXPECT_TRUE(visit.own.contains(label)) << visit.button << " shows " << label;
            }
        }
        EXPECT_GT(shown, 0) << visit.button << " shows no item";
    }
    EXPECT_EQ(visits.size(), 30u);
}

TEST_F(EditorPages2024Test, EachPageLeadsBackALevel) {
    Tap("CategoryButtonPilosity");
    Wait(1.0);
    Tap("SubCategoryButtonHairs");
    Wait(1.0);
    ASSERT_TRUE(IsShown("Assets/Bar/Colours"));
    Tap("Assets/Bar/Colours");
    Wait(1.0);
    ASSERT_TRUE(IsShown("Colors/Panels/Bar/Return"));

    Tap("Colors/Panels/Bar/Return");
    Wait(1.0);
    EXPECT_TRUE(IsShown("Assets/Bar/Return"));
    EXPECT_FALSE(IsShown("Colors/Panels/Bar/Return"));
    Tap("Assets/Bar/Return");
    Wait(1.0);
    EXPECT_TRUE(IsShown("SubCategoryButtonEyebrows"));
    EXPECT_FALSE(IsShown("Assets/Bar/Return"));
    Tap("SubCategories/Bar/Return");
    Wait(1.0);
    EXPECT_TRUE(IsShown("CategoryButtonFace"));
    EXPECT_FALSE(IsShown("SubCategoryButtonEyebrows"));
}

// The save question can be put aside: its close button and the back key keep the edit on screen, and the question
// comes again at the next way out.
TEST_F(EditorPages2024Test, TheSaveQuestionClosesByItsButtonOrTheBackKeyAndStaysInTheEditor) {
    Tap("CategoryButtonPilosity");
    Wait(1.0);
    Tap("SubCategoryButtonHairs");
    Wait(1.0);
    Tap("text:Curls");
    Wait(0.5);
    ASSERT_TRUE(Quorvel::ZR2024::AvatarCustomization::Instance()->GetIsAvatarModified());
    Testing::CheckTheSaveQuestionClosesAndStays(*this, "text:Curls");
}

}  // namespace
}  // namespace QBGame::ZR2024
