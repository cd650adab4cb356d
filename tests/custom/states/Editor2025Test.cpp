#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "app/debug/DC_Launcher.h"
#include "app/edition/GameManagerApp.h"
#include "app/game/GameAppState.h"
#include "app/save/DeviceId.h"
#include "app/states/customization/AvatarCustomizationLookState.h"
#include "app/states/customization/AvatarCustomizationState.h"
#include "app/toolkit/display/LocalizationWrapper.h"
#include "app/toolkit/rotation/ScreenUIRotatorObject.h"
#include "app/ui/BlackFader.h"
#include "avatar/catalogue/Accessory.h"
#include "avatar/catalogue/CustomizationAsset.h"
#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/catalogue/ICustoRewards.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/customization/parts/BaseColorSetter.h"
#include "avatar/customization/parts/ColorsContainer.h"
#include "avatar/customization/screens/AvatarCustomizationApp.h"
#include "avatar/customization/screens/AvatarDisplay.h"
#include "avatar/customization/screens/AvatarsScreen.h"
#include "avatar/customization/zr2025/AssetsContainer.h"
#include "avatar/customization/zr2025/CustomizationAssetsScreen.h"
#include "avatar/customization/zr2025/CustomizationSetter.h"
#include "avatar/manager/AvatarCustomizationSetup.h"
#include "avatar/manager/AvatarManagerBase.h"
#include "avatar/model/AvatarSavedData.h"
#include "avatar/model/zr2025/AvatarModel.h"
#include "avatar/view/PlayerAvatarView.h"
#include "engine/animation/controllers/Animator.h"
#include "engine/content/AssetReference.h"
#include "engine/core/reflection/Members.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "tests/custom/flow/FlowLog.h"
#include "tests/custom/states/Online2025Fixture.h"
#include "tests/support/engine/DrawnAlpha.h"
#include "tests/support/shell/AvatarOnScreen.h"
#include "tests/support/shell/ShellFixture.h"
#include "tests/support/standins/StandIns.h"
#include "tools/driver/Sight.h"

namespace QBGame {
namespace {

using Quorvel::AvatarManagerBase;
using Quorvel::AvatarSavedData;
using Quorvel::CustomizationSetter;

/// The 2025 look editor in the real app, signed in to the backend stand-in as the console's linked phone, and worked
/// by touch from the avatar tab.
class Editor2025Test : public Online2025Fixture {
protected:
    /// From the looks into the editor of a new look, ready for touches.
    void CreateLook() {
        OpenLooks();
        Tap("Create Avatar");
        ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomization));
        // Screen() can still be null just after the change of state, so it is tested before its
        // input flag is read.
        ASSERT_TRUE(WaitUntil([this] { return Screen() && Screen()->CanReleaseInput(); }, 10.0));
        Wait(0.5);
    }

    Quorvel::AvatarCustomizationApp* Screen() { return Editor().Screen(); }

    // Both steps assume success: the state pointer is dereferenced unchecked, and a cast to a
    // reference throws std::bad_cast when the state has another type.
    AvatarCustomizationLookState& Looks() {
        return dynamic_cast<AvatarCustomizationLookState&>(
            *Screens().GetState(AppKey(EAppState::AvatarCustomizationLooks, Edition())));
    }

    // The instance is dereferenced unchecked, so this needs a live 2025 manager. SwitchTo asks
    // Instance() itself, because there it can be null while the edition is still starting.
    AvatarManagerBase& Avatars() { return *AvatarManagerBase::Instance(); }

    /// No text on screen is a term without its translation.
    void ExpectEveryTermTranslated() {
        for (const std::string& label : Labels()) {
            EXPECT_FALSE(label.starts_with("#")) << label;
        }
    }

    /// Category, sub-category, then an unlocked item with colours that is not worn; its id.
    std::int32_t WearAnotherHat() {
        Tap("CategoryButtonAccessories");
        Wait(1.0);
        Tap("SubCategoryButtonHats");
        Wait(1.0);
        ExpectEveryTermTranslated();
        const Quorvel::AssetsContainer* grid = Screen()->AssetsScreen()->Container();
        // Items load after the grid opens, and their lock, colours and text are read below. An
        // empty grid passes this wait too, since std::all_of is true for no elements; the loop
        // then finds nothing and the failure is reported at its end.
        EXPECT_TRUE(WaitUntil(
            [grid] {
                return std::all_of(grid->Setters.begin(), grid->Setters.end(),
                                   [](const auto& setter) { return setter->IsLoaded(); });
            },
            5.0));
        for (const Engine::Ref<CustomizationSetter>& setter : grid->Setters) {
            if (!setter->IsEquipped() && !setter->IsLocked() && setter->HasColors() && setter->text) {
                // The id is taken before the tap, so what is returned does not depend on what the
                // tap does to the grid.
                const std::int32_t id = setter->CustoID();
                Tap("text:" + setter->text->GetText());
                Wait(0.5);
                return id;
            }
        }
        // ASSERT macros return without a value and cannot stand in a function that returns one.
        // The failure is recorded here and 0 is returned, which callers test before they go on.
        ADD_FAILURE() << "no other hat to wear";
        return 0;
    }

