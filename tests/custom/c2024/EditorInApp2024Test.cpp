#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/debug/DC_Launcher.h"
#include "app/edition/GameManagerApp.h"
#include "app/save/DeviceId.h"
#include "app/states/customization/zr2024/AvatarCustomizationState.h"
#include "app/toolkit/display/LocalizationWrapper.h"
#include "app/toolkit/rotation/ScreenUIRotatorObject.h"
#include "avatar/customization/zr2024/AvatarCustomization.h"
#include "avatar/customization/zr2024/CustomizationRandomState.h"
#include "avatar/customization/zr2024/PersonalizationSetter.h"
#include "avatar/customization/zr2024/TitlePopUp.h"
#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "avatar/model/zr2024/TypedColor.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/animation/controllers/Animator.h"
#include "engine/animation/timelines/PlayableDirector.h"
#include "engine/core/object/Object.h"
#include "engine/core/reflection/Members.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/graphics/textures/RenderTexture.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/input/InputManager.h"
#include "game/keyboard/UIKeyboard.h"
#include "game/keyboard/UIKeyboardLetterDisplay.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "tests/custom/flow/FlowLog.h"
#include "tests/support/engine/DrawnAlpha.h"
#include "tests/support/shell/AvatarOnScreen.h"
#include "tests/support/shell/ShellFixture.h"
#include "tests/support/standins/StandIns.h"

namespace QBGame::ZR2024 {
namespace {

using Quorvel::ZR2024::AvatarSavedData;
using Quorvel::ZR2024::PersonalizationSetter;
using Quorvel::ZR2024::ProfileManager;
using Quorvel::ZR2024::ProfileSaveData;

/// The 2024 app reaching its look editor from the looks of the main profile "Singer".
class EditorInApp2024Test : public Testing::ShellFixture {
protected:
    /// The flow logs no missing object and no missing term.
    void TearDown() override { Testing::ExpectNoMissingObjectOrTerm(LogLines()); }

    void SetUp() override {
        StartApp(Engine::Edition::ZR2024);
        Wait(1.0);
        if (IsShown("PopUpText")) {
            Tap("CancelButton");
            Wait(0.5);
        }
        GameManagerApp::SetIsOnlineMode(Edition(), true);
        ASSERT_NE(ProfileManager::Instance(), nullptr);
        ProfileSaveData& main = Quorvel::ZR2024::CurrentSave().saveSharedWritable.mainProfileData;
        main = ProfileSaveData(0, "Singer", true);
        main.avatarSavedDatas = {std::make_shared<AvatarSavedData>(0)};
        main.avatarSavedDatas.front()->titleId = c_Encore;
        ProfileManager::Instance()->LoadProfiles();
    }

    /// From the avatar tab to the main profile's looks.
    void OpenTheLooks() {
        Tap("BM_AvatarButton");
        ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationProfiles));
        Wait(0.5);
        Tap("MainProfile");
        ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationLooks));
        Wait(0.5);
    }

    /// From the avatar tab into the editor of the main profile's first look.
    void OpenTheEditor() {
        OpenTheLooks();
        Tap("Look0/EditButton");
        ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomization));
        Wait(1.0);
    }

    /// Renames the look on the editor's keyboard, so that the working copy differs from the saved profile.
    void RenameTo(const std::string& name) {
        Tap("ProfileNameButton");
        Wait(0.5);
        for (const char letter : name) {
            Tap("Entry/Letters/text:" + std::string(1, letter));
        }
        // The word keys all come from one template; enter is the last of the row.
        TapAt(PointOf("Entry/Symbols", {0.885f, 0.54f}));
        Wait(0.5);
        ASSERT_TRUE(Quorvel::ZR2024::AvatarCustomization::Instance()->GetIsAvatarModified());
    }

    static std::string SavedName() { return ProfileManager::Instance()->MainProfile()->Data->name; }

    static Quorvel::ZR2024::AvatarRender& Render() {
        return *Quorvel::ZR2024::AvatarManagerBase::Instance()->GetAvatarRender(0);
    }

    /// Everything that the edited avatar wears: items, chromas, dances, face presets, title and colours.
    static std::string Look() {
        Quorvel::ZR2024::AvatarRender& render = Render();
        std::string text;
        const auto add = [&text](const auto& values) {
            for (const int value : values) {
                text += std::to_string(value) + " ";
            }
            text += "| ";
        };
        add(render.AccessoriesIndex());
        add(render.StoredChromasIndexes());
        add(render.StoredAnimationsIndexes());
        add(render.StoredBlendshapesIndexes());
        text += std::to_string(render.StoredTitle()) + " | ";
        for (const auto& colour : render.StoredColors()) {
            if (colour) {
                add(std::vector<int>{static_cast<int>(colour->type), colour->subColorIndex, colour->value,
                                     colour->fadeValue});
            }
        }
        return text;
    }

    static bool PadBlocked() { return Quorvel::InputManager::Instance(Engine::Edition::ZR2024)->GetBlockInput(); }

    // Positions in the 2024 title list.
    static constexpr int c_Encore = 5;
    static constexpr int c_Legend = 7;
};

