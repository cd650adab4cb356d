/*
 * Runs the 2024 profiles and looks screens, the deletion questions and the name keyboard with a
 * simulated pad, without the whole app. MenuOf joins scene text into a menu with one state; the
 * fixture makes the managers, input and sound, opens that menu and releases the pad. Tests then
 * press buttons and read the selection, the save, the hints and the sounds started meanwhile.
 * Guests or looks go into the save before the screen is opened, because the screen lists what it
 * finds there.
 */
#include <fmt/format.h>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "avatar/model/zr2024/AvatarSavedData.h"
#include "avatar/profiles/zr2024/DeleteProfileLookPopUp.h"
#include "avatar/profiles/zr2024/DeleteProfilePopUp.h"
#include "avatar/profiles/zr2024/LookDisplay.h"
#include "avatar/profiles/zr2024/LooksState.h"
#include "avatar/profiles/zr2024/ProfileDisplay.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "avatar/profiles/zr2024/ProfileMenu.h"
#include "avatar/profiles/zr2024/ProfileMenuKeyboardState.h"
#include "avatar/profiles/zr2024/ProfilesState.h"
#include "engine/audio/events/EventInstance.h"
#include "engine/audio/events/SoundEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "game/input/InputManager.h"
#include "game/keyboard/UIKeyboard.h"
#include "game/keyboard/UIKeyboardLetterDisplay.h"
#include "game/popups/zr2024/YesNoPopUp.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "game/screens/routines/BehaviourManager.h"
#include "game/screens/stack/GameManager.h"
#include "game/screens/stack/zr2024/GameManager.h"
#include "game/screens/ui/UIManager.h"
#include "game/sound/manager/zr2024/FmodManager.h"
#include "online/save/GameSaveManager.h"
#include "tests/support/engine/EngineFixture.h"
#include "tests/support/pad/PadRefresh.h"
#include "tools/gallery/game/widgets/KeyboardDemo.h"

namespace Quorvel::ZR2024 {
namespace {

using Engine::GamepadButton;
using Testing::PadRefresh;

/// A game manager that notes where the screens ask to go; the app's does nothing.
class RecordingGameManager : public GameManager {
public:
    // Scene and timeline are joined by a space, so one string such as "MainMenu OutMainMenu"
    // checks both. The back flag is not noted.
    void GoTo(const std::string& sceneName, const std::string& timelineOutName, bool /*back*/) override {
        Destinations.push_back(sceneName + " " + timelineOutName);
    }

    std::vector<std::string> Destinations;
};

/// The shared stack, which the 2024 question goes on; it has no scenes to go to.
class SharedStack : public Quorvel::GameManager {
public:
    // The type has no fields for content to set, so there is nothing to describe.
    static void Describe(Engine::TypeBuilder<SharedStack>& /*type*/) {}
    // Throwing makes a test that sends this stack to a scene fail loudly instead of passing by
    // accident.
    Engine::Routine GoToAsync(std::string /*scene*/) override { throw std::logic_error("no scenes here"); }
};

// An object at namespace scope, so the type is registered before a test adds it as a component.
const Engine::Registered<SharedStack> c_SharedStackType;

// The two lists of the app's 2024 avatar tab, each the state of a state-graph screen as in the game's own flow, with
// the screens' sounds bound as their content binds them, the 2024 question and a bar of hints whose left terms are
// back (0), navigate (1) and the question's answer (2).
constexpr const char* c_Flags = R"(assets:
  ToLooks: {type: BooleanVariable, value: false}
  ToKeyboard: {type: BooleanVariable, value: false}
  ToProfiles: {type: BooleanVariable, value: false}
  ToCusto: {type: BooleanVariable, value: false}
)";

// The block has no object name of its own: it is joined directly after the first lines of an
// object, at the same indentation. The tests compare just the last part of a path, for example
// NavigateLook.
constexpr const char* c_Sounds = R"(ZR2024.Quorvel.ProfileMenuSFX:
  navigateNewProfile: "event:/ZR2024/Avatar/Profiles/NavigateNewProfile"
  validateNewProfile: "event:/ZR2024/Avatar/Profiles/ValidateNewProfile"
  navigateMainProfile: "event:/ZR2024/Avatar/Profiles/NavigateMainProfile"
  navigateGuestProfile: "event:/ZR2024/Avatar/Profiles/NavigateGuestProfile"
  validateProfile: "event:/ZR2024/Avatar/Profiles/ValidateProfile"
  toDeleteProfile: "event:/ZR2024/Avatar/Profiles/ToDeleteProfile"
  validateDeleteProfile: "event:/ZR2024/Avatar/Profiles/ValidateDeleteProfile"
  backLooks: "event:/ZR2024/Avatar/Profiles/BackLooks"
  navigateNewLook: "event:/ZR2024/Avatar/Profiles/NavigateNewLook"
  navigateLook: "event:/ZR2024/Avatar/Profiles/NavigateLook"
  validateLook: "event:/ZR2024/Avatar/Profiles/ValidateLook"
  deleteLook: "event:/ZR2024/Avatar/Profiles/DeleteLook"
  validateName: "event:/ZR2024/Avatar/Profiles/ValidateName"
)";