    // SwitchTo counts this line instead of looking for it once, because earlier sign-ins leave the
    // same text in the log.
    static constexpr const char* c_SignedIn = "Successful Playfab Login";

    /// Through the settings to the edition chooser, and that edition's Home once its avatars are photographed.
    void SwitchTo(Engine::Edition edition) {
        // The edition to leave is taken to be the other one. SwitchTo(ZR2024) asks the 2025
        // instance for the chooser, so the argument must be the edition that is not running.
        const Engine::Edition from =
            edition == Engine::Edition::ZR2024 ? Engine::Edition::ZR2025 : Engine::Edition::ZR2024;
        GameAppState::ActiveInstance(from)->ChangeAppVersion();
        const std::string button = edition == Engine::Edition::ZR2025 ? "ZR2025Button" : "ZR2024Button";
        ASSERT_TRUE(WaitFor(button));
        ASSERT_TRUE(WaitUntil([] { return !BlackFader::IsFading(); }, 2.0));
        // Counted before the tap: with one sign-in already logged, the wait below ends only when a
        // second one appears.
        const int signIns = CountLogged(c_SignedIn);
        Tap(button);
        ASSERT_TRUE(WaitUntil([edition] { return GameAppState::ActiveSubFsm(edition) != nullptr; }, 3.0));
        // As a player would, the line is left only once it has signed in.
        ASSERT_TRUE(WaitUntilReal([this, signIns] { return CountLogged(c_SignedIn) > signIns; }, 20.0));
        if (edition == Engine::Edition::ZR2025) {
            ASSERT_TRUE(WaitUntilReal([] { return GameManagerApp::IsOnlineMode(Engine::Edition::ZR2025); }, 20.0));
            // On failure the labels then on screen are gathered into the message, which tells what
            // the app showed instead of its Home.
            if (!WaitUntilReal([this] { return IsShown("BM_AvatarButton"); }, 30.0)) {
                std::string labels;
                for (const std::string& label : Labels()) {
                    labels += label + " | ";
                }
                FAIL() << "no Home after the return to 2025: " << labels;
            }
        }
        Wait(3.0);
        if (IsShown("PopUpText")) {
            Tap("CancelButton");
            Wait(1.0);
        }
        Wait(3.0);
        if (edition == Engine::Edition::ZR2025) {
            ASSERT_TRUE(WaitUntil(
                [] {
                    const AvatarManagerBase* manager = AvatarManagerBase::Instance();
                    // Both conditions are needed: the queue may already be empty while its last
                    // picture is still being taken.
                    return manager != nullptr && manager->QueuedScreenshots() == 0 && !manager->IsTakingScreenshot();
                },
                10.0));
            Wait(3.0);
        }
    }

    std::shared_ptr<AvatarSavedData> LookWith(std::int32_t hat) {
        // The first look in list order that wears the item is returned, or null when none does, so
        // callers can use the result as a yes or no.
        for (const std::shared_ptr<AvatarSavedData>& look : Avatars().AvatarSavedDatas()) {
            if (std::find(look->accessoryIDs.begin(), look->accessoryIDs.end(), hat) != look->accessoryIDs.end()) {
                return look;
            }
        }
        return nullptr;
    }
};