TEST_F(EditorInApp2024Test, ALooksPencilOpensTheEditorOnThatLookWithItsAvatar) {
    OpenTheEditor();
    EXPECT_FALSE(IsShown("DebugAvatarBtn")) << "the developer control is hidden in the shipped app";

    Quorvel::ZR2024::AvatarCustomization* editor = Quorvel::ZR2024::AvatarCustomization::Instance();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->AvatarLoaded()) << "the guide put the look in slot 0 before the editor started";
    EXPECT_EQ(Label("ProfileName"), "Singer");

    Tap("text:Hair");
    Wait(0.5);
    EXPECT_TRUE(IsShown("SubCategoryButtonHairs"));
}

TEST_F(EditorInApp2024Test, TheEditorFadesInOnceWithItsAvatar) {
    OpenTheLooks();
    Tap("Look0/EditButton");
    // Frame by frame, how opaque the save control is drawn: it comes up once and never dims on the way.
    float highest = 0.0f;
    float lowestAfter = 1.0f;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        const float alpha = Testing::DrawnAlpha("SaveButton");
        if (highest > 0.1f) {
            lowestAfter = std::min(lowestAfter, alpha - highest);
        }
        highest = std::max(highest, alpha);
    }
    EXPECT_GT(highest, 0.95f);
    EXPECT_GT(lowestAfter, -0.05f) << "the save control dimmed after it had shown";
    EXPECT_EQ(Label("AvatarTitle"), "Encore!") << "the worn title, read with the avatar";
}

TEST_F(EditorInApp2024Test, TheTitlesPopUpOpensOnTheWornTitleAndTheChoiceShowsOnTheLooksCard) {
    OpenTheEditor();
    EXPECT_EQ(Label("AvatarTitle"), "Encore!");
    // The button reads the worn title once the pop-up has shown it; until then it is the layout's text.
    EXPECT_EQ(Label("TitlesButton/Label"), "Titles");

    Tap("TitlesButton");
    Wait(1.0);
    ASSERT_TRUE(IsShown("QvTitlePopUp"));
    EXPECT_EQ(Label("QvTitlePopUp/Frame/Worn/Name"), "\"Encore!\"");
    EXPECT_TRUE(Get<PersonalizationSetter>("AssetButtonTI_Encore")->IsEquipped());
    EXPECT_FALSE(IsShown("AssetButtonTI_Newcomer")) << "the entry of no mastery stands for wearing no title";
    const auto popUp = Get<Quorvel::ZR2024::TitlePopUp>("QvTitlePopUp");
    // One header for each mastery that grants a title, in the order of the masteries list.
    std::vector<std::string> headers;
    for (const auto& header : popUp->Headers()) {
        headers.push_back(header->GroupName().value_or("?"));
    }
    EXPECT_EQ(headers.size(), 7u);
    EXPECT_FALSE(PadBlocked()) << "the pop-up takes the pad once it has started";

    EXPECT_EQ(Label("TitlesButton/Label"), "Encore!");
    Tap("AssetButtonTI_Legend");
    Wait(1.0);
    EXPECT_FALSE(IsShown("QvTitlePopUp")) << "a chosen title closes the pop-up";
    EXPECT_EQ(Quorvel::ZR2024::AvatarManagerBase::Instance()->GetAvatarRender(0)->StoredTitle(), c_Legend);
    EXPECT_EQ(Label("TitlesButton/Label"), "Legend");
    EXPECT_EQ(Label("AvatarTitle"), "Legend") << "the look's card shows the choice";
    EXPECT_TRUE(Quorvel::ZR2024::AvatarCustomization::Instance()->GetIsAvatarModified());
    EXPECT_FALSE(PadBlocked()) << "closing gives the pad back to the editor";

    Tap("TitlesButton");
    Wait(1.0);
    EXPECT_TRUE(Get<PersonalizationSetter>("AssetButtonTI_Legend")->IsEquipped()) << "it reopens on the new title";
    Tap("CloseTitles");
    Wait(1.0);
    EXPECT_FALSE(IsShown("QvTitlePopUp"));
    EXPECT_EQ(Label("TitlesButton/Label"), "Legend");
    EXPECT_FALSE(PadBlocked());
    EXPECT_TRUE(IsShown("Categories/NameRow/RandomLook")) << "back on the categories";
}