// Begins with a line break to stand clear of the text before it and ends inside the question's
// component, so that MenuOf can append OnPopUpClosed as a field of it. The indentation of that
// appended line depends on this ending.
constexpr const char* c_HintsAndQuestion = R"(
  - name: Hints
    CanvasGroup: {}
    UIManager:
      canvasGroup: .
      LeftTerms: [{Key: Helper/Back, Value: 0}, {Key: Helper/Navigate, Value: 1}, {Key: Helper/Validate, Value: 2}]
    UIPoolers: {gameObjectPools: [./LeftPool, ./RightPool]}
    children:
      - {name: LeftBar}
      - {name: LeftPool, UIPool: {Id: Left Helper, prefab: ../HintTemplate, ParentPool: ../LeftBar, pooledAmount: 3}}
      - {name: RightPool, UIPool: {Id: Right Helper, prefab: ../HintTemplate, ParentPool: ../LeftBar, pooledAmount: 1}}
      - {name: HintTemplate, active: false, Text: {}, Helper: {input: .}}
  - name: Question
    CanvasGroup: {}
    ZR2024.YesNoPopUp:
)";

/// A profile menu whose one state runs `state` (its behaviour named Qv<state>State) on the app's 2024 `layout`,
/// with `fields` for the behaviour, `bindings` for the layout's controls, the sounds, the hints and the question.
std::string MenuOf(const std::string& state, const std::string& layout, const std::string& fields,
                   const std::string& bindings) {
    // For "Profiles" this gives QvProfilesState, the name by which the state's behaviour list, the
    // screen's child object and the question's target all refer to the same behaviour.
    const std::string behaviour = "Qv" + state + "State";
    // Formatted in pieces. The hints contain single braces, which fmt would read as placeholders,
    // so that block is joined as it stands, while the formatted pieces double their braces. Text
    // passed in as an argument, like the bindings, is not parsed and keeps single braces.
    return fmt::format(R"(name: Menu
RectTransform: {{anchor: stretch}}
ZR2024.Quorvel.ProfileMenu: {{firstState: ./States/{0}, profilesState: ./States/{0}}}
)",
                       state) +
           c_Sounds +
           fmt::format(R"(children:
  - name: States
    children:
      - name: {0}
        ZR2024.Quorvel.MachineState.MSState: {{behaviours: [~{1}]}}
  - name: Screen
    extends: ZR2024/UI/Menu/{2}
    children:
      - name: {1}
        ZR2024.Quorvel.{0}State:
{3}{4})",
                       state, behaviour, layout, fields, bindings) +
           c_HintsAndQuestion +
           fmt::format("      OnPopUpClosed: {{target: ~{}, method: YesNoPopUp_OnOnPopUpClosed}}\n", behaviour);
}