TEST_F(Editor2025Test, ANewLookIsEditedByTouchSavedToTheBackendAndThereAfterARestart) {
    // The size is copied now because the list grows with the save: with one look before, two are
    // expected after it.
    const std::size_t before = Avatars().AvatarSavedDatas().size();
    CreateLook();
    ASSERT_TRUE(Editor().Controller()) << "the editor holds the customisation slot's avatar";
    EXPECT_FALSE(IsShown("DebugAvatarBtn")) << "the developer control is hidden in the shipped app";
    const std::int32_t hat = WearAnotherHat();
    ASSERT_NE(hat, 0);
    // This flag is what the save question depends on later in the test, when the header's back
    // button is tapped.
    EXPECT_TRUE(Avatars().CustomizationSetup->IsModified());

    // Its colours, and one that it does not wear yet.
    Tap("OpenColours");
    Wait(1.0);
    ASSERT_EQ(Screen()->CurrentPageState, Quorvel::AvatarCustomizationState::ColorsAndChromas);
    ExpectEveryTermTranslated();
    // Reads the model anew on each call. A hat without a stored colour gives -1, so a first pick
    // still counts as a change.
    const auto colour = [this] {
        const auto worn = Editor().Controller()->Model()->GetColor(Quorvel::AccessoryType::Hat, 0);
        return worn ? worn->value : -1;
    };
    const int wornBefore = colour();
    const Engine::Ref<Quorvel::ColorsContainer> row = Get<Quorvel::ColorsContainer>("ColorsAndChromas");
    // A swatch already worn would leave the colour as it was and fail the comparison below, and
    // chromas are passed over in favour of a plain colour.
    const auto other = std::find_if(row->Setters.begin(), row->Setters.end(),
                                    [](const auto& setter) { return !setter->IsEquipped() && !setter->IsChroma(); });
    ASSERT_NE(other, row->Setters.end());
    // The row's buttons share one name.
    (*other)->GetGameObject()->SetName("PickedColour");
    Tap("PickedColour");
    Wait(0.5);
    const int chosen = colour();
    EXPECT_NE(chosen, wornBefore);
    Tap("ColorsToItems");
    Wait(1.0);
    EXPECT_EQ(Screen()->CurrentPageState, Quorvel::AvatarCustomizationState::Assets);

    Tap("Header/Back");
    Wait(0.5);
    ASSERT_TRUE(IsShown("PopUpText")) << "leaving with a change asks whether to save";
    Tap("ValidateButton");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationLooks));
    Wait(0.5);
    ASSERT_EQ(Avatars().AvatarSavedDatas().size(), before + 1);
    const std::shared_ptr<AvatarSavedData> saved = LookWith(hat);
    ASSERT_TRUE(saved);
    // Entries may be null, so each is tested before its type is read. Sub-colour 0 is the same
    // slot that the colour lambda reads from the model.
    const auto savedColour = std::find_if(saved->colors.begin(), saved->colors.end(), [](const auto& entry) {
        return entry && entry->type == Quorvel::AccessoryType::Hat && entry->subColorIndex == 0;
    });
    ASSERT_NE(savedColour, saved->colors.end());
    EXPECT_EQ((*savedColour)->value, chosen) << "the colour is saved with the look";

    // The list in the app changes first and the write to the backend takes its own time, so the
    // stored text is polled until the hat's id appears in it.
    ASSERT_TRUE(WaitUntilReal(
        [&] {
            const std::string stored = standIns.Command("backend get 2025 saveavatars");
            return stored.find(std::to_string(hat)) != std::string::npos;
        },
        20.0))
        << "the backend holds the look with its new hat";

    // The look is searched for in the manager of the restarted app, so finding it proves that it
    // was loaded again and not just kept in memory.
    Restart();
    StartOnline();
    EXPECT_TRUE(LookWith(hat)) << "the look is there after a restart";
}

TEST_F(Editor2025Test, LeavingByTheBottomBarAndComingBackStillShowsTheAvatar) {
    OpenLooks();
    Tap("Create Avatar");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomization));
    Wait(1.0);
    Tap("BM_StatsButton");
    Wait(0.5);
    Tap("ValidateButton");
    ASSERT_TRUE(WaitForScreen(EAppState::Stats));
    Wait(0.5);
    EXPECT_FALSE(Editor().Controller()) << "the visit's avatar went with its guide";

    // Back onto the editor, whose layout the bottom bar kept.
    PressKey(Engine::KeyCode::Escape);
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomization));
    Wait(0.5);
    ASSERT_TRUE(Editor().Controller()) << "the kept layout gets its avatar again";
    // The controller must be the very object in the manager's slot, not merely some controller.
    EXPECT_EQ(Editor().Controller(), Avatars().GetPlayerAvatarController(AvatarManagerBase::c_CustomizationSlot));
    EXPECT_TRUE(Editor().AvatarGuide());
    EXPECT_TRUE(Screen()->CanReleaseInput());
}

// The help tab left the editor on its grid of hats, and the body of the editor's avatar went with the visit's
// guide. Back in the editor, a finger lands on a hat while the kept layout fades in, as the avatar comes back.
TEST_F(Editor2025Test, AnItemTappedAsTheKeptEditorsAvatarComesBackIsLetPass) {
    CreateLook();
    Tap("CategoryButtonAccessories");
    Wait(1.0);
    Tap("SubCategoryButtonHats");
    Wait(1.0);
    // This plain pointer is used again after the editor has been left and reopened. That works
    // only because the bottom bar keeps the layout, and the grid with it.
    const Quorvel::AssetsContainer* grid = Screen()->AssetsScreen()->Container();
    ASSERT_TRUE(WaitUntil(
        [grid] {
            // The test for an empty grid matters here, because back() is called on the list later.
            return !grid->Setters.empty() && std::all_of(grid->Setters.begin(), grid->Setters.end(),
                                                         [](const auto& setter) { return setter->IsLoaded(); });
        },
        5.0));
    Tap("BM_HelpButton");
    Wait(0.5);
    // Leaving without saving draws no picture of the look, so no other body is made meanwhile.
    Tap("CancelButton");
    ASSERT_TRUE(WaitForScreen(EAppState::Tutorial));
    Wait(0.5);

    PressKey(Engine::KeyCode::Escape);
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomization));
    const Engine::Ref<CustomizationSetter> hat = grid->Setters.back();
    ASSERT_TRUE(hat->text);
    // Nothing is asserted about this early touch itself. The checks that follow show that the
    // editor still takes its avatar back and that the same item can be worn afterwards.
    TapAt(PointOf("text:" + hat->text->GetText()));

    ASSERT_TRUE(WaitUntil([this] { return Editor().Controller() != nullptr; }, 3.0));
    ASSERT_TRUE(WaitUntil([this] { return Screen()->CanReleaseInput(); }, 10.0));
    Wait(0.5);
    // The screen keeps its own reference to the controller. It must match the editor's, or a later
    // tap would dress an avatar that is no longer the one shown.
    ASSERT_EQ(Screen()->GetPlayerAvatarController(), Editor().Controller());
    ASSERT_TRUE(Editor().Controller()->View());
    Tap("text:" + hat->text->GetText());
    Wait(0.5);
    EXPECT_TRUE(hat->IsEquipped()) << "the avatar that came back wears what is tapped";
}

