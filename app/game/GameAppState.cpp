/*
 * Runs one edition's game on the application machine by building a sub-machine of screens and
 * starting it in its loading state. Enter publishes this state and its sub-machine per edition, so
 * that static callers can reach them, and Exit withdraws them. While the state runs, Update gives
 * a sub-machine that has run dry its Home back. The state counts as over only after
 * ShutdownGameFsms has emptied the list of machines, which ChangeAppVersion does before it asks
 * for the edition chooser.
 */
#include "app/game/GameAppState.h"

#include "app/edition/EVersion.h"
#include "app/game/StateRegistry.h"
#include "app/main/Main.h"
#include "app/menus/BottomMenuUI.h"
#include "app/save/MainSave.h"
#include "app/save/zr2024/ProgressionSave.h"
#include "app/toolkit/animation/UI_CommonAnimator.h"
#include "engine/core/object/ProcessState.h"
#include "engine/input/Input.h"
#include "engine/ui/controls/Button.h"
#include "framework/log/QBLog.h"
#include "framework/scene/Finder.h"
#include "online/signin/PlayfabManager.h"

namespace QBGame {
namespace {

using ZADidaz::ReferenceKey;
using ZADidaz::AdvancedFSM::FSMState;

// One set per edition for the whole process. These only point at the objects: the machines are
// held by m_GameFsms.
struct GameStatics {
    Engine::Ref<GameAppState> activeInstance;
    Engine::Ref<ZADidaz::AdvancedFSM::FSM> activeSubFsm;
};

GameStatics& Statics(Engine::Edition edition) {
    return Engine::ProcessState<Engine::PerEdition<GameStatics>>()[edition];
}

const StateRegistration c_GameAppState(EAppState::Game, [] { return ZADidaz::MakeQBObject<GameAppState>(); });

}  // namespace

const std::vector<ReferenceKey>& GameAppState::SubFsmStateKeys() {
    static const std::vector<ReferenceKey> keys{
        EGameState::Loading,
        EGameState::Unloading,
        EAppState::MainMenu,
        EAppState::Settings,
        ECommonState::Pause,
        EAppState::WaitingPlay,
        EGameState::Play,
        EGameState::End,
        EAppState::DeviceID,
        EAppState::SplashScreen,
        EAppState::Home,
        EAppState::HomeMenuPopup,
        EAppState::SettingsScreen,
        EAppState::Tutorial,
        EAppState::AppDescription,
        EAppState::LinkingTutorial,
        EAppState::IssueTutorial,
        EAppState::AvatarCustomizationTutorial,
        EAppState::PairingTutorial,
        EAppState::PlayfabSyncTutorial,
        EAppState::Store,
        EAppState::AvatarCustomization,
        EAppState::AvatarCustomizationDebug,
        EAppState::AvatarCustomizationProfiles,
        EAppState::AvatarCustomizationLooks,
        EAppState::AvatarCustomizationRename,
        EAppState::Stats,
        EAppState::StatsSharingPopup,
        EAppState::LitenetAutoConnection,
        EAppState::PlayfabSynchronization,
        EAppState::LiteNetPairing,
        EGameState::MicrophoneScreen,
    };
    return keys;
}

GameAppState::GameAppState() : ProjectAppState(AppKey(EAppState::Game, Engine::CreationEdition())) {
    m_PrefabPath = "Game/";
    m_BackgroundBehaviour = EBackBehaviour::Inactive;
}

GameAppState* GameAppState::ActiveInstance(Engine::Edition edition) {
    return Statics(edition).activeInstance.Get();
}

ZADidaz::AdvancedFSM::FSM* GameAppState::ActiveSubFsm(Engine::Edition edition) {
    return Statics(edition).activeSubFsm.Get();
}

void GameAppState::Initialize() {
    ProjectAppState::Initialize();
}

void GameAppState::OnPrefabLoaded(const std::string& name) {
    ProjectAppState::OnPrefabLoaded(name);
}

void GameAppState::Enter() {
    ProjectAppState::Enter();
    Statics(GetEdition()).activeInstance = this;
    // CreateSubFsm fills this slot only when it is empty, so a pointer left from an earlier visit
    // would keep the new machine from being the addressed one.
    Statics(GetEdition()).activeSubFsm = nullptr;
    CreateSubFsm();
    ZADidaz::Finder::CreateRoot(ERoot::Game);
}

void GameAppState::CreateSubFsm() {
    const Engine::Edition edition = GetEdition();
    const auto machine = ZADidaz::MakeQBObject<FSM>(Key(ESubFsm::Game), "Game");
    // The defaults below apply to requests that name no options, such as the one for Loading at
    // the end of this method.
    machine->SetDefaultOption(FSM::EQueue::Push);
    machine->SetDefaultOption(FSM::EStack::Replace);
    machine->SetDefaultOption(FSM::EExit::DoNothing);
    for (const ReferenceKey& plainKey : SubFsmStateKeys()) {
        // A key for which the registry makes no state is left out, so GetState can return null for
        // a key of the list.
        if (const std::shared_ptr<FSMState> state = StateRegistry::Make(plainKey, edition)) {
            machine->RegisterState(state);
        }
    }
    PushSubFsm(machine, true);
    if (Main::MainMenuInGame()) {
        // The 2024 template goes on at the level its progression save reached.
        const int level = edition == Engine::Edition::ZR2024 ? ZR2024::ProgressionSave::CurrentLevel() : 0;
        // Stored before Loading is requested, so the level is in place however soon that state
        // enters. When the menu is not in the game, the value already stored stays.
        WriteValue(Key(EStateExchange::LevelToLoad), level);
    }
    machine->SetState(Key(EGameState::Loading));
    m_GameFsms.push_back(machine);
    if (!Statics(edition).activeSubFsm) {
        Statics(edition).activeSubFsm = machine.get();
    }
}

void GameAppState::Exit() {
    ProjectAppState::Exit();
    // Withdrawn before the machines are shut down, so code that runs during the shutdown gets null
    // here instead of a machine that is being removed.
    Statics(GetEdition()).activeInstance = nullptr;
    Statics(GetEdition()).activeSubFsm = nullptr;
    SetGameParentFsm(GetEdition(), nullptr);
    ZADidaz::Finder::DestroyRoot(ERoot::Game);
    // After ChangeAppVersion the list is already empty and this does nothing; on another way out
    // it removes the machines.
    ShutdownGameFsms();
}

void GameAppState::ShutdownGameFsms() {
    // The copy shares ownership, so each machine lives through its own removal and the loop does
    // not depend on the member list.
    for (const std::shared_ptr<FSM>& machine : std::vector(m_GameFsms)) {
        RemoveSubFsm(machine->Reference(), true);
    }
    m_GameFsms.clear();
}

bool GameAppState::IsOver() {
    // The line ends on purpose only by being shut down (the change of edition, the exit). One that simply ran out
    // of screens is not over: it gets its Home back, else the app would leave a blank window for good.
    return m_GameFsms.empty();
}

void GameAppState::Update() {
    ProjectAppState::Update();
    BringHomeBackToDryLines();
}

// Runs at each Update. For example, if the last screen closes with nothing queued, the machine is
// over, and an inactive, living Home is requested on a cleared stack. A machine without a Home is
// left alone.
void GameAppState::BringHomeBackToDryLines() {
    bool broughtBack = false;
    for (const std::shared_ptr<FSM>& machine : m_GameFsms) {
        if (!machine->IsOver()) {
            continue;
        }
        // A Home whose Enter or Exit failed would fail again at every frame: the line then stays as it is.
        const FSMState* home = machine->GetState(Key(EAppState::Home));
        if (home == nullptr || home->IsDead() || home->Active()) {
            continue;
        }
        ZADidaz::QBLog::Log("Game", "The " + machine->Name() + " machine ran out of screens: Home comes back");
        machine->SetState(Key(EAppState::Home), FSM::EQueue::Push, FSM::EStack::Clear);
        broughtBack = true;
    }
    if (!broughtBack) {
        return;
    }
    // The last screen may have left under its black fade, which the next screen would have lifted.
    LockedBlackFadeOut({}, 0.5f, true);
}

// Refuses whatever state is asked for, which leaves IsOver as this state's own sign that it may
// go.
bool GameAppState::CanMoveTo(FSMState* /*nextState*/) {
    return false;
}

void GameAppState::FrontUpdate() {
    ProjectAppState::FrontUpdate();
    if (!Engine::Input::GetKeyDown(Engine::KeyCode::Escape) || Main::IsSmartPhone()) {
        return;
    }
    FSM* machine = ActiveSubFsm(GetEdition());
    // Escape leads back to the menu only while Play is the top screen; on other screens this
    // method ignores it.
    if (machine && machine->TopState() && machine->TopState()->Reference() == Key(EGameState::Play)) {
        BackToMenu();
    }
}

bool GameAppState::OnUIButton(Engine::Button& button) {
    if (ProjectAppState::OnUIButton(button)) {
        return true;
    }
    const std::string& name = button.GetGameObject()->Name();
    // Names match by substring and "Pause" is tested first, so a button named "BackPause" would
    // pause.
    if (name.find("Pause") != std::string::npos) {
        if (Fsm()) {
            Fsm()->SetState(Key(ECommonState::Pause), FSM::EQueue::Push, FSM::EStack::Push);
        }
    } else if (name.find("Back") != std::string::npos) {
        BackToMenu();
    }
    return false;
}

ZADidaz::AdvancedFSM::FSM* GameAppState::GetGameFsm(int index) const {
    if (index < 0 || index >= static_cast<int>(m_GameFsms.size())) {
        return nullptr;
    }
    return m_GameFsms[index].get();
}

bool GameAppState::ReadAppState(EStateExchange appStateKey, EAppState defaultValue, bool resetAppState) {
    const EAppState screen = ReadValue<EAppState>(Key(appStateKey), defaultValue);
    // Count means that no screen is asked for. After a call with resetAppState, a second call
    // therefore finds Count and returns false, unless a new screen was written in between.
    if (screen == EAppState::Count) {
        return false;
    }
    if (Fsm()) {
        Fsm()->SetState(Key(screen));
    }
    if (resetAppState) {
        WriteValue(Key(appStateKey), EAppState::Count);
    }
    return true;
}

void GameAppState::BackToMenu() {
    // Unlike GameState::WriteMenuLevel, this leaves the stored level untouched when the main menu
    // is in the game.
    if (!Main::MainMenuInGame()) {
        WriteValue(Key(EStateExchange::LevelToLoad), -1);
    }
    FadeAndReload({}, 0.5f);
}

void GameAppState::BackToMenu(FSMState* /*state*/, bool /*disconnect*/) {
    BackToMenu();
}

// Without an entered game state, a sub-machine under the Game key or a GenericAppState on top,
// nothing is reloaded and done is not called.
void GameAppState::ReloadCurrentState(Engine::Edition edition, Action done) {
    GameAppState* instance = ActiveInstance(edition);
    if (!instance) {
        return;
    }
    const auto found = instance->SubFsms().find(AppKey(ESubFsm::Game, edition));
    if (found == instance->SubFsms().end()) {
        return;
    }
    if (auto* top = dynamic_cast<GenericAppState*>(found->second->TopState())) {
        top->FadeAndReload(std::move(done), 0.5f);
    }
}

bool GameAppState::ReloadThroughGameState(Engine::Edition edition) {
    FSM* machine = ActiveSubFsm(edition);
    if (!machine) {
        return false;
    }
    // The order matters: Unloading clears the stack, then Loading is queued behind it and replaces
    // it, so the machine is not left without a screen.
    machine->SetState(AppKey(EGameState::Unloading, edition), FSM::EStack::Clear);
    machine->SetState(AppKey(EGameState::Loading, edition), FSM::EQueue::Push, FSM::EStack::Replace);
    return true;
}

void GameAppState::ChangeAppVersion() {
    CloseWithFade(
        [this] {
            MainSave::SetAppVersion(EVersion::Count);
            // The bar lives under the persistent canvas and would stand over the chooser and the other edition.
            if (const Engine::Ref<BottomMenuUI> bar = BottomMenuUI::Instance(GetEdition()); bar && bar->Animator()) {
                Engine::Destroy(bar->Animator()->GetGameObject());
            }
            // The edition's retries stop here, else they would sign in beside the next start's sign-in.
            if (const Engine::Ref<PlayfabManager> manager = PlayfabManager::InstanceIfAny(GetEdition())) {
                manager->EndSignIn();
            }
            // This must come before the chooser is requested: CanMoveTo refuses moves, and IsOver
            // turns true only when no machine is left.
            ShutdownGameFsms();
            // Chosen again in this process, the line starts at its splash screen.
            WriteValue(Key(EStateExchange::StateToLoad), EAppState::SplashScreen);
            if (const Engine::Ref<FSM> application = Main::Fsm()) {
                application->SetState(EVersionState::ChooseVersion);
            }
        },
        0.5f);
}

}  // namespace QBGame