std::string ProfilesScreen() {
    // The fields are indented by ten spaces and the bindings by six, to fit the depth at which
    // MenuOf inserts them. Sounds are bound for Guest0 and Guest1, so a test that listens to
    // guests should load no more than two.
    return MenuOf("Profiles", "ZR2024_AvatarCustomizationProfiles", R"(          ToLooks: Tests/ProfileFlags#ToLooks
          ToKeyboard: Tests/ProfileFlags#ToKeyboard
          ToProfiles: Tests/ProfileFlags#ToProfiles
)",
                  R"(      - name: QvProfilesState/List/Viewport/Content/MainProfile
        EventTrigger: {onSelect: {target: ~Menu:ZR2024.Quorvel.ProfileMenuSFX, method: NavigateMainProfile}}
        Button: {onClick: {target: ~Menu:ZR2024.Quorvel.ProfileMenuSFX, method: ValidateProfile}}
      - name: QvProfilesState/List/Viewport/Content/Guest0/Profile
        EventTrigger: {onSelect: {target: ~Menu:ZR2024.Quorvel.ProfileMenuSFX, method: NavigateGuestProfile}}
        Button: {onClick: {target: ~Menu:ZR2024.Quorvel.ProfileMenuSFX, method: ValidateProfile}}
      - name: QvProfilesState/List/Viewport/Content/Guest1/Profile
        EventTrigger: {onSelect: {target: ~Menu:ZR2024.Quorvel.ProfileMenuSFX, method: NavigateGuestProfile}}
        Button: {onClick: {target: ~Menu:ZR2024.Quorvel.ProfileMenuSFX, method: ValidateProfile}}
      - name: QvProfilesState/List/Viewport/Content/New Profile
        EventTrigger: {onSelect: {target: ~Menu:ZR2024.Quorvel.ProfileMenuSFX, method: NavigateNewProfile}}
        Button: {onClick: {target: ~Menu:ZR2024.Quorvel.ProfileMenuSFX, method: ValidateNewProfile}}
)");
}

std::string LooksScreen() {
    // Binds sounds for selecting the entries, for three looks and the new-look entry. The
    // DeleteLook sound heard in a test is not bound here: it comes from the screen's own handling
    // of the pad.
    return MenuOf("Looks", "ZR2024_AvatarCustomizationLooks", R"(          ToLooks: Tests/ProfileFlags#ToLooks
          ToKeyboard: Tests/ProfileFlags#ToKeyboard
          ToCusto: Tests/ProfileFlags#ToCusto
)",
                  R"(      - name: QvLooksState/List/Viewport/Content/Look0
        EventTrigger: {onSelect: {target: ~Menu:ZR2024.Quorvel.ProfileMenuSFX, method: NavigateLook}}
      - name: QvLooksState/List/Viewport/Content/Look1
        EventTrigger: {onSelect: {target: ~Menu:ZR2024.Quorvel.ProfileMenuSFX, method: NavigateLook}}
      - name: QvLooksState/List/Viewport/Content/Look2
        EventTrigger: {onSelect: {target: ~Menu:ZR2024.Quorvel.ProfileMenuSFX, method: NavigateLook}}
      - name: QvLooksState/List/Viewport/Content/New Look
        EventTrigger: {onSelect: {target: ~Menu:ZR2024.Quorvel.ProfileMenuSFX, method: NavigateNewLook}}
)");
}

/// The 2024 screen stack, its input layer refreshed every frame and fed by a pad, and the sound manager.
class ProfilePad2024Test : public Testing::EngineFixture {
protected:
    // The input manager may report that no layer is available while no screen is open, which would
    // otherwise count as an unexpected error. The flags are added here because the screens refer
    // to them by path when they are built.
    ProfilePad2024Test() {
        AllowErrors("[LayersChanged] No layer available");
        AddContent("Tests/ProfileFlags.yaml", c_Flags);
    }

    /// Made after the scene that the test opens, which would take them away.
    void MakeStack() {
        // LoadGuests and Open both come through here, so the second call must not make a second
        // set of managers. The input manager serves as the mark that the set exists.
        if (m_Input) {
            return;
        }
        m_Manager = Engine::GameObject::Create("QvGameManager")->AddComponent<RecordingGameManager>();
        // Set by hand, as is the shared stack below: they are two separate instances, one per
        // namespace, and the screens and the question each look for their own.
        GameManager::SetInstance(m_Manager.Get());
        m_Manager->GetGameObject()->AddComponent<Quorvel::BehaviourManager>()->InitQv();
        // The 2024 question goes on the shared stack.
        m_SharedStack = Engine::GameObject::Create("SharedStack")->AddComponent<SharedStack>();
        Quorvel::GameManager::SetInstance(m_SharedStack.Get());
        m_Input = Engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
        m_Input->InitQv();
        m_Sound = Engine::GameObject::Create("Sound")->AddComponent<FmodManager>();
        m_Sound->InitQv();
        // Loaded before a screen opens, so that its events can start and be found by Heard.
        Engine::Audio::SoundEvents::Instance().LoadBank("Avatar");
        m_Profiles = Engine::GameObject::Create("Profiles")->AddComponent<ProfileManager>();
        m_Profiles->InitQv();
        // Comes last, since the refresh on each frame needs the input manager made above.
        PadRefresh::Start(Engine::Edition::ZR2024);
    }