TEST_F(Editor2025Test, TheEditorHasItsAvatarFromTheFrameItOpens) {
    OpenLooks();
    Tap("Create Avatar");
    ASSERT_TRUE(WaitUntil([this] { return TopScreen() == EAppState::AvatarCustomization; }, 3.0));
    // The layout's set-up hands the avatar over as it loads the layout, before the screen fades in.
    EXPECT_TRUE(Editor().Controller()) << "the editor holds the customisation slot's avatar";
    // This guards the check above: at full alpha the fade would be over, and finding the avatar
    // would say nothing about the opening frames.
    EXPECT_LT(Testing::DrawnAlpha("QvAvatarCustomization"), 1.0f) << "the screen is still fading in";
}

// Reached with no player's avatar in the customisation slot, the editor leaves its titles alone.
TEST_F(Editor2025Test, WithoutAPlayersAvatarTheEditorLooksUpNoTitles) {
    ASSERT_FALSE(Avatars().GetPlayerAvatarController(AvatarManagerBase::c_CustomizationSlot));
    // The state is set directly, since the way through the looks would put an avatar into the
    // slot.
    Screens().SetState(AppKey(EAppState::AvatarCustomization, Edition()));
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomization));
    Wait(1.0);
    EXPECT_FALSE(Editor().Controller());
    EXPECT_EQ(Editor().TitlePopUp(), nullptr);
    EXPECT_EQ(Editor().TitleButton(), nullptr);
}

TEST_F(Editor2025Test, TheDoneQuestionDimsThePreviewToo) {
    CreateLook();
    ASSERT_TRUE(IsShown("AvatarView/Picture"));
    Tap("QuitEditor");
    Wait(1.0);
    ASSERT_TRUE(IsShown("KeepEditing"));
    EXPECT_FALSE(IsShown("AvatarView/Picture")) << "the question's dimming covers the avatar's preview";
    // The picture could be hidden for some other reason, so the cause has to name the scrim.
    EXPECT_NE(WhyHidden("AvatarView/Picture").find("Scrim"), std::string::npos) << WhyHidden("AvatarView/Picture");
}

TEST_F(Editor2025Test, NoColourSwatchIsLeftAloneOnARow) {
    CreateLook();
    // Seven hair colours.
    Tap("CategoryButtonPilosity");
    Wait(1.0);
    Tap("SubCategoryButtonHairs");
    Wait(1.0);
    Tap("OpenColours");
    Wait(1.0);
    const Engine::Ref<Quorvel::ColorsContainer> row = Get<Quorvel::ColorsContainer>("ColorsAndChromas");
    // Swatches are grouped by the height of one corner, rounded so that 99.8 and 100.2 fall on the
    // same line. The map sorts by that height, so the lowest line comes first: a lone seventh
    // swatch below a line of six would read "1 6 ".
    std::map<int, int> perLine;
    for (const auto& setter : row->Setters) {
        const auto corners = Engine::RectTransform::Of(setter->GetGameObject())->WorldCorners();
        ++perLine[static_cast<int>(std::round(corners[0].y))];
    }
    ASSERT_EQ(row->Setters.size(), 7u);
    std::string lines;
    for (const auto& [y, count] : perLine) {
        lines += std::to_string(count) + " ";
    }
    EXPECT_EQ(lines, "3 4 ") << "lines from the bottom";
}

