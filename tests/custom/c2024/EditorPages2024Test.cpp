/*
 * Drives the 2024 avatar editor by taps on named objects, with fixed waits in between, and
 * compares what the screen shows with what the avatar's data offers. SetUp walks from the start of
 * the app through profile and look into the editor, so a test body begins on the category buttons.
 * From there the tests go down through sub-category, item grid and colours page, and come back by
 * the Return button in each page's bar. The masteries manager is reached through a static
 * instance, which two of the tests replace with EveryRewardWon before they tap anything.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/edition/GameManagerApp.h"
#include "avatar/customization/parts/zr2024/ChromasContainer.h"
#include "avatar/customization/parts/zr2024/ColorsContainer.h"
#include "avatar/customization/zr2024/AvatarCustomization.h"
#include "avatar/customization/zr2024/CategoryButton.h"
#include "avatar/customization/zr2024/CustomizationAssetsState.h"
#include "avatar/customization/zr2024/CustomizationCategoriesState.h"
#include "avatar/customization/zr2024/CustomizationColorsState.h"
#include "avatar/customization/zr2024/CustomizationSubCategoriesState.h"
#include "avatar/customization/zr2024/PersonalizationSetter.h"
#include "avatar/customization/zr2024/SubCategory.h"
#include "avatar/customization/zr2024/SubCategoryButton.h"
#include "avatar/customization/zr2024/TitlePopUp.h"
#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "avatar/personalization/zr2024/IPersonalizationMasteries.h"
#include "avatar/personalization/zr2024/PersonalizationVariables.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/content/terms/Terms.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "tests/support/shell/SaveQuestion.h"
#include "tests/support/shell/ShellFixture.h"
#include "tools/driver/ObjectQuery.h"
#include "tools/driver/Sight.h"

namespace QBGame::ZR2024 {
namespace {

using Quorvel::ZR2024::SubCategory;

/// The masteries manager of the app as it is, but with every mastery's rewards won, so that every item is offered.
class EveryRewardWon : public Quorvel::ZR2024::IPersonalizationMasteries {
public:
    // Takes the manager to forward to. It has to be fetched before this object is installed with
    // SetInstance, or the wrapper would forward to itself. A null manager is accepted: the three
    // lookups then answer nullopt.
    explicit EveryRewardWon(std::shared_ptr<IPersonalizationMasteries> masteries) : m_Masteries(std::move(masteries)) {}

    std::optional<Mastery> GetMasteryFromUnlockablePersonalization(
        const Quorvel::ZR2024::UnlockablePersonalization& item) const override {
        return m_Masteries ? m_Masteries->GetMasteryFromUnlockablePersonalization(item) : std::nullopt;
    }
    std::optional<std::int32_t> GetPackageFromUnlockablePersonalization(
        const Quorvel::ZR2024::UnlockablePersonalization& item) const override {
        return m_Masteries ? m_Masteries->GetPackageFromUnlockablePersonalization(item) : std::nullopt;
    }
    // Ignores both ids, so one flag answers for all rewards. The lookups still report the real
    // mastery, package and requirement, so an item keeps its link to a mastery and only the won
    // state differs.
    bool HasUnlockedPersonalization(std::int32_t /*masteryId*/, std::int32_t /*packageId*/) const override {
        return won;
    }
    std::optional<Requirement> GetRequirement(const Quorvel::ZR2024::UnlockablePersonalization& item) const override {
        return m_Masteries ? m_Masteries->GetRequirement(item) : std::nullopt;
    }

    // Public so that a test can turn the same wrapper round: set to false, it reports every reward
    // as not won.
    bool won = true;

private:
    // Shared ownership keeps the real manager alive while the wrapper stands in its place.
    std::shared_ptr<IPersonalizationMasteries> m_Masteries;
};