    /// Opens the screen as the game's flow starts it, and lets its input go as a started screen does.
    void Open(const std::string& yaml) {
        MakeStack();
        m_Root = Build(yaml);
        // The event system belongs to the scene just built, so both stacks get it now and not in
        // MakeStack.
        m_Manager->SetEventSystem(Engine::EventSystem::Current().Get());
        m_SharedStack->SetEventSystem(Engine::EventSystem::Current().Get());
        m_Menu = m_Root->GetComponent<ProfileMenu>();
        // PreAwake prepares the states before StartScene runs the first one. The pad is released
        // after that, and the extra frame lets the input layers take it up before a test presses a
        // button.
        m_Menu->PreAwake(0);
        m_Menu->StartScene();
        m_Input->SetBlockInput(false, "Test");
        Step();
    }

    /// Guests "Guest 0", "Guest 1", ... with ids 100, 101, ..., loaded as from the save.
    void LoadGuests(int count) {
        MakeStack();
        std::vector<std::shared_ptr<ProfileSaveData>>& guests = CurrentSave().saveAvatars.guestsProfilesData;
        guests.clear();
        for (int position = 0; position < count; ++position) {
            guests.push_back(
                std::make_shared<ProfileSaveData>(100 + position, "Guest " + std::to_string(position), false));
        }
        // Goes through the load event that the manager follows, so its lists are rebuilt just as
        // after a real load. Writing to the save alone would leave them as they were.
        GameSaveManager::OnGameLoaded(Engine::Edition::ZR2024).Raise(Quorvel::LoadReturnCode::OK);
    }

    /// A guest being customised, with `count` looks whose ids are their positions.
    std::shared_ptr<ProfileSaveData> Customise(int count, std::int32_t selected) {
        // Uses one guest, with id 100, and replaces the looks it came with. The save, the manager
        // and the returned pointer share the record, so a test sees the screen's changes directly
        // in the result. The selected id is taken as given and not compared with the count.
        LoadGuests(1);
        const std::shared_ptr<ProfileSaveData> profile = CurrentSave().saveAvatars.guestsProfilesData.front();
        profile->avatarSavedDatas.clear();
        for (int position = 0; position < count; ++position) {
            profile->avatarSavedDatas.push_back(std::make_shared<AvatarSavedData>(position));
        }
        profile->selectedLookId = selected;
        m_Profiles->SetCustomizingProfileData(profile);
        return profile;
    }

    /// The sound events that the action started, in order, by the last part of their paths.
    static std::vector<std::string> Heard(const std::function<void()>& action) {
        // Notes which instances exist beforehand; those not in the set afterwards were started by
        // the action. A sound that was already playing is left out, and one started twice is
        // listed twice.
        std::set<const Engine::Audio::EventInstance*> before;
        for (const auto& instance : Engine::Audio::SoundEvents::Instance().Instances()) {
            before.insert(instance.get());
        }
        action();
        std::vector<std::string> heard;
        for (const auto& instance : Engine::Audio::SoundEvents::Instance().Instances()) {
            if (!before.contains(instance.get())) {
                const std::string& path = instance->Description()->Path();
                // For "event:/ZR2024/Avatar/Profiles/NavigateLook" this keeps "NavigateLook". In a
                // path without a slash, rfind gives npos, adding 1 wraps to 0, and the whole path
                // is kept.
                heard.push_back(path.substr(path.rfind('/') + 1));
            }
        }
        return heard;
    }

    // Null when nothing is selected, so a test asserts the result before it reads the name.
    static Engine::GameObject* Selected() { return Engine::EventSystem::Current()->CurrentSelectedGameObject().Get(); }