TEST_F(Editor2025Test, AReloadWithANewSaveNumberInMidEditLeavesWithoutSavingAndDeletesNoSavedLook) {
    // The ids are copied out before the edit, because the reload may replace or change the looks
    // themselves.
    const std::vector<std::shared_ptr<AvatarSavedData>> saved = Avatars().AvatarSavedDatas();
    std::vector<std::int32_t> ids;
    for (const auto& look : saved) {
        ids.push_back(look->id);
    }
    CreateLook();
    const std::int32_t hat = WearAnotherHat();
    ASSERT_NE(hat, 0);

    // Another device writes the save, and the app reads it when it is in front again.
    ExpectError(LocalizationWrapper::GetLocalizedText("NoPlayfabSave"));
    standIns.Command("backend bump 2025");
    Engine::FrameLoop::SendFocus(false);
    Engine::FrameLoop::SendFocus(true);
    ASSERT_TRUE(WaitUntilReal([this] { return TopScreen() == EAppState::AvatarCustomizationLooks; }, 20.0));
    Wait(0.5);
    ASSERT_TRUE(IsShown("ErrorPopUp/PopUpText")) << "the error pop-up says so";
    EXPECT_EQ(Label("PopUpText"), LocalizationWrapper::GetLocalizedText("NoPlayfabSave") + "\n");
    Wait(0.5);
    Tap("CloseButton");
    Wait(0.5);
    EXPECT_FALSE(IsShown("PopUpText")) << Label("PopUpText");

    // The new look itself reached the backend with the editor's first write, so only the hat is lost.
    std::vector<std::int32_t> after;
    for (const auto& look : Avatars().AvatarSavedDatas()) {
        after.push_back(look->id);
    }
    ASSERT_GE(after.size(), ids.size());
    // The new look may follow the older ones, so the list is cut to its old length: ids 5 and 8
    // before and 5, 8 and 9 after compare as equal. The size check comes first, because resize
    // would otherwise pad a shorter list with zeros.
    after.resize(ids.size());
    EXPECT_EQ(after, ids) << "every look saved before the edit stays";
    EXPECT_FALSE(LookWith(hat));
    // The hat must be absent from the backend as well, or a later load would bring the dropped
    // edit back.
    EXPECT_EQ(standIns.Command("backend get 2025 saveavatars").find(std::to_string(hat)), std::string::npos);
}

// The save question of a tab was answered, and the editor is on its way to the tab when a reload with another
// device's save number arrives: the tab's screen opens alone, and nothing takes the editor back as well.
TEST_F(Editor2025Test, AReloadWhileTheAnsweredTabLeavesOpensTheTabAlone) {
    CreateLook();
    ASSERT_NE(WearAnotherHat(), 0);
    Tap("BM_StatsButton");
    Wait(0.5);
    ASSERT_TRUE(IsShown("PopUpText"));
    // The count is taken before the answer, so that the write started by the answer can be told
    // from earlier ones.
    const int writes = CountLogged("UpdateUserData Success");
    Tap("ValidateButton");
    ASSERT_TRUE(WaitUntil([this] { return Editor().SavePopupValidated(); }, 1.0)) << "the tab is routed again";

    ASSERT_TRUE(ReloadAfterTheWrite(writes, [this] { standIns.Command("backend bump 2025"); }));
    // The case depends on timing. If the editor had already gone, the reload would not overlap its
    // leaving and the checks below would pass without testing anything.
    ASSERT_EQ(TopScreen(), EAppState::AvatarCustomization) << "the reload came while the editor was leaving";

    ASSERT_TRUE(WaitForScreen(EAppState::Stats));
    // The extra time lets a second, unwanted change of screen show itself before the stack is
    // counted.
    Wait(1.5);
    EXPECT_EQ(TopScreen(), EAppState::Stats);
    EXPECT_EQ(Screens().StateStackCount(), 1) << "the tab's screen stands alone";
    EXPECT_FALSE(IsShown("PopUpText")) << Label("PopUpText");
}

TEST_F(Editor2025Test, ALockedItemShowsWhatUnlocksItUntilTheBackendsProgressUnlocksIt) {
    CreateLook();
    Tap("CategoryButtonAccessories");
    Wait(1.0);
    Tap("SubCategoryButtonHats");
    Wait(1.5);
    // Looks through the current grid on each call and gives null when nothing is locked, so it
    // serves both to find the hat and to show later that it is unlocked.
    const auto lockedHat = [this]() -> Engine::Ref<CustomizationSetter> {
        for (const Engine::Ref<CustomizationSetter>& setter : Screen()->AssetsScreen()->Container()->Setters) {
            if (setter->IsLocked()) {
                return setter;
            }
        }
        return nullptr;
    };
    const Engine::Ref<CustomizationSetter> locked = lockedHat();
    ASSERT_TRUE(locked) << "the catalogue has a hat that a mastery unlocks";
    // The id and name are copied because the editor is left and opened again before they are last
    // used.
    const std::int32_t hat = locked->CustoID();
    const std::string name = locked->text->GetText();
    const std::optional<Quorvel::ICustoRewards::MasteryGrant> grant =
        Quorvel::ICustoRewards::Instance()->TryGetMasteryForCusto(hat);
    ASSERT_TRUE(grant);

    Tap("text:" + name);
    Wait(0.5);
    ASSERT_TRUE(IsShown("Tooltip"));
    ExpectEveryTermTranslated();
    EXPECT_FALSE(Label("Tooltip/Message").empty());
    EXPECT_TRUE(IsShown("Tooltip/Progress")) << "the mastery's progress shows";
    EXPECT_NE(Screen()->AssetsScreen()->Container()->EquippedSetter->CustoID(), hat) << "a locked item is not worn";

    // The console raises the mastery; the app reads it when it is in front again, which leaves the edit.
    ExpectError(LocalizationWrapper::GetLocalizedText("NoPlayfabSave"));
    // The mastery id comes from the grant of the hat just found, so the test does not depend on
    // which locked hat the catalogue lists first.
    standIns.Command("backend set 2025 savesharedreadable '{\"masteries_data\": [{\"id\": " +
                     std::to_string(grant->masteryId) + ", \"level\": 30, \"progress\": 1000000}]}'");
    standIns.Command("backend bump 2025");
    Engine::FrameLoop::SendFocus(false);
    Engine::FrameLoop::SendFocus(true);
    ASSERT_TRUE(WaitUntilReal([this] { return TopScreen() == EAppState::AvatarCustomizationLooks; }, 20.0));
    ASSERT_TRUE(WaitFor("CloseButton"));
    Wait(0.5);
    Tap("CloseButton");
    Wait(0.5);

    // The reopened grid offers the hat, and a tap wears it.
    Tap("Create Avatar");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomization));
    ASSERT_TRUE(WaitUntil([this] { return Screen()->CanReleaseInput(); }, 10.0));
    Wait(0.5);
    Tap("CategoryButtonAccessories");
    Wait(1.0);
    Tap("SubCategoryButtonHats");
    Wait(1.5);
    // This asks that no hat at all is locked, so it holds only while the raised mastery covers
    // every locked hat in the grid.
    EXPECT_FALSE(lockedHat()) << "the mastery's progress unlocks the hat";
    Tap("text:" + name);
    Wait(0.5);
    EXPECT_EQ(Screen()->AssetsScreen()->Container()->EquippedSetter->CustoID(), hat);
}