TEST_F(EditorInApp2024Test, WithoutATitleThePopUpShowsNoEmptyBoxForTheWornOne) {
    Quorvel::ZR2024::CurrentSave().saveSharedWritable.mainProfileData.avatarSavedDatas.front()->titleId = 0;
    ProfileManager::Instance()->LoadProfiles();
    OpenTheEditor();
    Tap("TitlesButton");
    Wait(1.0);
    ASSERT_TRUE(IsShown("QvTitlePopUp"));
    EXPECT_FALSE(IsShown("QvTitlePopUp/Frame/Worn")) << "the worn title's box would stand empty";
    EXPECT_TRUE(IsShown("AssetButtonTI_Encore"));
}

TEST_F(EditorInApp2024Test, RandomRerollsCancelRestoresTheLookExactlyAndContinueKeepsIt) {
    OpenTheEditor();
    const auto editor = Quorvel::ZR2024::AvatarCustomization::Instance();
    const std::string recorded = Look();
    Tap("RandomLook");
    Wait(1.0);
    const auto random = Get<Quorvel::ZR2024::CustomizationRandomState>("Pages/Random");
    ASSERT_TRUE(random->RandomAvatar());
    const std::vector<int> first = random->RandomAvatar()->personalizationsIndexes;
    Tap("Random/Actions/Reroll");
    Wait(1.0);
    EXPECT_NE(random->RandomAvatar()->personalizationsIndexes, first) << "a roll draws another look";
    Tap("Random/Actions/Drop");
    Wait(1.0);
    EXPECT_EQ(Look(), recorded) << "going back wears the look as it was";
    EXPECT_FALSE(editor->GetIsAvatarModified());
    ASSERT_TRUE(IsShown("Categories/NameRow/RandomLook"));

    Tap("RandomLook");
    Wait(1.0);
    Tap("Random/Actions/Keep");
    Wait(1.0);
    EXPECT_NE(Look(), recorded);
    EXPECT_TRUE(editor->GetIsAvatarModified());
    EXPECT_TRUE(IsShown("Categories/NameRow/RandomLook"));
}

/// The letter keys' labels as a person reads them: a line for each row, from the top, each row from the left.
std::vector<std::string> KeyRows(const Quorvel::UIKeyboard& keyboard) {
    std::vector<std::tuple<float, float, std::string>> keys;
    for (const auto& key : keyboard.LetterDisplays()) {
        const auto corners = Engine::RectTransform::Of(key->GetGameObject())->WorldCorners();
        const Engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        // y runs upwards: the top row comes first.
        keys.emplace_back(-std::round(centre.y), centre.x, key->Label()->GetText());
    }
    std::sort(keys.begin(), keys.end());
    std::vector<std::string> rows;
    float row = 0.0f;
    for (const auto& [y, x, label] : keys) {
        if (rows.empty() || y != row) {
            rows.emplace_back();
            row = y;
        }
        rows.back() += label;
    }
    return rows;
}