    /// The terms of the left hints shown, in order.
    std::vector<std::string> Hints() const {
        std::vector<std::string> terms;
        for (const Engine::Ref<Helper>& hint : UIManager::Instance(Engine::Edition::ZR2024)->LeftHelpers()) {
            // A free place in the bar is an empty reference and is skipped; the rest keep their
            // order. A hint is named after its term, which is why the name is enough.
            if (hint) {
                terms.push_back(hint->Name());
            }
        }
        return terms;
    }

    Engine::EditionScope m_Edition{Engine::Edition::ZR2024};
    Engine::Ref<RecordingGameManager> m_Manager;
    Engine::Ref<SharedStack> m_SharedStack;
    Engine::Ref<InputManager> m_Input;
    Engine::Ref<FmodManager> m_Sound;
    Engine::Ref<ProfileManager> m_Profiles;
    Engine::Ref<Engine::GameObject> m_Root;
    Engine::Ref<ProfileMenu> m_Menu;
};

TEST_F(ProfilePad2024Test, ThePadCirclesTheProfilesWithTheirSoundsValidatesOneAndBackLeaves) {
    // Two guests make a ring of four entries, matching those that have sounds bound.
    LoadGuests(2);
    Open(ProfilesScreen());
    Engine::GameObject* main = Find("MainProfile").Get();
    Engine::EventSystem::Current()->SetSelectedGameObject(main);

    // Right runs main, the guests, the new-profile entry and main again; left runs back.
    const std::vector<std::pair<std::string, std::string>> circle = {{"Guest0", "NavigateGuestProfile"},
                                                                     {"Guest1", "NavigateGuestProfile"},
                                                                     {"New Profile", "NavigateNewProfile"},
                                                                     {"MainProfile", "NavigateMainProfile"}};
    for (const auto& [entry, sound] : circle) {
        // The whole list is compared, so a step that played a second sound, or none, would fail as
        // well.
        EXPECT_EQ(Heard([] { PadRefresh::Press(GamepadButton::DPadRight); }), std::vector<std::string>{sound});
        const Engine::GameObject* selected = Selected();
        ASSERT_NE(selected, nullptr);
        // For a guest the selected control is the child "Profile" of "Guest0", so the parent's
        // name is accepted too. The main profile and the new-profile entry are selected under
        // their own names.
        const bool onEntry =
            selected->Name() == entry || (selected->GetTransform()->ParentOrNull() &&
                                          selected->GetTransform()->ParentOrNull()->GetGameObject()->Name() == entry);
        EXPECT_TRUE(onEntry) << "after right: " << selected->Name() << ", not " << entry;
        // The pause separates the presses, so that each one counts as a new step.
        Wait(0.3);
    }
    // The ring ended on the main profile, so one step to the left wraps round to the new-profile
    // entry.
    PadRefresh::Press(GamepadButton::DPadLeft);
    EXPECT_EQ(Selected(), Find("New Profile").Get());
    Wait(0.3);
    PadRefresh::Press(GamepadButton::DPadLeft);
    EXPECT_EQ(Selected(), Find("Guest1/Profile").Get());

    // Validating a guest customises it, with its sound. The UI's input module and the refreshed layer both submit
    // the press, so the sound may come twice.
    const std::vector<std::string> validated = Heard([] { PadRefresh::Press(GamepadButton::A); });
    ASSERT_FALSE(validated.empty());
    EXPECT_EQ(validated.front(), "ValidateProfile");
    EXPECT_EQ(m_Profiles->CustomizingProfileData(), CurrentSave().saveAvatars.guestsProfilesData[1]);

    // Back leaves for the previous menu, or the main menu without one, and never opens on the looks.
    const auto toLooks = Get<ProfilesState>("QvProfilesState")->ToLooks;
    ASSERT_TRUE(toLooks);
    // Raised by hand, so the check at the end shows that going back lowers the flag, whatever the
    // validation before did with it.
    toLooks->SetValue(true);
    // The first press finds no previous menu and goes to MainMenu; the second follows the name set
    // in between. The recording manager only notes the destination, so the screen is still there
    // for the second press.
    PadRefresh::Press(GamepadButton::B);
    m_Manager->PreviousMenuName = "SongList";
    PadRefresh::Press(GamepadButton::B);
    EXPECT_EQ(m_Manager->Destinations, (std::vector<std::string>{"MainMenu OutMainMenu", "SongList OutSongList"}));
    EXPECT_FALSE(toLooks->Value());
}