TEST_F(Editor2025Test, TheDeveloperControlLeadsToThe2024EditorWhoseSaveQuestionGuardsLeaving) {
    // The developer setting that shows the control.
    ASSERT_TRUE(
        Engine::CallMethod(*DC_Launcher::Inst(Edition()), "m_StartState", Engine::Boxed::Of(EStartState::Game)));
    const std::size_t before = Avatars().AvatarSavedDatas().size();
    CreateLook();
    ASSERT_TRUE(IsShown("DebugAvatarBtn"));
    Tap("DebugAvatarBtn");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationDebug));
    Wait(1.0);
    // This edition has no 2024 avatars: the screen says so and offers no page of the editor.
    EXPECT_EQ(Label("Unavailable/Message"),
              LocalizationWrapper::GetLocalizedText("AvatarCustomization/DebugUnavailable"));
    EXPECT_FALSE(IsShown("Categories/NameRow"));
    ExpectEveryTermTranslated();

    // The look made for this visit is unsaved, so back asks; declining drops that look and leaves.
    Tap("Header/Back");
    Wait(0.5);
    ASSERT_TRUE(IsShown("PopUpText"));
    EXPECT_EQ(TopScreen(), EAppState::AvatarCustomizationDebug);
    Tap("CancelButton");
    // The wait is for leaving the debug screen, whatever comes next; which screen that is gets its
    // own check after a pause.
    ASSERT_TRUE(WaitUntil([this] { return TopScreen() != EAppState::AvatarCustomizationDebug; }, 3.0));
    Wait(1.0);
    ASSERT_EQ(TopScreen(), EAppState::AvatarCustomization) << "back leads to the editor that the control left";
    ASSERT_TRUE(WaitUntil([this] { return Screen()->CanReleaseInput(); }, 10.0));
    Tap("Header/Back");
    Wait(0.5);
    // The new look was already declined on the debug screen, so the question may not come a second
    // time. The test accepts both ways and judges by the number of looks.
    if (IsShown("PopUpText")) {
        Tap("CancelButton");
    }
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationLooks));
    Wait(0.5);
    EXPECT_EQ(Avatars().AvatarSavedDatas().size(), before) << "only the new look is gone";
}

// The stand-in's seeded save holds a look; the editor builds it as a skinned, animated body and draws it into its
// picture, where a drag turns it, the spin goes on after the finger lifts and the body then turns back.
TEST_F(Editor2025Test, TheBackendsLookIsDrawnInTheEditorAndADragTurnsIt) {
    OpenLooks();
    ASSERT_FALSE(Avatars().AvatarSavedDatas().empty());
    const std::shared_ptr<AvatarSavedData> saved = Avatars().AvatarSavedDatas().front();
    constexpr std::int32_t c_SeededSkin = 1043603078;  // the first accessory id of the seeded look
    ASSERT_EQ(saved->accessoryIDs[0], c_SeededSkin) << "the look came from the backend's save";
    const auto& looks = dynamic_cast<AvatarCustomizationLookState&>(
        *Screens().GetState(AppKey(EAppState::AvatarCustomizationLooks, Edition())));
    Tap(looks.AvatarsScreen()->AvatarDisplays().front()->GetGameObject()->Name());
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomization));
    // The controller can be there before its view, and the view is what the rest of the test
    // examines.
    ASSERT_TRUE(WaitUntil([this] { return Editor().Controller() && Editor().Controller()->View(); }, 10.0));
    Wait(1.0);
    const Engine::Ref<Quorvel::PlayerAvatarView> view = Editor().Controller()->View();
    // Writing the model back into saved form lets the two id lists be compared directly, order
    // included.
    AvatarSavedData shown;
    Editor().Controller()->Model()->SaveToASD(shown);
    EXPECT_EQ(shown.accessoryIDs, saved->accessoryIDs);

    // Skinned and animated: the head follows a skeleton whose bones move by themselves.
    const Engine::Ref<Engine::SkinnedMeshRenderer> head = view->HeadRenderer;
    ASSERT_TRUE(head);
    // An empty list of bones would leave the movement check with nothing to watch.
    ASSERT_FALSE(head->Bones().empty());
    ASSERT_TRUE(view->GetGameObject()->GetComponent<Engine::Animator>()->Controller());
    Testing::ExpectTheSkeletonMovesByItself(head->Bones());

    ASSERT_TRUE(view->GetGameObject()->GetComponent<QBGame::ScreenUIRotatorObject>());
    Testing::ExpectADragTurnsTheAvatar(*view->GetTransform(), "AvatarView/Picture",
                                       "ZR2025/UI/Menu/Customization/AvatarView");
}