// Every language that the app speaks can spell its names, with keys a finger can hit.
TEST_F(EditorInApp2024Test, TheNameKeyboardHasTheLettersOfEveryLanguage) {
    OpenTheEditor();
    Tap("ProfileNameButton");
    Wait(0.5);
    const auto keyboard = Get<Quorvel::UIKeyboard>("Pages/Keyboard");
    EXPECT_EQ(KeyRows(*keyboard), (std::vector<std::string>{"AÀÁÂÄĄ", "ÆBCÇĆD", "EÈÉÊËĘ", "FGHIÌÍ", "ÎÏJKLŁ", "MNÑŃOÒ",
                                                            "ÓÔÖŒPQ", "RSŚßTU", "ÙÚÛÜVW", "XYŸZŹŻ"}))
        << "the first letter is a capital";
    for (const auto& key : keyboard->LetterDisplays()) {
        const std::string label = key->Label()->GetText();
        EXPECT_TRUE(IsShown("Entry/Letters/text:" + label))
            << label << ": " << WhyHidden("Entry/Letters/text:" + label);
        const auto corners = Engine::RectTransform::Of(key->GetGameObject())->WorldCorners();
        EXPECT_GE(corners[2].x - corners[0].x, 130.0f) << label;
        EXPECT_GE(corners[2].y - corners[0].y, 130.0f) << label;
    }

    // Polish, Spanish and French names; the keyboard opens empty each time, on capitals.
    const std::vector<std::vector<std::string>> names = {
        {"P", "a", "w", "e", "ł"}, {"Ñ", "a", "n", "d", "ú"}, {"Ç", "e", "l", "i", "a"}};
    for (const std::vector<std::string>& letters : names) {
        std::string name;
        for (const std::string& letter : letters) {
            name += letter;
        }
        if (&letters != &names.front()) {
            Tap("ProfileNameButton");
            Wait(0.5);
        }
        for (const std::string& letter : letters) {
            Tap("Entry/Letters/text:" + letter);
        }
        Wait(0.1);
        EXPECT_EQ(Label("Entry/Field/Typed"), name);
        TapAt(PointOf("Entry/Symbols", {0.692f, 0.54f}));
        Wait(0.1);
        EXPECT_EQ(Label("Entry/Field/Typed"), name.substr(0, name.size() - letters.back().size()))
            << "the backspace key deletes the whole last letter";
        Tap("Entry/Letters/text:" + letters.back());
        TapAt(PointOf("Entry/Symbols", {0.885f, 0.54f}));
        Wait(1.0);
        EXPECT_TRUE(IsShown("Categories/NameRow/ProfileNameButton"))
            << name << ": " << WhyHidden("Categories/NameRow/ProfileNameButton");
        EXPECT_EQ(Label("ProfileName"), name);
    }
    EXPECT_TRUE(Quorvel::ZR2024::AvatarCustomization::Instance()->GetIsAvatarModified());
}

// The arrows move the selection between the keys and Enter presses the key they reached, as for any control; Enter
// is no shortcut that validates the name.
TEST_F(EditorInApp2024Test, EnterPressesTheSelectedKeyOfTheNameKeyboard) {
    OpenTheEditor();
    Tap("ProfileNameButton");
    Wait(0.5);
    Tap("Entry/Letters/text:P");
    Wait(0.3);
    PressKey(Engine::KeyCode::RightArrow);
    Wait(0.3);
    PressKey(Engine::KeyCode::Return);
    Wait(0.3);
    EXPECT_EQ(Label("Entry/Field/Typed"), "Pq");
    PressKey(Engine::KeyCode::DownArrow);
    Wait(0.3);
    PressKey(Engine::KeyCode::Return);
    Wait(0.3);
    PressKey(Engine::KeyCode::Return);
    Wait(0.3);
    EXPECT_EQ(Label("Entry/Field/Typed"), "Pquu") << "each Enter presses the selected key again";
    EXPECT_TRUE(IsShown("Entry/Field/Typed")) << "the keyboard is still open";
    EXPECT_EQ(Label("ProfileName"), "Singer") << "nothing was validated";
}

TEST_F(EditorInApp2024Test, SavingPhotographsTheLookFirstAndAFailedWriteKeepsTheEdit) {
    OpenTheEditor();
    RenameTo("Ada");
    ASSERT_EQ(SavedName(), "Singer");

    // No player is signed in, so the write that follows the photo fails.
    ExpectError(LocalizationWrapper::GetLocalizedText("PlayfabSaveFailed"));
    Tap("SaveButton");
    Step(4);
    const auto capture = Get<Engine::PlayableDirector>("QvAvatarCustomization/Capture");
    ASSERT_EQ(capture->State(), Engine::PlayState::Playing) << "the capture plays first";
    EXPECT_GT(Get<Engine::CanvasGroup>("AvatarView/Flash")->Alpha(), 0.0f) << "the flash is up";
    EXPECT_EQ(SavedName(), "Singer") << "nothing is saved while the photo is taken";

    ASSERT_TRUE(WaitUntil([&] { return capture->State() != Engine::PlayState::Playing; }, 5.0));
    Wait(0.5);
    EXPECT_EQ(SavedName(), "Ada") << "the profile is saved once the photo is taken";
    EXPECT_EQ(Get<Engine::CanvasGroup>("AvatarView/Flash")->Alpha(), 0.0f);
    ASSERT_TRUE(IsShown("ZR2024_ErrorPopUp/PopUpText")) << "the error pop-up says so";
    // The save writes the game save more than once, and the pop-up has a line for each refused write.
    const std::string refused = LocalizationWrapper::GetLocalizedText("PlayfabSaveFailed");
    std::string lines;
    for (int refusal = CountLogged("SavePlayfab : PlayfabLoggedIn = false"); refusal > 0; --refusal) {
        lines += refused + "\n";
    }
    EXPECT_EQ(Label("PopUpText"), lines);
    Tap("CloseButton");
    Wait(0.5);
    EXPECT_EQ(TopScreen(), EAppState::AvatarCustomization) << "the edit stays on screen";
    EXPECT_TRUE(IsShown("Categories/NameRow"));
}