/// The 2024 look editor's pages in the real app, walked by touch through every category and sub-category.
class EditorPages2024Test : public Testing::ShellFixture {
protected:
    // GoogleTest calls this even after a fatal failure in the test body, so the log is checked on
    // every run, and a test whose own expectations hold can still fail here.
    void TearDown() override { Testing::ExpectNoMissingObjectOrTerm(LogLines()); }

    void SetUp() override {
        StartApp(Engine::Edition::ZR2024);
        Wait(1.0);
        // The pop-up is cancelled only when it is up, so the walk goes on the same way with or
        // without it.
        if (IsShown("PopUpText")) {
            Tap("CancelButton");
            Wait(0.5);
        }
        GameManagerApp::SetIsOnlineMode(Edition(), true);
        Quorvel::ZR2024::ProfileSaveData& main = Quorvel::ZR2024::CurrentSave().saveSharedWritable.mainProfileData;
        // `main` is a reference into the current save, so this assignment replaces the stored main
        // profile. It gets exactly one saved look, with index 0, which is the look opened below as
        // Look0. LoadProfiles has to come after both assignments for the manager to load this
        // data.
        main = Quorvel::ZR2024::ProfileSaveData(0, "Singer", true);
        main.avatarSavedDatas = {std::make_shared<Quorvel::ZR2024::AvatarSavedData>(0)};
        Quorvel::ZR2024::ProfileManager::Instance()->LoadProfiles();
        Tap("BM_AvatarButton");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test taps its way on
        // from a wrong screen.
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
        // Asks for all three kinds of item and merges the answers; a null list adds nothing. The
        // names are the localized ones because they are compared with the labels read from the
        // screen. Being a set, it holds two items of the same name once.
        std::set<std::string> names;
        // Drops missing and empty names. An empty one would match any blank label on screen and be
        // counted as an item shown.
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
                // A preset's text is looked up by key: a preset named "Round" is translated from
                // "AvatarCustomization/Items/Round". A failed lookup gives no name and is skipped.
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

    /// The categories' buttons, in their order.
    static std::vector<std::string> CategoryNames() {
        // Names are collected instead of buttons, since the caller taps by name and comes back to
        // this page between taps.
        std::vector<std::string> names;
        for (const auto& button :
             Quorvel::ZR2024::AvatarCustomization::Instance()->CategoriesState->CategoriesButtons()) {
            names.push_back(button->GetGameObject()->Name());
        }
        return names;
    }

    /// The sub-categories of the category on screen.
    std::vector<std::shared_ptr<SubCategory>> SubCategories() {
        // Copies the entries out, so a caller can walk them while pages open and close, without
        // iterating the live button list.
        std::vector<std::shared_ptr<SubCategory>> entries;
        for (const auto& button :
             Get<Quorvel::ZR2024::CustomizationSubCategoriesState>("Pages/SubCategories")->SubCategoriesButtons()) {
            entries.push_back(button->GetSubCategory());
        }
        return entries;
    }

    /// Why a person does not see the shown panel whole: a corner of it off the window, or under something drawn over
    /// it (the bottom bar).
    static std::optional<std::string> WhyNotWhole(const Engine::GameObject& panel) {
        // The points are fractions of the panel, set in by 5% across and 2% down, so a panel that
        // merely touches the window's edge or a neighbour is not reported. The first point that
        // fails decides the answer, so the text names one cause only.
        for (const Engine::Vector2 corner : {Engine::Vector2(0.05f, 0.02f), Engine::Vector2(0.95f, 0.02f),
                                             Engine::Vector2(0.05f, 0.98f), Engine::Vector2(0.95f, 0.98f)}) {
            const Engine::Vector2 point = Testing::Sight::ScreenPoint(panel, corner);
            if (!Testing::Sight::IsOnScreen(point)) {
                return "runs off the window";
            }
            // Two lookups are tried in turn; the second runs only when the first finds nothing
            // over the point.
            const Engine::GameObject* over = Testing::Sight::CoverAt(panel, point);
            if (over == nullptr) {
                over = Testing::Sight::PictureOver(panel, point);
            }
            if (over != nullptr) {
                return "lies under " + over->Name();
            }
        }
        return std::nullopt;
    }

    /// What is wrong with the colours page on screen, for `item`: a panel that shows no swatch or is not seen whole,
    /// or a chroma button without a picture.
    std::vector<std::string> FaultsOfColourPage(const std::string& item) {
        std::vector<std::string> faults;
        // A panel that the page switches on must be seen whole: one pushed under the bottom bar may not be seen at all.
        for (const char* panel : {"Colors/Panels/Chromas", "Colors/Panels/Primary", "Colors/Panels/Secondary"}) {
            // A path that matches no object adds no fault here. A page without any panel is caught
            // at the end of the method.
            for (const Engine::Ref<Engine::GameObject>& object : Testing::QueryObjects(panel)) {
                if (const std::optional<std::string> why = WhyNotWhole(*object)) {
                    faults.push_back(item + ": " + panel + " " + *why);
                }
            }
        }
        for (const char* panel : {"Colors/Panels/Primary", "Colors/Panels/Secondary"}) {
            if (!IsShown(panel)) {
                continue;
            }
            const auto container = Get<Quorvel::ZR2024::ColorsContainer>(panel);
            // One visible button is enough. Null entries are passed over, and an empty list makes
            // any_of false, so it is reported as well.
            const bool swatch = std::ranges::any_of(container->buttons, [](const auto& button) {
                return button && Testing::Sight::IsShown(*button->GetGameObject());
            });
            if (!swatch) {
                faults.push_back(item + ": " + panel + " shows no swatch");
            }
        }
        if (IsShown("Colors/Panels/Chromas")) {
            const auto chromas = Get<Quorvel::ZR2024::ChromasContainer>("Colors/Panels/Chromas");
            // Needs its own check, because the loop below does nothing for an empty list and would
            // let the panel pass.
            if (chromas->buttons.empty()) {
                faults.push_back(item + ": the chromas panel shows no chroma");
            }
            for (const auto& button : chromas->buttons) {
                const auto setter = button->GetGameObject()->GetComponent<Quorvel::ZR2024::PersonalizationSetter>();
                // A missing image component and an image without a sprite count as the same fault.
                if (!setter->image || !setter->image->GetSprite()) {
                    faults.push_back(item + ": " + button->GetGameObject()->Name() + " has no picture");
                }
            }
        }
        // The checks above judge only panels that are there, so a page with all three switched off
        // would otherwise come out without a fault.
        if (!IsShown("Colors/Panels/Primary") && !IsShown("Colors/Panels/Secondary") &&
            !IsShown("Colors/Panels/Chromas")) {
            faults.push_back(item + ": the colours page is empty");
        }
        return faults;
    }

    /// What one sub-category's page showed.
    struct Visit {
        std::string button;
        std::string title;
        // The names the avatar's data offers for this sub-category.
        std::set<std::string> own;
        // All labels read from the screen, so texts that are no item's name are among them.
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
    // Stops the test early if the set of categories changes, before the walk depends on it.
    ASSERT_EQ(categories.size(), 7u);
    const auto subCategories = Get<Quorvel::ZR2024::CustomizationSubCategoriesState>("Pages/SubCategories");

    // Pages are recorded first and judged after the walk, since an item from a foreign page can be
    // recognised only once the names of all pages are known.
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
            // The button's name is built from the Id: "Hairs" would give "SubCategoryButtonHairs".
            const std::string name = "SubCategoryButton" + entry->Id;
            Tap(name);
            Wait(1.0);
            ASSERT_TRUE(IsShown("Assets/Bar/Return")) << name << " opens its items";
            // Title and labels must be read while the grid is still open, before Return is tapped.
            visits.push_back({name, Label("Assets/Bar/Title"), OwnNames(*entry), Labels()});
            // The dances' page is titled for all of them, as the editor's design has it.
            const bool dances = entry->personalizationType == Quorvel::ZR2024::PersonalizationType::Animation;
            EXPECT_EQ(visits.back().title,
                      dances ? Engine::Terms::Translate("AvatarCustomization/Animations") : entry->Localized())
                << name;
            Tap("Assets/Bar/Return");
            Wait(1.0);
            // With a single entry the loop would end here anyway. The break skips the assertion
            // below, so Return may lead to the sub-categories or straight to the categories; the
            // check after the loop handles both.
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

    // The union of all pages' names tells item labels from other texts on the screen.
    std::set<std::string> everyName;
    for (const Visit& visit : visits) {
        everyName.insert(visit.own.begin(), visit.own.end());
    }
    for (const Visit& visit : visits) {
        int shown = 0;
        for (const std::string& label : visit.labels) {
            // Suppose one page offers Curls and another Round. The label Round on the first page
            // is in the union, so it is counted, and the expectation fails because that page does
            // not own it. A label in no page's list is ignored.
            if (everyName.contains(label)) {
                ++shown;
                EXPECT_TRUE(visit.own.contains(label)) << visit.button << " shows " << label;
            }
        }
        EXPECT_GT(shown, 0) << visit.button << " shows no item";
    }
    // One visit per sub-category opened, so adding or removing a sub-category means changing this
    // number.
    EXPECT_EQ(visits.size(), 30u);
}

// Every item that offers colours, reached by touch as a person reaches it once every reward is won: each panel of
// its colours page holds swatches and is seen whole, above the bottom bar, and each chroma button shows a picture.
TEST_F(EditorPages2024Test, EveryColourPageOfEveryItemFitsAndShowsSwatchesAndChromaPictures) {
    // Wraps the current manager and is installed before the first tap on a category, so the whole
    // walk runs with every reward reported as won.
    const auto everyRewardWon =
        std::make_shared<EveryRewardWon>(Quorvel::ZR2024::IPersonalizationMasteries::Instance());
    Quorvel::ZR2024::IPersonalizationMasteries::SetInstance(everyRewardWon);
    const auto colours = Get<Quorvel::ZR2024::CustomizationColorsState>("Pages/Colors");
    std::vector<std::string> faults;
    // A set, so an item whose colours are reached twice counts once.
    std::set<std::string> pages;
    // Expects the colours page to be on screen and leaves it by Return, so the caller carries on
    // from the page that opened it. The item is read from the page's state, not from the button
    // tapped, because some sub-categories arrive here without an item tap.
    const auto openColours = [&]() {
        const auto accessory = Quorvel::ZR2024::AccessoryVariable::Read(colours->currentAccessory.Get());
        const std::string item = accessory ? accessory->PersonalizationID : "no accessory";
        pages.insert(item);
        const std::vector<std::string> found = FaultsOfColourPage(item);
        faults.insert(faults.end(), found.begin(), found.end());
        Tap("Colors/Panels/Bar/Return");
        Wait(1.0);
    };
    for (const std::string& category : CategoryNames()) {
        Tap(category);
        Wait(1.0);
        const std::vector<std::shared_ptr<SubCategory>> entries = SubCategories();
        for (const std::shared_ptr<SubCategory>& entry : entries) {
            // Sub-categories of another kind, such as animations, are passed over without being
            // opened.
            if (entry->personalizationType != Quorvel::ZR2024::PersonalizationType::Accessory) {
                continue;
            }
            Tap("SubCategoryButton" + entry->Id);
            Wait(1.0);
            // A sub-category can open its colours directly, without a grid. The Return inside
            // openColours is then the only step back, while the other branch also has to leave the
            // grid.
            if (IsShown("Colors/Panels/Bar/Return")) {
                openColours();
            } else {
                ASSERT_TRUE(IsShown("Assets/Bar/Return")) << entry->Id;
                // Names are gathered before the first tap, so the loop does not depend on the live
                // button list while the colours page opens and closes.
                std::vector<std::string> items;
                for (const auto& setter :
                     Get<Quorvel::ZR2024::CustomizationAssetsState>("Pages/Assets")->AssetsButtons()) {
                    items.push_back(setter->GetGameObject()->Name());
                }
                for (const std::string& item : items) {
                    Tap(item);
                    Wait(0.5);
                    // Checked after each item tap; an item for which the button does not show has
                    // no colours page to visit.
                    if (IsShown("Assets/Bar/Colours")) {
                        Tap("Assets/Bar/Colours");
                        Wait(1.0);
                        ASSERT_TRUE(IsShown("Colors/Panels/Bar/Return")) << item;
                        openColours();
                    }
                }
                // The first item again, so that no item worn here rules out one of a later page.
                Tap(items.front());
                Wait(0.5);
                Tap("Assets/Bar/Return");
                Wait(1.0);
            }
            if (entries.size() == 1) {
                break;
            }
        }
        if (IsShown("SubCategories/Bar/Return")) {
            Tap("SubCategories/Bar/Return");
            Wait(1.0);
        }
        ASSERT_TRUE(IsShown(category)) << "back on the categories";
    }
    // Comparing whole lists makes a failure print all the faults of the walk at once, instead of
    // stopping at the first.
    EXPECT_EQ(faults, std::vector<std::string>{});
    // Every item with a colour or a chroma.
    std::string seen;
    // The ids are joined only for the failure message, so that a wrong count can be traced to the
    // item that was added or lost.
    for (const std::string& page : pages) {
        seen += page + " ";
    }
    EXPECT_EQ(pages.size(), 59u) << seen;
}

// A locked title, tapped, says what unlocks it, as a locked item does.
TEST_F(EditorPages2024Test, ALockedTitleTellsWhatUnlocksIt) {
    // The same wrapper with its flag turned off: nothing counts as won, but the real requirements
    // are still forwarded.
    const auto nothingWon = std::make_shared<EveryRewardWon>(Quorvel::ZR2024::IPersonalizationMasteries::Instance());
    nothingWon->won = false;
    Quorvel::ZR2024::IPersonalizationMasteries::SetInstance(nothingWon);
    Tap("TitlesButton");
    Wait(1.0);
    std::string locked;
    // Takes the first locked title, whichever it is. The name stays empty if there is none, and
    // the assertion after the loop stops the test before an empty name is tapped.
    for (const auto& setter : Get<Quorvel::ZR2024::TitlePopUp>("QvTitlePopUp")->TitleSetters()) {
        if (setter && setter->IsLocked) {
            locked = setter->GetGameObject()->Name();
            break;
        }
    }
    ASSERT_FALSE(locked.empty()) << "no title is locked";
    Tap(locked);
    Wait(0.5);
    // Fatal, so the label is read only when the bubble is really there; the streamed text says why
    // it is hidden.
    ASSERT_TRUE(IsShown("QvTitlePopUp/InfoBubble/Message")) << WhyHidden("QvTitlePopUp/InfoBubble/Message");
    EXPECT_FALSE(Label("QvTitlePopUp/InfoBubble/Message").empty());
}

// Goes three levels down and checks both sides of each Return: the page above is back and the page
// just left is gone. The Eyebrows button, a neighbour of Hairs, marks the sub-category page, and
// the Face button marks the categories.
TEST_F(EditorPages2024Test, EachPageLeadsBackALevel) {
    Tap("CategoryButtonPilosity");
    Wait(1.0);
    Tap("SubCategoryButtonHairs");
    Wait(1.0);
    // No item is tapped first, so this relies on the hair grid showing its colours button as soon
    // as it opens.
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
    // The question concerns an unsaved edit, so the test first makes sure that tapping the item
    // really changed the avatar.
    ASSERT_TRUE(Quorvel::ZR2024::AvatarCustomization::Instance()->GetIsAvatarModified());
    Testing::CheckTheSaveQuestionClosesAndStays(*this, "text:Curls");
}

}  // namespace
}  // namespace QBGame::ZR2024