TEST_F(Editor2025Test, ANewItemIsBadgedOnItsCategorySubCategoryAndButtonAndItemsShowTheirNames) {
    // The console marks the fedora new; the app reads the save when it is in front again.
    const std::int32_t fedora = Quorvel::CustomizationAssetsDatabase::GetIdForName("HT_Fedora");
    standIns.Command("backend set 2025 savesharedreadable '{\"new_personalizations\": [" + std::to_string(fedora) +
                     "]}'");
    standIns.Command("backend bump 2025");
    // Earlier loads have logged the same line, so the test waits for the count to rise above this
    // value before it opens the editor.
    const int loads = CountLogged("RetrieveUserData Success");
    Engine::FrameLoop::SendFocus(false);
    Engine::FrameLoop::SendFocus(true);
    ASSERT_TRUE(WaitUntilReal([&] { return CountLogged("RetrieveUserData Success") > loads; }, 20.0));
    Wait(1.0);
    if (IsShown("PopUpText")) {
        Tap("CancelButton");
        Wait(0.5);
    }

    CreateLook();
    Reveal("CategoryButtonAccessories/New");
    EXPECT_TRUE(IsShown("CategoryButtonAccessories/New")) << WhyHidden("CategoryButtonAccessories/New");
    Tap("CategoryButtonAccessories");
    Wait(1.0);
    EXPECT_TRUE(IsShown("SubCategoryButtonHats/New"));
    // The glasses belong to the same category, so this shows that the badge marks the sub-category
    // with the new item and not its neighbours.
    EXPECT_FALSE(IsShown("SubCategoryButtonGlasses/New"));
    Tap("SubCategoryButtonHats");
    Wait(1.5);
    ExpectEveryTermTranslated();

    const Quorvel::AssetsContainer* grid = Screen()->AssetsScreen()->Container();
    ASSERT_TRUE(WaitUntil(
        [grid] {
            return std::all_of(grid->Setters.begin(), grid->Setters.end(),
                               [](const auto& setter) { return setter->IsLoaded(); });
        },
        5.0));
    for (const Engine::Ref<CustomizationSetter>& setter : grid->Setters) {
        // The badge's object is present on each item and is shown by its alpha: 1 for the fedora,
        // 0 for the others. Whether the object is active would not tell them apart.
        const float badge =
            setter->GetTransform()->Find("New")->GetGameObject()->GetComponent<Engine::CanvasGroup>()->Alpha();
        EXPECT_EQ(badge, setter->CustoID() == fedora ? 1.0f : 0.0f) << setter->text->GetText();
        EXPECT_FALSE(setter->text->GetText().starts_with("HT_")) << "an item shows its name, not its key";
    }
    EXPECT_TRUE(IsShown("text:Fedora"));
    EXPECT_TRUE(IsShown("text:Top hat"));
}

TEST_F(Editor2025Test, OnlyTheItemUnderSelectionShowsTheSelectionBorder) {
    CreateLook();
    Tap("CategoryButtonAccessories");
    Wait(1.0);
    Tap("SubCategoryButtonHats");
    Wait(1.5);
    const Quorvel::AssetsContainer* grid = Screen()->AssetsScreen()->Container();
    // Gathers the names afresh on each call, in grid order. Comparing the whole list catches a
    // missing border and a leftover one alike: after the tap on the top hat, a list of Fedora and
    // Top hat fails.
    const auto bordered = [grid] {
        std::vector<std::string> names;
        for (const Engine::Ref<CustomizationSetter>& setter : grid->Setters) {
            if (setter->border && setter->border->ActiveInHierarchy()) {
                names.push_back(setter->text->GetText());
            }
        }
        return names;
    };
    // The loop variable is a std::string made from each literal, since "text:" cannot be joined to
    // a plain character pointer with a plus.
    for (const std::string name : {"Fedora", "Top hat", "Cap"}) {
        Tap("text:" + name);
        Wait(0.5);
        EXPECT_EQ(bordered(), std::vector<std::string>{name});
        EXPECT_TRUE(IsShown("text:" + name));
    }
}