TEST_F(EditorInApp2024Test, ThePictureOfASaveDrawsWithTheEditedBodysMapsRatherThanBakingThemAgain) {
    // The 1,024 x 1,024 maps that hold memory: the edited body's six, and a second six while a photo body bakes.
    const auto bakedMaps = [] {
        int count = 0;
        for (const Engine::Ref<Engine::Object>& object : Engine::ObjectStore::All()) {
            const auto* map = dynamic_cast<const Engine::RenderTexture*>(object.Get());
            count += map != nullptr && map->IsCreated() && map->Width() == 1024 && map->Height() == 1024 ? 1 : 0;
        }
        return count;
    };
    OpenTheEditor();
    ExpectError(LocalizationWrapper::GetLocalizedText("PlayfabSaveFailed"));
    for (const std::string name : {"Ada", "Bo"}) {
        RenameTo(name);
        ASSERT_EQ(bakedMaps(), 6);
        Tap("SaveButton");
        const auto capture = Get<Engine::PlayableDirector>("QvAvatarCustomization/Capture");
        int most = 0;
        ASSERT_TRUE(WaitUntil(
            [&] {
                most = std::max(most, bakedMaps());
                return capture->State() != Engine::PlayState::Playing && SavedName() == name;
            },
            5.0));
        EXPECT_EQ(most, 6) << "the photo body of " << name << " baked maps of its own";
        Wait(0.5);
        Tap("CloseButton");
        Wait(0.5);
    }
    EXPECT_EQ(bakedMaps(), 6);
}

// A tab's save question answered with Discard leaves the editor's layout loaded; going back to it keeps the question
// armed, but saving there writes no edit that was discarded, neither of the look nor of the name.
TEST_F(EditorInApp2024Test, ADiscardedEditIsNotSavedWhenTheUserComesBackAndSaves) {
    OpenTheEditor();
    const std::shared_ptr<AvatarSavedData> saved = ProfileManager::Instance()->MainProfile()->Data->avatarSavedDatas[0];
    const std::vector<int> faceBefore = saved->blendshapes;
    const std::string lookBefore = Look();
    RenameTo("Ada");
    Tap("CategoryButtonFace");
    Wait(0.5);
    Tap("SubCategoryButtonFaceShapes");
    Wait(0.5);
    Tap("AssetButtonFS_Square");
    Wait(0.3);
    ASSERT_NE(Look(), lookBefore) << "the face shape is on the avatar";

    Tap("BM_StatsButton");
    Wait(0.5);
    ASSERT_TRUE(IsShown("PopUpText"));
    Tap("CancelButton");
    ASSERT_TRUE(WaitForScreen(EAppState::Stats));
    Wait(1.0);
    PressKey(Engine::KeyCode::Escape);
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomization));
    Wait(1.0);
    EXPECT_EQ(Look(), lookBefore) << "the avatar is the saved look again";
    EXPECT_EQ(Label("ProfileName"), "Singer");

    // No player is signed in, so the write that follows fails; what matters is what the profile holds.
    AllowErrors(LocalizationWrapper::GetLocalizedText("PlayfabSaveFailed"));
    PressKey(Engine::KeyCode::Escape);
    Wait(0.5);
    ASSERT_TRUE(IsShown("PopUpText")) << "the question stays with its layout";
    Tap("ValidateButton");
    ASSERT_TRUE(WaitUntil([this] { return TopScreen() != EAppState::AvatarCustomization; }, 3.0));
    Wait(0.5);
    EXPECT_EQ(SavedName(), "Singer") << "the discarded name is not saved";
    EXPECT_EQ(ProfileManager::Instance()->MainProfile()->Data->avatarSavedDatas[0]->blendshapes, faceBefore)
        << "the discarded face shape is not saved";
}