TEST_F(ProfilePad2024Test, SquareWearsTheHoveredLookAndTriangleAsksBeforeDeletingIt) {
    // Looks 0, 1 and 2, with 0 worn.
    const std::shared_ptr<ProfileSaveData> profile = Customise(3, 0);
    Open(LooksScreen());
    EXPECT_EQ(Selected(), Find("Look0").Get()) << "the worn look is selected first";
    EXPECT_EQ(Heard([] { Engine::EventSystem::Current()->SetSelectedGameObject(Find("Look2").Get()); }),
              std::vector<std::string>{"NavigateLook"});
    // Gives the screen a frame to take Look2 as the hovered one before the button acts on it.
    Step();

    // X is the left face button, the square of the test's name, and Y the upper one, the triangle.
    PadRefresh::Press(GamepadButton::X);
    EXPECT_EQ(profile->selectedLookId, 2);
    // The mark has to move: the new look gains it and the old one loses it.
    EXPECT_TRUE(Get<LookDisplay>("Look2")->Selected);
    EXPECT_FALSE(Get<LookDisplay>("Look0")->Selected);
    EXPECT_EQ(m_Profiles->PlayerSelectedIndex(), m_Profiles->GetProfileIndex(profile->id));
    EXPECT_EQ(Get<LooksState>("QvLooksState")->GetSelectedLook(), Get<LookDisplay>("Look2").Get());

    // The answer's hint stands where going back was while the question is open.
    const Engine::Ref<YesNoPopUp> question = YesNoPopUp::Instance();
    ASSERT_TRUE(question);
    // Shown by hand so that there is a back hint for the question to replace. Term 0 is
    // Helper/Back, and opening the question swaps it for term 2, Helper/Validate.
    UIManager::Instance(Engine::Edition::ZR2024)->AddLeftHelper(0, false, std::string());
    EXPECT_EQ(Heard([] { PadRefresh::Press(GamepadButton::Y); }), std::vector<std::string>{"DeleteLook"});
    ASSERT_TRUE(question->Opened());
    EXPECT_EQ(Hints(), std::vector<std::string>{"Helper/Validate"});

    // No keeps the look and goes back to it; yes deletes it and the first look is worn.
    question->OnNoClicked();
    Step();
    ASSERT_FALSE(question->Opened());
    EXPECT_FALSE(m_Input->GetBlockInput());
    EXPECT_EQ(Hints(), std::vector<std::string>{"Helper/Back"});
    EXPECT_EQ(profile->avatarSavedDatas.size(), 3U);
    // The selection returns to the look that was asked about, so the next press asks about the
    // same one.
    EXPECT_EQ(Selected(), Find("Look2").Get());
    Wait(0.5);
    PadRefresh::Press(GamepadButton::Y);
    ASSERT_TRUE(question->Opened());
    question->OnYesClicked();
    Step();
    EXPECT_EQ(profile->avatarSavedDatas.size(), 2U);
    // The deleted look was the worn one, so the worn id falls back to 0. With two looks left, the
    // third entry has nothing to show and is hidden.
    EXPECT_EQ(profile->selectedLookId, 0);
    EXPECT_FALSE(IsShown("Look2"));
    EXPECT_FALSE(m_Input->GetBlockInput());
}