TEST_F(Editor2025Test, AnItemThatClashesWithTheWornHairNamesTheClashAndIsNotWorn) {
    // A look with curls, made and saved by touch, then opened again from the looks.
    const std::int32_t curls = Quorvel::CustomizationAssetsDatabase::GetIdForName("HA_Curls");
    const std::int32_t cap = Quorvel::CustomizationAssetsDatabase::GetIdForName("HT_Cap");
    CreateLook();
    Tap("CategoryButtonPilosity");
    Wait(1.0);
    Tap("SubCategoryButtonHairs");
    Wait(1.5);
    Tap("text:Curls");
    Wait(0.5);
    Tap("Header/Back");
    Wait(0.5);
    ASSERT_TRUE(IsShown("PopUpText"));
    Tap("ValidateButton");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationLooks));
    Wait(0.5);
    const auto& displays = Looks().AvatarsScreen()->AvatarDisplays();
    // The card is found by the items in its saved data, so its place among the looks does not
    // matter.
    const auto curly = std::find_if(displays.begin(), displays.end(), [curls](const auto& display) {
        const auto& ids = display->SavedData->accessoryIDs;
        return std::find(ids.begin(), ids.end(), curls) != ids.end();
    });
    ASSERT_NE(curly, displays.end()) << "the look with curls is listed";
    // The looks' cards share one name.
    (*curly)->GetGameObject()->SetName("CurlyLook");
    Tap("CurlyLook");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomization));
    ASSERT_TRUE(WaitUntil([this] { return Screen() && Screen()->CanReleaseInput(); }, 10.0));
    Wait(0.5);

    Tap("CategoryButtonAccessories");
    Wait(1.0);
    Tap("SubCategoryButtonHats");
    Wait(1.5);
    Tap("text:Cap");
    Wait(0.5);
    ASSERT_TRUE(IsShown("Tooltip"));
    EXPECT_EQ(Label("Tooltip/Message"), "Cannot be worn with: Hair");
    EXPECT_TRUE(IsShown("Tooltip/Incompatible"));
    EXPECT_NE(Screen()->AssetsScreen()->Container()->EquippedSetter->CustoID(), cap) << "the cap is not worn";
    // The tapped cap has the selection's outline, and the worn mark stays on the worn hat alone.
    Wait(0.5);
    const Quorvel::AssetsContainer* grid = Screen()->AssetsScreen()->Container();
    for (const Engine::Ref<CustomizationSetter>& setter : grid->Setters) {
        const Engine::Ref<Engine::Transform> worn = setter->GetTransform()->Find("Worn");
        ASSERT_TRUE(worn);
        // The comparison works in both directions: the worn hat must show its mark, and each other
        // hat, the tapped cap included, must not.
        EXPECT_EQ(Testing::Sight::IsShown(*worn->GetGameObject()), setter == grid->EquippedSetter)
            << setter->text->GetText();
    }
}

TEST_F(Editor2025Test, WhatTheKeptEditorLoadedGoesWithASwitchOfEdition) {
    // Left by a bottom-bar tab, the editor stays loaded with its grid's items and icons; a switch of edition takes
    // the editor, and must take what it loaded too.
    const auto hairItems = [] {
        int count = 0;
        for (const Engine::Ref<Engine::Object>& object : Engine::ObjectStore::All()) {
            const bool item = object.As<Quorvel::AccessoryVariable>() || object.As<Engine::Sprite>();
            count += item && object->Name().starts_with("HA_") ? 1 : 0;
        }
        return count;
    };
    // One round trip comes before the baseline, so both measurements are taken just after a return
    // to 2025. Whatever the switches themselves leave loaded is then in both counts and cancels
    // out.
    SwitchTo(Engine::Edition::ZR2024);
    SwitchTo(Engine::Edition::ZR2025);
    const std::size_t open = Engine::AssetOperation::OpenCount();
    const int before = hairItems();
    CreateLook();
    Tap("CategoryButtonPilosity");
    Wait(1.0);
    Tap("SubCategoryButtonHairs");
    Wait(2.0);
    // Without this the equality at the end would also hold for a grid that never loaded its items:
    // from a count of 2, at least 8 are needed here.
    ASSERT_GT(hairItems(), before + 5) << "the grid shows the hairs";
    Tap("BM_HomeButton");
    Wait(3.0);
    if (IsShown("PopUpText")) {
        Tap("CancelButton");
        Wait(1.0);
    }

    SwitchTo(Engine::Edition::ZR2024);
    SwitchTo(Engine::Edition::ZR2025);
    // Open asset operations and named objects are compared separately, since a handle can stay
    // open without a hair item being left, and the other way round.
    EXPECT_EQ(Engine::AssetOperation::OpenCount(), open);
    EXPECT_EQ(hairItems(), before);
}

}  // namespace
}  // namespace QBGame