TEST_F(EditorInApp2024Test, TheDeveloperControlOpensTheEditorOnItsOwnScreenWhoseSaveQuestionGuardsLeaving) {
    // The developer setting that shows the control.
    ASSERT_TRUE(
        Engine::CallMethod(*DC_Launcher::Inst(Edition()), "m_StartState", Engine::Boxed::Of(EStartState::Game)));
    OpenTheEditor();
    ASSERT_TRUE(IsShown("DebugAvatarBtn"));
    Tap("DebugAvatarBtn");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationDebug));
    Wait(1.0);
    EXPECT_EQ(Label("Header/Title"), "2024 editor");
    EXPECT_EQ(Label("ProfileName"), "Singer");
    EXPECT_FALSE(IsShown("DebugAvatarBtn"));
    ASSERT_TRUE(Quorvel::ZR2024::AvatarCustomization::Instance()->AvatarLoaded());

    // Unchanged, back leaves at once.
    Tap("Header/Back");
    ASSERT_TRUE(WaitUntil([this] { return TopScreen() != EAppState::AvatarCustomizationDebug; }, 3.0));
    Wait(1.0);

    // Changed, back asks first; yes saves the look and then leaves. No player is signed in, so the write fails.
    AllowErrors(LocalizationWrapper::GetLocalizedText("PlayfabSaveFailed"));
    ASSERT_TRUE(IsShown("DebugAvatarBtn"));
    Tap("DebugAvatarBtn");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationDebug));
    Wait(1.0);
    RenameTo("Ada");
    Tap("Header/Back");
    Wait(0.5);
    ASSERT_TRUE(IsShown("PopUpText"));
    EXPECT_EQ(TopScreen(), EAppState::AvatarCustomizationDebug);
    Tap("ValidateButton");
    ASSERT_TRUE(WaitUntil([this] { return TopScreen() != EAppState::AvatarCustomizationDebug; }, 3.0));
    EXPECT_EQ(SavedName(), "Ada") << "yes saved the edit";
}

/// The 2024 app signed in to the backend stand-in as the console's linked phone, whose main profile "Mira" has a look.
class EditorOnline2024Test : public Testing::ShellFixture {
protected:
    void SetUp() override {
        AllowErrors("[ReadSongs]");
        standIns.Command("backend link " + DeviceId());
        standIns.Command(
            R"(backend set 2024 savesharedwritable '{"Header": {"SaveVersion": 2, "SaveNumber": 12}, )"
            R"("MainProfileData": {"id": 0, "name": "Mira", "used": true, "avatarSavedDatas": [{"id": 0}]}}')");
        StartApp(Engine::Edition::ZR2024, "QvSplashScreen");
        ASSERT_TRUE(WaitUntilReal([] { return GameManagerApp::IsOnlineMode(Engine::Edition::ZR2024); }, 20.0));
        ASSERT_TRUE(WaitUntilReal([this] { return Logged("RetrieveUserData Success"); }, 20.0));
        ASSERT_TRUE(WaitUntil([this] { return IsShown("BM_AvatarButton"); }, 10.0));
        Wait(1.0);
        if (IsShown("PopUpText")) {
            Tap("CancelButton");
            Wait(0.5);
        }
    }

    void TearDown() override { Testing::ExpectNoMissingObjectOrTerm(LogLines()); }

    /// From the avatar tab into the editor of Mira's look, renamed "Ada" and not saved yet.
    void RenameTheLookInTheEditor() {
        Tap("BM_AvatarButton");
        ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationProfiles));
        Wait(0.5);
        Tap("MainProfile");
        ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationLooks));
        Wait(0.5);
        Tap("Look0/EditButton");
        ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomization));
        Wait(1.0);
        Tap("ProfileNameButton");
        Wait(0.5);
        for (const char* letter : {"A", "d", "a"}) {
            Tap("Entry/Letters/text:" + std::string(letter));
        }
        TapAt(PointOf("Entry/Symbols", {0.885f, 0.54f}));
        Wait(0.5);
    }

    const AvatarCustomizationState& Editor() {
        return dynamic_cast<const AvatarCustomizationState&>(
            *Screens().GetState(AppKey(EAppState::AvatarCustomization, Edition())));
    }

    Testing::StandIns standIns;
};

TEST_F(EditorOnline2024Test, SavingPhotographsTheLookWritesItToTheBackendAndLeavesForTheLooks) {
    RenameTheLookInTheEditor();
    Tap("SaveButton");
    ASSERT_TRUE(WaitUntilReal([this] { return TopScreen() == EAppState::AvatarCustomizationLooks; }, 20.0))
        << "the editor leaves once the backend has taken the save";
    Wait(0.5);
    EXPECT_FALSE(IsShown("PopUpText")) << "nothing is asked on the way out";
    EXPECT_NE(standIns.Command("backend get 2024 savesharedwritable").find("\"Ada\""), std::string::npos);
    EXPECT_EQ(ProfileManager::Instance()->MainProfile()->Data->name, "Ada");
}