TEST_F(ProfilePad2024Test, AGuestsDeletionIsAskedWithItsSoundAndHints) {
    LoadGuests(2);
    Open(ProfilesScreen());
    ProfilesState& profiles = *Get<ProfilesState>("QvProfilesState");
    // The displays list the guests first and the main profile last, hence back() for the main one
    // and index 0 for the first guest.
    const std::vector<ProfileDisplay*> entries = profiles.GetProfileDisplays();
    const Engine::Ref<YesNoPopUp> question = YesNoPopUp::Instance();
    ASSERT_TRUE(question);
    UIManager::Instance(Engine::Edition::ZR2024)->AddLeftHelper(0, false, std::string());

    // For the main profile the request is dropped before a sound is played, so silence is the sign
    // of the refusal.
    EXPECT_TRUE(Heard([&] { profiles.OpenDeletePopup(entries.back()); }).empty()) << "the main profile stays";
    EXPECT_EQ(Heard([&] { profiles.OpenDeletePopup(entries[0]); }), std::vector<std::string>{"ToDeleteProfile"});
    EXPECT_TRUE(question->Opened());
    EXPECT_EQ(Hints(), std::vector<std::string>{"Helper/Validate"});

    question->OnNoClicked();
    Step();
    ASSERT_FALSE(question->Opened());
    EXPECT_EQ(Hints(), std::vector<std::string>{"Helper/Back"});
    EXPECT_FALSE(m_Input->GetBlockInput());
    // A refused deletion puts the selection back on the guest it was about. After a confirmed one
    // that entry no longer stands for the guest, and the selection goes to the main profile.
    EXPECT_EQ(Selected(), entries[0]->GetGameObject());
    ASSERT_EQ(CurrentSave().saveAvatars.guestsProfilesData.size(), 2U);
    Wait(0.5);

    profiles.OpenDeletePopup(entries[0]);
    question->OnYesClicked();
    Step();
    ASSERT_EQ(CurrentSave().saveAvatars.guestsProfilesData.size(), 1U);
    // The other guest moves up to position 0, so the name tells which of the two was removed.
    EXPECT_EQ(CurrentSave().saveAvatars.guestsProfilesData[0]->name, "Guest 1");
    EXPECT_EQ(Selected(), Find("MainProfile").Get());
}

TEST_F(ProfilePad2024Test, TheDeletionPopUpsAnswerThePadsValidateAndBack) {
    MakeStack();
    // No menu is built in this test, so the sounds get an object of their own for the questions to
    // play through.
    Build(std::string("name: Sounds\n") + c_Sounds);
    const auto make = [](const std::string& name) {
        const Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create(name);
        // The canvas group is put on before the pop-up component, so the pop-up finds it on its
        // object.
        object->AddComponent<Engine::CanvasGroup>();
        return object;
    };
    const auto profilePopUp = make("DeleteProfile")->AddComponent<DeleteProfilePopUp>();
    const auto lookPopUp = make("DeleteLook")->AddComponent<DeleteProfileLookPopUp>();
    std::vector<bool> answers;
    // Both pop-ups report into one list that is emptied for each case, so comparing it with a
    // single value also shows that closing answers exactly once.
    profilePopUp->OnPopUpClosed.Subscribe(nullptr, [&](bool validate) { answers.push_back(validate); });
    lookPopUp->OnPopUpClosed.Subscribe(nullptr, [&](bool validate) { answers.push_back(validate); });
    ProfileSaveData guest(5, "Ivo", true);
    AvatarSavedData outfit(3);

    // One press on one of the two questions, with the answer and sounds expected. Confirming a
    // profile's deletion plays a sound of its own; confirming a look's plays none, as its sound
    // belongs to the moment the question is asked.
    struct Case {
        bool profile;
        GamepadButton button;
        bool validate;
        std::vector<std::string> sounds;
    };
    for (const Case& c :
         {Case{true, GamepadButton::B, false, {}}, Case{true, GamepadButton::A, true, {"ValidateDeleteProfile"}},
          Case{false, GamepadButton::B, false, {}}, Case{false, GamepadButton::A, true, {}}}) {
        answers.clear();
        // The checks below are shared through the common base. The cast gives the first operand
        // the base type, to which the second one then converts; the two pop-up types have no
        // conversion to each other.
        LayerPopUp& popUp = c.profile ? static_cast<LayerPopUp&>(*profilePopUp) : *lookPopUp;
        if (c.profile) {
            profilePopUp->Open(guest, nullptr);
        } else {
            lookPopUp->Open(outfit);
        }
        // The opened question needs a frame before it receives the pad.
        Step();
        ASSERT_TRUE(popUp.Opened());
        // Other pad buttons leave the question open.
        PadRefresh::Press(GamepadButton::X);
        ASSERT_TRUE(popUp.Opened());
        EXPECT_EQ(Heard([&] { PadRefresh::Press(c.button); }), c.sounds) << c.profile << c.validate;
        EXPECT_FALSE(popUp.Opened());
        EXPECT_EQ(answers, std::vector<bool>{c.validate});
        EXPECT_FALSE(m_Input->GetBlockInput()) << "closing frees the pad";
        Wait(0.5);
    }
}

