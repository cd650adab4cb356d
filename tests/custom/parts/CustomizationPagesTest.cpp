/*
 * Runs the look editor's pages and its titles pop-up against an in-memory scene and compares three
 * places after a step: the page shown, the live model in m_Avatar, and the saved look under ID 0.
 * A choice goes from a button to the model and marks the customization setup as modified; it
 * reaches the saved look when the editor is left with a save. The modified flag is therefore
 * checked both ways: a real choice must set it, while opening a page or showing a draw must not.
 * Page changes are followed by waits because the state is read after the transition.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/states/customization/zr2025/CustomizationColorsScreenApp.h"
#include "app/states/customization/zr2025/TitlePopUpApp.h"
#include "avatar/catalogue/Accessory.h"
#include "avatar/customization/parts/ChromaSetter.h"
#include "avatar/customization/parts/ColorSetter.h"
#include "avatar/manager/AvatarCustomizationSetup.h"
#include "avatar/model/AvatarSavedData.h"
#include "avatar/model/TypedColor.h"
#include "avatar/model/zr2025/AvatarModel.h"
#include "engine/animation/controllers/Animator.h"
#include "engine/core/object/Edition.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/controls/Button.h"
#include "game/binding/events/GameEvent.h"
#include "game/binding/events/GameEventListener.h"
#include "game/masteries/MasteriesList.h"
#include "game/masteries/RewardManager.h"
#include "tests/custom/parts/CustomizationPagesFixture.h"

namespace Quorvel {
namespace {

using Page = AvatarCustomizationState;
using Move = AvatarCustomizationTransition;

// Adds the colour page helpers to the shared fixture. The tests built on it count on look 0
// starting with the cap as its hat, which is also the value expected when a previewed hat is
// dropped.
class CustomizationPages : public CustomizationPagesFixture {
protected:
    /// A drawn look may hold props that hang from bones the stand-in body lacks.
    void AllowStandInBodyProps() { AllowErrors("Unable to find 'Head_M' transform"); }

    /// The grid of hats, then the colours of the cap, as the grid's colour control leads there.
    void OpenCapColours() {
        // The hats grid has to be open first, because the colours page is entered from it. The
        // helper returns void since the ASSERT macros need a function without a result.
        OpenHats();
        m_Assets->ToColors(m_Cap, nullptr);
        Wait(1.0);
        ASSERT_EQ(m_Screen->CurrentPageState, Page::ColorsAndChromas);
        ASSERT_FALSE(m_MainRow->Empty());
    }

    // Searches in row order and gives null when the row holds no chroma, so a test checks the
    // first result before it clicks it.
    Engine::Ref<BaseColorSetter> FirstChroma() const {
        for (const auto& setter : m_MainRow->Setters) {
            if (setter->IsChroma()) {
                return setter;
            }
        }
        return nullptr;
    }

    // Asks the row's animator for its "Disable" parameter, so the answer is what the animation has
    // been told to show.
    bool SecondaryDisabled() const {
        return m_SecondaryRow->animator->GetBool(Engine::Animator::StringToHash("Disable"));
    }

    // Reads the saved look rather than the worn model, so a colour that was chosen but not saved
    // does not turn up here. Look 0 must exist; empty entries in its colour list are skipped, and
    // null means that no hat colour is stored for that sub-colour.
    std::shared_ptr<TypedColor> SavedCapColour(int subColor) const {
        for (const auto& colour : m_Manager->GetASDForAvatarID(0)->colors) {
            if (colour && colour->type == AccessoryType::Hat && colour->subColorIndex == subColor) {
                return colour;
            }
        }
        return nullptr;
    }
};

TEST_F(CustomizationPages, AColourChosenOnTheColoursPageRecoloursTheAvatarAndIsSavedWithTheLook) {
    // The scope needs a name: an unnamed temporary would be destroyed at the end of this
    // statement, while this one lasts until the test returns.
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    OpenCapColours();
    EXPECT_FALSE(m_Manager->CustomizationSetup->IsModified()) << "opening the colours changes nothing";
    // Index 2 is read next, so the row needs at least three buttons.
    ASSERT_GE(m_MainRow->Setters.size(), 3U);
    const Engine::Ref<BaseColorSetter> third = m_MainRow->Setters[2];
    ASSERT_FALSE(third->IsChroma());

    third->OnButtonClicked();
    const std::shared_ptr<TypedColor> worn = m_Avatar->Model()->GetColor(AccessoryType::Hat, 0);
    ASSERT_TRUE(worn);
    // The stored value is the button's zero-based place in the row: the third button has index 2,
    // so 2 is expected in the model here and in the save at the end.
    EXPECT_EQ(worn->value, 2);
    EXPECT_TRUE(third->IsEquipped());
    // Counting the whole row shows that the earlier choice lost its mark, which a check of the
    // clicked button alone would miss.
    EXPECT_EQ(std::count_if(m_MainRow->Setters.begin(), m_MainRow->Setters.end(),
                            [](const auto& setter) { return setter->IsEquipped(); }),
              1);
    EXPECT_TRUE(m_Manager->CustomizationSetup->IsModified());

    // Back to the grid (the hats offer more than one), then leave through the question, saving.
    Tap("ColorsToItems");
    Wait(1.0);
    EXPECT_EQ(m_Screen->CurrentPageState, Page::Assets);
    Go(Page::Categories, Move::AssetsToCategories);
    Go(Page::ConfirmQuit, Move::CategoriesToConfirmQuit);
    Tap("SaveAndQuit");
    // The save is read after the page was left through SaveAndQuit, so the value has gone from the
    // button to the model and on to look 0.
    const std::shared_ptr<TypedColor> saved = SavedCapColour(0);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->value, 2);
}

TEST_F(CustomizationPages, TheColourRowsStayAboveTheBackButton) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    OpenCapColours();
    const Engine::Rect back =
        Engine::RectTransformUtility::ScreenRect(*Engine::RectTransform::Of(Find("ColorsToItems").Get()));
    for (const char* row : {"Panel/Main", "Panel/Secondary"}) {
        const Engine::Rect box = Engine::RectTransformUtility::ScreenRect(*Engine::RectTransform::Of(Find(row).Get()));
        // Screen y grows upwards here, so y plus height is the button's top edge. With a button at
        // y 20 and height 60, a row must start above 80; merely touching at 80 fails.
        EXPECT_GT(box.y, back.y + back.height) << row;
    }
}

TEST_F(CustomizationPages, AChromaDisablesTheSecondRowAndReopeningTheColoursKeepsIt) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    OpenCapColours();
    const Engine::Ref<BaseColorSetter> chroma = FirstChroma();
    ASSERT_TRUE(chroma);
    chroma->OnButtonClicked();
    // The model keeps the chroma under its own ID, apart from the indexed colour, and that ID must
    // match the clicked button's.
    EXPECT_EQ(m_Avatar->Model()->GetChromaID(AccessoryType::Hat), chroma->GetCustoID());
    EXPECT_TRUE(SecondaryDisabled());

    // The front button has to be a free colour for this step. Clicking it must bring the chroma ID
    // back to 0, which is how the model shows that no chroma is worn, and must enable the second
    // row again.
    m_MainRow->Setters.front()->OnButtonClicked();
    EXPECT_EQ(m_Avatar->Model()->GetChromaID(AccessoryType::Hat), 0) << "a free colour replaces the chroma";
    EXPECT_FALSE(SecondaryDisabled());

    // The page clicks the palette entry of the worn colour when it opens: with a chroma worn that would take it off.
    FirstChroma()->OnButtonClicked();
    // The clicks above have set the flag, so it is cleared by hand. Whatever the last check finds
    // can then come only from SetColorButtons.
    m_Manager->CustomizationSetup->_isModified = false;
    m_Colors->SetColorButtons();
    EXPECT_EQ(m_Avatar->Model()->GetChromaID(AccessoryType::Hat), FirstChroma()->GetCustoID());
    EXPECT_TRUE(FirstChroma()->IsEquipped());
    EXPECT_FALSE(m_Manager->CustomizationSetup->IsModified());
}

TEST_F(CustomizationPages, OpeningTheColoursSelectsTheFirstPaletteEntryOfTheWornColour) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    OpenCapColours();
    // Worn with an index that does not match its colour, as an older look may hold it.
    const auto& palette = m_MainRow->ColorList->Items();
    ASSERT_GE(palette.size(), 4U);
    // The colour says index 0 but carries the colour of palette entry 3. Reopening must go by the
    // colour, so the value changes from 0 to 3 and button 3 is marked, without the look counting
    // as modified.
    m_Avatar->Model()->SetColor(AccessoryType::Hat, 0,
                                std::make_shared<TypedColor>(AccessoryType::Hat, 0, 0, palette[3]->Value()));
    m_Colors->SetColorButtons();
    const std::shared_ptr<TypedColor> worn = m_Avatar->Model()->GetColor(AccessoryType::Hat, 0);
    EXPECT_EQ(worn->value, 3);
    EXPECT_TRUE(m_MainRow->Setters[3]->IsEquipped());
    EXPECT_FALSE(m_Manager->CustomizationSetup->IsModified());

    // A colour that no entry shows selects nothing.
    const int before = m_Avatar->Model()->GetColor(AccessoryType::Hat, 0)->value;
    // Calls the selection directly with a colour that no palette entry is expected to hold; the
    // worn index must stay as it was.
    CustomizationColorsScreenApp::SelectColor(m_MainRow->GetGameObject(), Engine::Color{0.123f, 0.456f, 0.789f, 1.0f});
    EXPECT_EQ(m_Avatar->Model()->GetColor(AccessoryType::Hat, 0)->value, before);
}

TEST_F(CustomizationPages, RandomShowsADrawThatOnlyKeepRecords) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    AllowStandInBodyProps();
    // LookOf turns a model into text, so whole looks can be compared with one string comparison
    // before and after a draw.
    const std::string recorded = LookOf(*m_Avatar->Model());
    Tap("RandomLook");
    Wait(1.0);
    ASSERT_EQ(m_Screen->CurrentPageState, Page::Random);
    // The page's model counts as drawn once it differs from a freshly built one. The wait ends
    // after 5 seconds, so a draw that never arrives fails the test instead of hanging it.
    ASSERT_TRUE(WaitUntil([&] { return LookOf(*m_Random->RandomModel()) != LookOf(AvatarModel(m_Catalogue)); }, 5.0));
    const std::string first = LookOf(*m_Random->RandomModel());
    EXPECT_EQ(LookOf(*m_Avatar->Model()), recorded) << "a draw is only shown";

    Tap("RandomAgain");
    // The second draw is recognised by its difference from the first, which is why the first text
    // was stored before the tap.
    ASSERT_TRUE(WaitUntil([&] { return LookOf(*m_Random->RandomModel()) != first; }, 5.0));
    Tap("RandomCancel");
    Wait(1.0);
    EXPECT_EQ(m_Screen->CurrentPageState, Page::Categories);
    EXPECT_EQ(LookOf(*m_Avatar->Model()), recorded);
    EXPECT_FALSE(m_Manager->CustomizationSetup->IsModified());

    // The second visit starts from the transition itself rather than the button, and ends with
    // keeping the draw instead of cancelling it.
    Go(Page::Random, Move::CategoriesToRandom);
    Wait(1.0);
    Tap("RandomKeep");
    Wait(1.0);
    EXPECT_EQ(m_Screen->CurrentPageState, Page::Categories);
    // The page's model still holds the draw after the page is left, so it can serve as the
    // expected look.
    EXPECT_EQ(LookOf(*m_Avatar->Model()), LookOf(*m_Random->RandomModel()));
    EXPECT_TRUE(m_Manager->CustomizationSetup->IsModified());
}

TEST_F(CustomizationPages, KeepingADrawCountsAsAChangeEvenWhenTheLookIsTheSame) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    AllowStandInBodyProps();
    Go(Page::Random, Move::CategoriesToRandom);
    ASSERT_TRUE(WaitUntil([&] { return LookOf(*m_Random->RandomModel()) != LookOf(AvatarModel(m_Catalogue)); }, 5.0));
    Wait(1.0);
    // Overwriting the draw with the worn look makes Continue apply an identical one, so a modified
    // flag that came from comparing looks would stay false. The copy comes after the first draw
    // and a further second, so that a late draw does not replace it.
    m_Random->RandomModel()->CopyFrom(*m_Avatar->Model());
    m_Random->Continue();
    Wait(1.0);
    EXPECT_TRUE(m_Manager->CustomizationSetup->IsModified());
}

// One way of leaving the editor: whether look 0 was made for this edit, whether it is the only
// look, and whether discarding must delete it. The name becomes part of the test's name.
struct QuitCase {
    const char* name;
    bool isNew;
    bool onlyLook;
    bool deleted;
};

class QuitQuestion : public CustomizationPagesFixture, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(QuitQuestion, LeavingWithoutSavingDeletesOnlyALookMadeForTheEditWhenAnotherRemains) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    const QuitCase& each = GetParam();
    // Removes the looks with another ID, which leaves look 0 as the only one. remove_if merely
    // moves the kept entries forward; erase then shortens the list.
    if (each.onlyLook) {
        auto& looks = CurrentSave().saveAvatars.avatarsData;
        looks.erase(std::remove_if(looks.begin(), looks.end(), [](const auto& look) { return look->id != 0; }),
                    looks.end());
    }
    // The setup object carries the answer to whether look 0 is new, so replacing it switches the
    // case without creating a look.
    m_Manager->CustomizationSetup = std::make_shared<AvatarCustomizationSetup>(0, each.isNew);
    // Taken before the hat is changed. If the look survives, its saved hat must still be this one
    // and not HT_None.
    const std::int32_t hatBefore = m_Look->accessoryIDs[static_cast<std::size_t>(AccessoryType::Hat)];
    m_Avatar->SetCustomization(Id("HT_None"), true);
    Go(Page::ConfirmQuit, Move::CategoriesToConfirmQuit);
    Tap("QuitDiscard");
    const std::shared_ptr<AvatarSavedData> kept = m_Manager->GetASDForAvatarID(0);
    // A null result means that the look was deleted, and this must agree with the case in both
    // directions.
    EXPECT_EQ(kept == nullptr, each.deleted);
    if (kept) {
        EXPECT_EQ(kept->accessoryIDs[static_cast<std::size_t>(AccessoryType::Hat)], hatBefore)
            << "leaving without saving writes no change";
    }
}

// A new look goes when another remains, stays when it is the only one, and an existing look stays.
// The names must be unique and made of letters, digits or underscores, as GoogleTest requires of
// parameter names.
INSTANTIATE_TEST_SUITE_P(Cases, QuitQuestion,
                         ::testing::Values(QuitCase{"NewWithAnother", true, false, true},
                                           QuitCase{"NewAndOnly", true, true, false},
                                           QuitCase{"Existing", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CustomizationPages, SaveAndLeaveSavesWithoutAnyChangeAndStayingGoesBackToTheCategories) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    Go(Page::ConfirmQuit, Move::CategoriesToConfirmQuit);
    Tap("KeepEditing");
    Wait(1.0);
    EXPECT_EQ(m_Screen->CurrentPageState, Page::Categories);

    Go(Page::ConfirmQuit, Move::CategoriesToConfirmQuit);
    // Counted after the first visit to the question, so that only the second one is measured. The
    // check asks for more saves, not for an exact number.
    const int saves = Saves();
    Tap("SaveAndQuit");
    EXPECT_GT(Saves(), saves);
}

TEST_F(CustomizationPages, TheSaveControlWritesOnlyAChangedOrNewLookAndOtherwiseRaisesTheSaveEvent) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    const Engine::Ref<Event::GameEvent> saveEvent = Engine::DataAsset::CreateInstance<Event::GameEvent>();
    const auto listener = Engine::GameObject::Create("SaveListener")->AddComponent<Event::GameEventListener>();
    int raised = 0;
    listener->Responds.Subscribe(listener.Get(), [&raised] { ++raised; });
    // The listener has its response before it is tied to the event, so the counter is ready for
    // the first raise.
    listener->SetEvent(saveEvent.Get());
    m_Screen->SaveEvent = saveEvent;
    // The wait lets work that follows the call finish, so the save count and the event count are
    // read afterwards.
    const auto saveAndWait = [this] {
        m_Screen->SaveAndQuit();
        Wait(3.0);
    };

    // An existing look without a commit: nothing is written, the event tells the layout.
    int saves = Saves();
    saveAndWait();
    EXPECT_EQ(Saves(), saves);
    // The counter is never reset: it stays at 1 through the two cases below, which shows that a
    // save that writes does not raise the event.
    EXPECT_EQ(raised, 1);

    // A commit is written, and a change only previewed is dropped before the save.
    m_Avatar->SetCustomization(Id("GL_Round"), true);
    m_Avatar->SetCustomization(Id("HT_Crown"), false);
    m_Manager->CustomizationSetup->SetModified();
    saves = Saves();
    saveAndWait();
    EXPECT_GT(Saves(), saves);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(m_Look->accessoryIDs[static_cast<std::size_t>(AccessoryType::Glasses)], Id("GL_Round"));
    EXPECT_EQ(m_Look->accessoryIDs[static_cast<std::size_t>(AccessoryType::Hat)], Id("HT_Cap"));

    // A new look is saved even without a commit.
    m_Manager->CustomizationSetup = std::make_shared<AvatarCustomizationSetup>(0, true);
    saves = Saves();
    saveAndWait();
    EXPECT_GT(Saves(), saves);
    EXPECT_EQ(raised, 1);
}

// Opens the titles pop-up directly, without the editor's own button, and gives it the reward data
// from which its tabs take their names.
class TitlesPopUp : public CustomizationPagesFixture {
protected:
    // The base set-up comes first because it provides m_Screen. The edition scope here ends with
    // this method, so each test opens its own.
    void SetUp() override {
        CustomizationPagesFixture::SetUp();
        const Engine::EditionScope scope(Engine::Edition::ZR2025);
        // The reward manager is built before the pop-up is activated; the tests read mastery names
        // through its instance.
        Build("name: Rewards\nQuorvel.RewardManager: {Masteries: ZR2025/Progression/Masteries}\n");
        const Engine::Ref<Engine::Transform> object = m_Screen->GetTransform()->Find("QvTitleScreenCustomization");
        ASSERT_TRUE(object);
        object->GetGameObject()->SetActive(true);
        m_PopUp = object->GetGameObject()->GetComponent<TitlePopUpApp>();
        ASSERT_TRUE(m_PopUp);
    }

    // Collected afresh on each call, so the result follows what the pop-up lists at that moment.
    std::vector<Engine::Ref<TitleSubCategory>> Entries() const {
        return m_PopUp->m_TitleCategoryContainer->GetGameObject()->GetComponentsInChildren<TitleSubCategory>();
    }

    // Null means that the title is not in the list now shown, which the tests also use to prove
    // that a title belongs to another tab.
    Engine::Ref<CustomizationSetter> TitleButton(const char* name) const {
        for (const auto& button :
             m_PopUp->m_TitlesContainer->GetGameObject()->GetComponentsInChildren<CustomizationSetter>()) {
            if (button->CustoID() == Id(name)) {
                return button;
            }
        }
        return nullptr;
    }

    // Raises the button's click directly, so neither the entry's place on screen nor anything in
    // front of it matters.
    static void Click(const Engine::Ref<TitleSubCategory>& entry) {
        entry->GetGameObject()->GetComponent<Engine::Button>()->OnClick.Raise();
    }

    Engine::Ref<TitlePopUpApp> m_PopUp;
};

TEST_F(TitlesPopUp, OpensOnTheWornTitlesMasteryAndTheGeneralTitlesAreListedUnderTheOverallMastery) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    m_Avatar->SetCustomization(Id("TI_Crooner"), true);
    m_PopUp->Open();
    Step(2);

    const auto entries = Entries();
    ASSERT_GE(entries.size(), 3U);
    // The catalogue's first titles belong to the overall mastery: their entry comes first, named, with its level.
    const Engine::Ref<RewardManager> rewards = RewardManager::Instance();
    const Engine::Ref<TitleSubCategory> blank = entries.front();
    // The two fallbacks differ on purpose: a missing name becomes "?" here and cannot pass as the
    // mastery's name, while below it becomes an empty text and fails the check for a label.
    EXPECT_EQ(blank->GroupName().value_or("?"), rewards->Masteries->GetByID(0)->Localized());
    EXPECT_FALSE(blank->GroupName().value_or("").empty());
    EXPECT_TRUE(blank->levelText->GetGameObject()->ActiveSelf());
    for (const auto& entry : entries) {
        EXPECT_FALSE(entry->GroupName().value_or("").empty()) << "every tab has a label";
    }

    // The worn title's mastery is current and lists the worn title as worn.
    const std::string love = rewards->Masteries->GetByID(1)->Localized();
    ASSERT_TRUE(m_PopUp->CurrentSubCategory());
    EXPECT_EQ(m_PopUp->CurrentSubCategory()->GroupName().value_or(""), love);
    EXPECT_TRUE(m_PopUp->CurrentSubCategory()->GetTransform()->Find("Background")->GetGameObject()->ActiveSelf());
    const Engine::Ref<CustomizationSetter> crooner = TitleButton("TI_Crooner");
    ASSERT_TRUE(crooner);
    EXPECT_TRUE(crooner->IsEquipped());
    EXPECT_EQ(m_PopUp->titleName->GetText(), "Crooner");

    // The first entry lists its titles as usual, career titles among them.
    Click(blank);
    // The cast of buttons has changed with the tab: the worn title belongs to mastery 1 and must
    // not be listed under mastery 0.
    EXPECT_FALSE(TitleButton("TI_Crooner"));
    const Engine::Ref<CustomizationSetter> newcomer = TitleButton("TI_Newcomer");
    ASSERT_TRUE(newcomer);
    EXPECT_TRUE(TitleButton("TI_Headliner"));
    EXPECT_TRUE(TitleButton("TI_Legend"));
    EXPECT_FALSE(m_PopUp->CurrentSubCategory()->GetTransform()->Find("Background") == nullptr);

    // Choosing a title wears it and shows it as the worn one.
    ASSERT_TRUE(WaitUntil([&] { return newcomer->IsLoaded(); }, 5.0));
    newcomer->SetPersonalization();
    EXPECT_EQ(m_Avatar->Model()->TitleID(), Id("TI_Newcomer"));
    EXPECT_TRUE(newcomer->IsEquipped());
    EXPECT_EQ(m_PopUp->titleName->GetText(), "Newcomer");
    EXPECT_TRUE(m_Manager->CustomizationSetup->IsModified());
}

TEST_F(TitlesPopUp, ReopeningReusesTheEntriesAndWithoutATitleHidesTheWornLabel) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    m_Avatar->SetCustomization(Id("TI_Crooner"), true);
    m_PopUp->Open();
    Step(2);
    // Collects object addresses, so two results are equal only when the very same objects are
    // listed, in whatever order.
    const auto objects = [this] {
        std::set<const Engine::GameObject*> shown;
        for (const auto& entry : Entries()) {
            shown.insert(entry->GetGameObject());
        }
        return shown;
    };
    const auto first = objects();
    // Title ID 0 stands for wearing no title. It is set on the model directly, and reopening the
    // pop-up must then hide both the label and the name.
    m_Avatar->Model()->SetTitleID(0);
    m_PopUp->Open();
    Step(2);
    EXPECT_EQ(objects(), first) << "the pooled entries are reused";
    EXPECT_FALSE(m_PopUp->currentTitleLabel->ActiveSelf());
    EXPECT_FALSE(m_PopUp->titleName->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace Quorvel