// The save question of a tab was answered, and the editor is on its way to the tab when a reload with another
// device's save number arrives: the tab's screen opens alone, and nothing takes the editor back as well.
TEST_F(EditorOnline2024Test, AReloadWhileTheAnsweredTabLeavesOpensTheTabAlone) {
    RenameTheLookInTheEditor();
    const AvatarCustomizationState& editor = Editor();

    Tap("BM_StatsButton");
    Wait(0.5);
    ASSERT_TRUE(IsShown("PopUpText"));
    const int writes = CountLogged("UpdateUserData Success");
    Tap("ValidateButton");
    ASSERT_TRUE(WaitUntil([&] { return editor.SavePopupValidated(); }, 1.0)) << "the tab is routed again";

    ASSERT_TRUE(ReloadAfterTheWrite(writes, [this] { standIns.Command("backend bump 2024"); }));
    ASSERT_EQ(TopScreen(), EAppState::AvatarCustomization) << "the reload came while the editor was leaving";

    ASSERT_TRUE(WaitForScreen(EAppState::Stats));
    Wait(1.5);
    EXPECT_EQ(TopScreen(), EAppState::Stats);
    EXPECT_EQ(Screens().StateStackCount(), 1) << "the tab's screen stands alone";
    EXPECT_FALSE(IsShown("PopUpText")) << Label("PopUpText");
    EXPECT_EQ(ProfileManager::Instance()->MainProfile()->Data->name, "Ada") << "yes saved the edit";
}

TEST_F(EditorOnline2024Test, AReloadWithANewSaveNumberInMidEditLeavesWithoutSavingAndSaysSo) {
    RenameTheLookInTheEditor();
    // Another device writes the save, and the app reads it when it is in front again.
    ExpectError(LocalizationWrapper::GetLocalizedText("NoPlayfabSave"));
    standIns.Command("backend bump 2024");
    Engine::FrameLoop::SendFocus(false);
    Engine::FrameLoop::SendFocus(true);
    ASSERT_TRUE(WaitUntilReal([this] { return TopScreen() == EAppState::AvatarCustomizationLooks; }, 20.0));
    ASSERT_TRUE(WaitFor("ZR2024_ErrorPopUp/PopUpText")) << "the error pop-up says so";
    EXPECT_EQ(Label("PopUpText"), LocalizationWrapper::GetLocalizedText("NoPlayfabSave") + "\n");
    EXPECT_EQ(ProfileManager::Instance()->MainProfile()->Data->name, "Mira") << "the edit is not saved";
    EXPECT_EQ(standIns.Command("backend get 2024 savesharedwritable").find("\"Ada\""), std::string::npos);
}

// The save control leaves once the backend has taken the look; a reload with another device's save number asked for
// before that answer neither takes the editor back a second time nor says that nothing was saved.
TEST_F(EditorOnline2024Test, AReloadWhileTheSaveControlsWriteIsUnderWayLeavesOnceForTheLooks) {
    RenameTheLookInTheEditor();
    standIns.Command("delay UpdateUserData 1500");
    const int writes = CountLogged("UpdateUserData...");
    Tap("SaveButton");
    ASSERT_TRUE(WaitUntil([&] { return CountLogged("UpdateUserData...") > writes; }, 5.0))
        << "the look is photographed";
    standIns.Command("backend bump 2024");
    const int loads = CountLogged("RetrieveUserData Success");
    Engine::FrameLoop::SendFocus(false);
    Engine::FrameLoop::SendFocus(true);
    // The read that came during the write is asked again once the write is answered, so the editor leaves first.
    ASSERT_TRUE(WaitUntilReal([&] { return Logged("The save read may predate a write of this phone"); }, 20.0));
    ASSERT_TRUE(WaitUntilReal([&] { return CountLogged("RetrieveUserData Success") > loads; }, 20.0));

    ASSERT_TRUE(WaitUntilReal([this] { return TopScreen() == EAppState::AvatarCustomizationLooks; }, 20.0));
    Wait(1.5);
    EXPECT_EQ(TopScreen(), EAppState::AvatarCustomizationLooks) << "one way back, to the looks";
    EXPECT_FALSE(IsShown("PopUpText")) << Label("PopUpText");
    EXPECT_NE(standIns.Command("backend get 2024 savesharedwritable").find("\"Ada\""), std::string::npos);
}