TEST_F(ProfilePad2024Test, TheNameKeyboardTakesThePadOnlyWhileItsStateRuns) {
    // A shorter limit than the keyboard's own shows that the state sets it from the 2024 game configuration.
    AddContent("ZR2024/GameConfigZR2024.yaml", "type: ZR2024.Quorvel.GameConfig\nMaxCharactersInProfileName: 4\n");
    // The gallery makes its scenes in the running edition.
    Engine::SetActiveEdition(Engine::Edition::ZR2024);
    // Opened before MakeStack, because opening a scene would remove the managers made earlier.
    OpenGalleryScene("widgets/Keyboard");
    MakeStack();
    // The demo is switched off and the text cleared, so that what the keyboard holds afterwards
    // comes from this test alone.
    Find("Keyboard")->GetComponent<Gallery::KeyboardDemo>()->SetEnabled(false);
    const Engine::Ref<UIKeyboard> keyboard = Get<UIKeyboard>("Keyboard");
    keyboard->Clear();
    // Lets the pad's X delete the last letter, which is used below both to see the pad working and
    // to see it blocked.
    keyboard->addDeleteShortcut = true;
    Step();

    // The screen's graph holds the keyboard state only; the state is made as its content would make it.
    const Engine::Ref<Engine::GameObject> holder = Engine::GameObject::Create("KeyboardState");
    // Kept inactive while the components are added and their fields filled, so that nothing starts
    // on a state without its keyboard or flag. It is activated once the behaviour is in the
    // state's list.
    holder->SetActive(false);
    const auto state = holder->AddComponent<MSState>();
    const auto naming = holder->AddComponent<ProfileMenuKeyboardState>();
    naming->Keyboard = keyboard;
    naming->ToKeyboard = Engine::DataAsset::CreateInstance<DataAssets::Variables::BooleanVariable>();
    // Starts as true so that the check after PreAwake shows the state lowering it.
    naming->ToKeyboard->SetValue(true);
    state->behaviours.push_back(naming.As<MSSBehaviour>());
    holder->SetActive(true);
    const Engine::Ref<ProfileMenu> menu = Engine::GameObject::Create("Menu")->AddComponent<ProfileMenu>();
    menu->firstState = state;
    menu->profilesState = state;
    std::vector<std::string> entered;
    keyboard->OnEnterPressed.Subscribe(nullptr, [&](const std::string& name) { entered.push_back(name); });

    // Blocked beforehand, so that the release seen after StartScene is the keyboard state's doing.
    m_Input->SetBlockInput(true, "Test");
    menu->PreAwake(0);
    EXPECT_FALSE(naming->ToKeyboard->Value());
    ASSERT_FALSE(keyboard->LetterDisplays().empty());
    EXPECT_EQ(naming->firstSelected.Get(), keyboard->LetterDisplays().front()->GetGameObject());
    menu->StartScene();
    EXPECT_FALSE(m_Input->GetBlockInput()) << "the started keyboard takes the pad";

    // Five letters against a limit of four: "s" is refused and "Adam" stays. X then removes the
    // "m", and Start hands "Ada" to the subscribers.
    for (const char* letter : {"A", "d", "a", "m", "s"}) {
        Tap("Letters/text:" + std::string(letter));
    }
    EXPECT_EQ(keyboard->Output(), "Adam");
    PadRefresh::Press(GamepadButton::X);
    EXPECT_EQ(keyboard->Output(), "Ada");
    PadRefresh::Press(GamepadButton::Start);
    EXPECT_EQ(entered, std::vector<std::string>{"Ada"});

    // Leaving blocks the pad and empties the keyboard.
    menu->currentState->StopQv();
    EXPECT_TRUE(m_Input->GetBlockInput());
    // Without the block this press would leave "Ad". The unchanged text shows that the keyboard no
    // longer hears the pad, and that StopQv does not empty it yet.
    PadRefresh::Press(GamepadButton::X);
    EXPECT_EQ(keyboard->Output(), "Ada");
    // Emptying happens in this second step of leaving, so the name can still be read between the
    // two calls.
    menu->currentState->PostStopQv();
    EXPECT_EQ(keyboard->Output(), "");
}

}  // namespace
}  // namespace Quorvel::ZR2024