/// The 2024 app signed in to the backend stand-in, whose seeded save gives the main profile a look.
class SavedLookInApp2024Test : public Testing::ShellFixture {
protected:
    void SetUp() override {
        AllowErrors("[ReadSongs]");
        standIns.Command("backend link " + DeviceId());
        StartApp(Engine::Edition::ZR2024, "QvSplashScreen");
        ASSERT_TRUE(WaitUntilReal([] { return GameManagerApp::IsOnlineMode(Engine::Edition::ZR2024); }, 20.0));
        ASSERT_TRUE(WaitUntilReal([this] { return Logged("RetrieveUserData Success"); }, 20.0));
        ASSERT_TRUE(WaitUntil([this] { return IsShown("BM_AvatarButton"); }, 10.0));
        Wait(1.0);
        if (IsShown("PopUpText")) {
            Tap("CancelButton");
            Wait(0.5);
        }
    }

    Testing::StandIns standIns;
};

// The look comes from the backend's save; the editor builds it as a skinned, animated body and draws it into its
// picture, where a drag turns it, the spin goes on after the finger lifts and the body then turns back.
TEST_F(SavedLookInApp2024Test, TheBackendsLookIsDrawnInTheEditorAndADragTurnsIt) {
    const std::shared_ptr<AvatarSavedData> saved =
        ProfileManager::Instance()->MainProfile()->Data->SelectedAvatarSaved();
    ASSERT_TRUE(saved);
    constexpr int c_Hats = static_cast<int>(Quorvel::ZR2024::AccessoryType::Hats);
    ASSERT_EQ(saved->personalizationsIndexes[c_Hats], 4) << "the seeded look's beret";

    Tap("BM_AvatarButton");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationProfiles));
    Wait(0.5);
    Tap("MainProfile");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationLooks));
    Wait(0.5);
    Tap("Look0/EditButton");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomization));
    ASSERT_TRUE(WaitUntil(
        [] {
            return Quorvel::ZR2024::AvatarCustomization::Instance() &&
                   Quorvel::ZR2024::AvatarCustomization::Instance()->AvatarLoaded();
        },
        10.0));
    Wait(1.0);
    const Engine::Ref<Quorvel::ZR2024::Avatar> avatar = Quorvel::ZR2024::AvatarManagerBase::Instance()->Avatars.front();
    ASSERT_TRUE(avatar);
    const Engine::Ref<Quorvel::ZR2024::AvatarRender> body =
        avatar->GetGameObject()->GetComponent<Quorvel::ZR2024::AvatarRender>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->AccessoriesIndex()[c_Hats], 4);

    // Skinned and animated: the head follows a skeleton whose bones move by themselves.
    ASSERT_TRUE(body->HeadGeo);
    ASSERT_FALSE(body->HeadGeo->Bones().empty());
    ASSERT_TRUE(body->GetGameObject()->GetComponent<Engine::Animator>()->Controller());
    Testing::ExpectTheSkeletonMovesByItself(body->HeadGeo->Bones());

    ASSERT_TRUE(body->GetGameObject()->GetComponent<QBGame::ScreenUIRotatorObject>());
    Testing::ExpectADragTurnsTheAvatar(*body->GetTransform(), "AvatarView/Picture",
                                       "ZR2024/UI/Menu/Customization/AvatarView");
}

}  // namespace
}  // namespace QBGame::ZR2024

namespace QBGame::ZR2024 {
namespace {

// Each category shows its own picture, and still does when the user comes back from one of them.
TEST_F(EditorOnline2024Test, TheCategoriesKeepTheirPicturesWhenTheUserComesBack) {
    Tap("BM_AvatarButton");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationProfiles));
    Wait(0.5);
    Tap("MainProfile");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationLooks));
    Wait(0.5);
    Tap("Look0/EditButton");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomization));
    Wait(1.0);
    const auto pictures = [this] {
        std::set<const Engine::Sprite*> shown;
        for (const char* category : {"CategoryButtonFace", "CategoryButtonPilosity", "CategoryButtonAccessories"}) {
            const std::string picture = std::string(category) + "/Badge/Picture";
            // The last category lies below the fold of the list, where a finger scrolls it into view.
            Reveal(picture);
            EXPECT_TRUE(IsShown(picture)) << WhyHidden(picture);
            if (IsShown(picture)) {
                shown.insert(Get<Engine::Image>(picture)->GetSprite().Get());
            }
        }
        return shown.size();
    };
    EXPECT_EQ(pictures(), 3u) << "one picture for each category";
    Tap("CategoryButtonPilosity");
    Wait(1.0);
    Tap("Pages/SubCategories/Bar/Return");
    Wait(1.0);
    EXPECT_EQ(pictures(), 3u) << "the pictures are still there after going back";
}

}  // namespace
}  // namespace QBGame::ZR2024
