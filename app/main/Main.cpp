/*
 * Takes the app from the version choice into the chosen edition's Game state, and gives the rest
 * of the program static access to pop-ups, error reports and device queries. StartApplication
 * enters a chooser state; SetAppVersion records the version, activates its edition and hands
 * DelayedApplicationStart to a fade. That step clears the other edition's managers, loads the
 * sheets, registers states and services, then sets the first state. The version lives in
 * process-wide statics, and edition-dependent methods get it through ChosenEdition, which is empty
 * for an unrecognized version. The static getters and pop-up calls also cope with there being no
 * Main.
 */
#include "app/main/Main.h"

#include "game/save/SaveGlobals.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "online/ads/QBAds.h"
#include "online/analytics/QBAnalytics.h"
#include "online/push/QBFirebase.h"
#include "online/save/GameSaveManager.h"

#include <algorithm>
#include <chrono>

#include "app/backstack/BackButtonManager.h"
#include "app/debug/DC_Editor.h"
#include "app/debug/DC_Launcher.h"
#include "app/debug/DC_Log.h"
#include "app/edition/GameManagerApp.h"
#include "app/game/StateRegistry.h"
#include "app/main/DesktopNotice.h"
#include "app/main/TemplateHostSlots.h"
#include "app/save/MainSave.h"
#include "app/sheets/LevelDesignRSD.h"
#include "app/sheets/SettingsRSD.h"
#include "app/sheets/TimeRSD.h"
#include "app/states/AppStateKeys.h"
#include "app/toolkit/setup/ToolkitSetup.h"
#include "app/ui/BlackFader.h"
#include "engine/content/AssetReference.h"
#include "engine/content/Assets.h"
#include "engine/core/device/Device.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/Enum.h"
#include "engine/input/Input.h"
#include "engine/net/http/HttpSettings.h"
#include "engine/net/http/WebRequest.h"
#include "framework/assets/AssetResourcesLoader.h"
#include "framework/cheat/CheatActivator.h"
#include "framework/checks/Validity.h"
#include "framework/input/Uninput.h"
#include "framework/localization/Localization.h"
#include "framework/log/QBLog.h"
#include "framework/routines/CoroutineManager.h"
#include "game/screens/stack/zr2024/GameManager.h"
#include "online/facade/PlayfabInstance.h"
#include "online/signin/PlayfabManager.h"

namespace QBGame {
namespace {

/// Adds the edition's component unless the container holds one of that edition already.
template <class T>
void AddOnceFor(ZADidaz::QBObject& container, Engine::Edition edition) {
    // One container may hold the same component type once for each edition, so the presence of the
    // type alone isn't enough and the edition must be compared too.
    const auto components = container.GetQBComponents<T>();
    const bool present = std::ranges::any_of(
        components, [&](const std::shared_ptr<T>& component) { return component->GetEdition() == edition; });
    if (!present) {
        container.AddQBComponent<T>(true, edition);
    }
}

using ZADidaz::ArrayList;
using ZADidaz::QBLog;
using ZADidaz::ReferenceKey;
using ZADidaz::Value;
using ZADidaz::AdvancedFSM::FSM;
using ZADidaz::AdvancedFSM::FSMState;

const Engine::Registered<Main> c_MainType("QBGame.Main");

constexpr const char* c_UnknownVersion = "App selected Version is not recognized";
constexpr float c_InternetCheckSeconds = 5.0f;

// Kept outside Main so that the version, its change event and the runtime flag can be used when no
// Main exists. Until SetAppVersion is called, the version reads as ZR2025.
struct MainStatics {
    bool runtime = false;
    EVersion version = EVersion::ZR2025;
    Engine::Event<> versionChange;
};

MainStatics& Statics() {
    return Engine::ProcessState<MainStatics>();
}

void LogUnknownVersion() {
    QBLog::LogRed("Errors", c_UnknownVersion);
}

// A missing text becomes an empty Value, which stays distinct from a Value holding an empty
// string.
Value TextValue(const Main::Text& text) {
    return text ? Value(*text) : Value();
}

/// The states that each edition adds to the application machine, in order.
const std::vector<ReferenceKey>& ApplicationStateKeys() {
    // These are plain keys without an edition. They are turned into edition keys when looked up,
    // so both editions' states can sit in the same machine.
    static const std::vector<ReferenceKey> keys{
        EAppState::Game,    ECommonState::Error, ECommonState::RateGame,       ECommonState::Win,
        ECommonState::Lose, EAppState::TestApp,  EAppState::PlayfabConnection,
    };
    return keys;
}

// The callback gets true for any result other than a connection error. It is called from the
// coroutine after the exchange ends, not from the method that started it.
Engine::Routine CheckInternet(std::function<void(bool)> callback) {
    Engine::HttpRequest request = Engine::HttpRequest::Get(Engine::HttpSettings::InternetCheckUrl());
    // The constant is in seconds and the request wants milliseconds: 5.0 gives 5000.
    request.Timeout = std::chrono::milliseconds(static_cast<int>(c_InternetCheckSeconds * 1000));
    const std::shared_ptr<Engine::WebRequest> exchange = Engine::WebRequest::Send(std::move(request));
    co_await exchange;
    // An error status or an undecodable body still proves that the network answers.
    const bool online = exchange->Result() != Engine::WebResult::ConnectionError;
    if (callback) {
        callback(online);
    }
}

}  // namespace

// The three flags described here are read through UseCanvasScreenSpaceCamera, MainMenuInGame and
// IsDebug, each of which gives false when there is no Main.
void Main::Describe(Engine::TypeBuilder<Main>& type) {
    type.Field("m_Market", &Main::m_Market);
    type.Field("m_UseCanvasScreenSpaceCamera", &Main::m_UseCanvasScreenSpaceCamera);
    type.Field("m_MainMenuInGame", &Main::m_MainMenuInGame);
    type.Field("m_DisplayDebugInfo", &Main::m_DisplayDebugInfo);
}

// Null both when no instance exists and when the existing one isn't a Main, so callers have to
// test the result.
Main* Main::Get() {
    return dynamic_cast<Main*>(InstanceIfAny().Get());
}

// Creation and the frame.

void Main::OnAwake() {
    InstallToolkit();
    ConnectTemplateHost();
    DC_Editor::ClearConsoleLogs();
    MobileMain::OnAwake();
    // The notifier shows its messages through Main's pop-ups, so it is installed here and taken
    // out again in OnDestroy.
    DesktopNotice::Install();
    Engine::Input::SetMultiTouchEnabled(false);
    Engine::Device::Profile().TargetFrameRate = 60;
}

void Main::InitializeLogger() {
    MobileMain::InitializeLogger();
    QBLog::SetProjectName("QBGame");
    EnableLogs();
}

void Main::CreateManagers(ManagerList& managers) {
    MobileMain::CreateManagers(managers);
}

void Main::InitializeUninput(ManagerList* managers) {
    MobileMain::InitializeUninput(managers);
}

void Main::SetApplicationDefaultApplicationOptions() {
    MobileMain::SetApplicationDefaultApplicationOptions();
    // Set after the base's own options, so that these three values are the ones that stand.
    m_Application->SetDefaultOption(FSM::EQueue::Push);
    m_Application->SetDefaultOption(FSM::EStack::Clear);
    m_Application->SetDefaultOption(FSM::EExit::DoNothing);
}

void Main::Start() {
    MobileMain::Start();
    // Raised only once the base's Start has returned. Nothing in this file lowers it again, so
    // IsRuntime stays true even after this Main is destroyed.
    Statics().runtime = true;
}

void Main::StartApplication() {
    MobileMain::StartApplication();
    // No version has been chosen at this point, so the chooser is made for whichever edition is
    // active. The editions' own states are registered later, in RegisterEditionStates.
    const std::shared_ptr<FSMState> chooser =
        StateRegistry::Make(EVersionState::ChooseVersion, Engine::ActiveEdition());
    if (!ZADidaz::EngineExtensions::IsValid(chooser, "Main.StartApplication().ChooseVersionState")) {
        return;
    }
    m_Application->RegisterState(chooser);
    // The state has to be registered before it can be set by its key. Without a valid chooser the
    // method has already returned and the machine is left without this first state.
    m_Application->SetState(EVersionState::ChooseVersion);
}

void Main::Update() {
    // An exception derived from std::exception ends only the rest of this frame's update; it is
    // reported and the next frame runs as usual. Anything else thrown passes through.
    try {
        MobileMain::Update();
    } catch (const std::exception& exception) {
        ShowException(exception);
    }
}

// Reports twice, the message first and then the stack trace, each as a friendly text of its own
// with no debug text.
void Main::ShowException(const std::exception& exception) {
    PopUpError(exception.what(), std::nullopt);
    PopUpError(Engine::Log::StackTrace(), std::nullopt);
}

void Main::OnDestroy() {
    // The subscription is made late, in DelayedApplicationStart, so a Main destroyed before any
    // version was started has nothing to remove.
    if (m_FocusSubscribed) {
        OnApplicationFocusCB().UnsubscribeAll(this);
    }
    // Removed before the base is torn down, so that the desktop no longer calls into Main's
    // pop-ups from then on.
    DesktopNotice::Uninstall();
    MobileMain::OnDestroy();
}

// Logs.

void Main::EnableLogs() {
    // One setting can govern several type names. Both spellings are needed: this file itself logs
    // under "Error" and under "Errors", and a name left out of the list wouldn't follow its
    // setting.
    const auto set = [](std::initializer_list<const char*> types, bool enabled) {
        for (const char* type : types) {
            QBLog::EnableLogType(type, enabled);
        }
    };
    set({"Error", "Errors"}, DC_Log::ErrorLogEnabled());
    set({"Warning", "Warnings"}, DC_Log::WarningLogEnabled());
    set({"Debug"}, DC_Log::DebugLogEnabled());
    set({"Object"}, DC_Log::ObjectLogEnabled());
    set({"Info"}, DC_Log::InfoLogEnabled());
    set({"Device"}, DC_Log::DeviceLogEnabled());
    set({"Client"}, DC_Log::ClientLogEnabled());
    set({"Net"}, DC_Log::NetLogEnabled());
    set({"CtxFsm", "CtxMsg"}, DC_Log::ContextLogEnabled());
    set({"FSM"}, DC_Log::FSMLogEnabled());
    set({"FSMState"}, DC_Log::FSMStateLogEnabled());
    set({"FSMDump"}, DC_Log::FSMDumpLogEnabled());
    set({"Battery"}, DC_Log::BatteryLogEnabled());
    set({"Input"}, DC_Log::UninputLogEnabled());
}

// These types belong to services that exist per edition, so they are switched at the end of
// DelayedApplicationStart and left as they are when no edition is recognized.
void Main::EnableVersionnedLogs() {
    if (!ChosenEdition()) {
        return;
    }
    QBLog::EnableLogType("BackButton", DC_Log::BackButtonLogEnabled());
    QBLog::EnableLogType("QBAnalytics", DC_Log::AnalyticsLogEnabled());
    QBLog::EnableLogType("QBAds", DC_Log::AdsLogEnabled());
    QBLog::EnableLogType("QBFirebase", DC_Log::FirebaseLogEnabled());
}

// The edition.

EVersion Main::Version() {
    return Statics().version;
}

// Turns the stored version into an edition. Each call with an unrecognized version writes the red
// log line again and returns empty, so callers can simply stop without logging.
std::optional<Engine::Edition> Main::ChosenEdition() {
    const std::optional<Engine::Edition> edition = EditionOf(Version());
    if (!edition) {
        LogUnknownVersion();
    }
    return edition;
}

Engine::Event<>& Main::OnVersionChange() {
    return Statics().versionChange;
}

// Starts a change of version. The static is written before the edition is looked up, because
// ChosenEdition reads it in everything that follows. The actual switch happens in the fade's
// callback, so on return the new edition is active but its states may not be registered yet.
void Main::SetAppVersion(EVersion version) {
    MainSave::SetAppVersion(version);
    Statics().version = version;
    ZADidaz::AssetResourcesLoader::SetPrefabPrefix(Engine::EnumName(version));
    const std::optional<Engine::Edition> edition = EditionOf(version);
    if (!edition) {
        LogUnknownVersion();
        return;
    }
    Engine::SetActiveEdition(*edition);
    BlackFader::FadeIn(
        [] {
            // Main is looked up again instead of being captured, since it may have been destroyed
            // by the time the fade calls back.
            if (Main* main = Get()) {
                main->DelayedApplicationStart();
            }
        },
        0.5f);
}

// Runs once for each version choice, so every step must bear repeating in the same process. The
// order matters: the other edition is cleared first, the sheets are initialized before the states
// are made, and the states are registered before one of them is set.
void Main::DelayedApplicationStart() {
    ClearZRManagers();
    // The other line's objects are freed at the end of this frame; the templates, layouts and art that only they
    // held stay in the asset cache until an unload of the unused, which nothing else in the app asks for.
    // Loads of that line whose references went with it (a kept editor's grid, say) could be released by nothing
    // else; they go once their references have, and a second unload takes what they alone held.
    const std::optional<Engine::Edition> chosen = ChosenEdition();
    // The wait of one frame is needed because destroyed objects still hold their assets until the
    // frame ends; an unload right now would find those assets in use.
    ZADidaz::CoroutineManager::DelayOneFrame(
        [chosen] {
            // The edition is captured by value because this runs after the method has returned.
            // The first unload drops the references that the release below depends on, and the
            // second collects what those loads had kept.
            Engine::Assets::UnloadUnused();
            if (chosen) {
                Engine::AssetOperation::ReleaseUnreferencedLoads(
                    *chosen == Engine::Edition::ZR2025 ? Engine::Edition::ZR2024 : Engine::Edition::ZR2025);
                Engine::Assets::UnloadUnused();
            }
        },
        this, ZADidaz::CoroutineManager::ECoroutinePersistanceMode::Persistent);
    // Listeners already read the new version here, and the other edition's managers are marked for
    // destruction. On a first choice the new edition's states aren't registered yet, so a listener
    // can't switch to one of them.
    OnVersionChange().Raise();
    LevelDesignRSD::Init();
    TimeRSD::Init();
    SettingsRSD::Init();
    const std::optional<Engine::Edition> edition = ChosenEdition();
    if (edition) {
        RegisterEditionStates(*edition);
        AddEditionServices(*edition);
        ZADidaz::Localization::LoadLanguage(MainSave::SmartLanguage());
        GameManagerApp::SetEventSystem(*edition);
    }
    const EStartState start = DC_Launcher::StartState();
    // All three start states lead to the same Game state. Any other value is logged and leaves the
    // machine in the state it was in.
    if (start == EStartState::Game || start == EStartState::QvSplashScreen || start == EStartState::Home) {
        if (edition) {
            m_Application->SetState(AppKey(EAppState::Game, *edition));
        }
    } else {
        QBLog::Log("Error", "Unhandled Start State: " + Engine::EnumName(start));
    }
    EnableVersionnedLogs();
    // This method runs again when a version is chosen again; without the flag, each choice would
    // add another subscription and one return to the app could load the save several times.
    if (!m_FocusSubscribed) {
        OnApplicationFocusCB().Subscribe(this, &Main::ReloadPlayfabSave);
        m_FocusSubscribed = true;
    }
}

void Main::RegisterEditionStates(Engine::Edition edition) {
    for (const ReferenceKey& plainKey : ApplicationStateKeys()) {
        // A line chosen again in the same process keeps its first states.
        if (m_Application->IsStateRegistered(ZADidaz::EditionKey(plainKey, edition))) {
            continue;
        }
        // The registry may have nothing for a key in this edition; such a key is skipped and the
        // rest are still registered.
        if (const std::shared_ptr<FSMState> state = StateRegistry::Make(plainKey, edition)) {
            m_Application->RegisterState(state);
        }
    }
}

void Main::AddEditionServices(Engine::Edition edition) {
    ZADidaz::QBObject& container = ComponentContainer();
    // A line chosen again in the same process keeps the facades it was given the first time.
    AddOnceFor<Services::QBAds>(container, edition);
    AddOnceFor<Services::QBAnalytics>(container, edition);
    AddOnceFor<Services::QBFirebase>(container, edition);
    // Called on every choice, not only when the components are new, so the banner is asked for
    // again when the player comes back to an edition.
    Services::QBAds::ShowBanner(true, edition);
}

// Removes what the edition that was not chosen left behind. On a first choice that edition has
// usually never run, so each manager is looked up and tested before it is destroyed. The chosen
// edition's own managers are left alone, including when the same version is chosen twice.
void Main::ClearZRManagers() {
    const std::optional<Engine::Edition> chosen = ChosenEdition();
    if (!chosen) {
        return;
    }
    const Engine::Edition other =
        *chosen == Engine::Edition::ZR2025 ? Engine::Edition::ZR2024 : Engine::Edition::ZR2025;
    // The two editions have unrelated GameManager types, hence a branch for each. The packaged
    // content is released only when a manager was there.
    if (other == Engine::Edition::ZR2024) {
        if (const Engine::Ref<Quorvel::ZR2024::GameManager> manager = Quorvel::ZR2024::GameManager::Instance()) {
            Engine::Destroy(manager->GetGameObject());
            GameManagerApp::ReleasePackaged(other);
        }
    } else if (const Engine::Ref<Quorvel::GameManager> manager = Quorvel::GameManager::Instance()) {
        Engine::Destroy(manager->GetGameObject());
        GameManagerApp::ReleasePackaged(other);
    }
    // The other line's screens have gone with its machine; their layouts would only wait for its return, which
    // reads them again.
    Engine::Assets::ReleaseLayouts(other);
    if (const Engine::Ref<BackButtonManager> manager = BackButtonManager::InstanceIfAny(other)) {
        Engine::Destroy(manager->GetGameObject());
    }
    if (Quorvel::PlayfabInstance* facade = Quorvel::PlayfabInstance::Instance(other)) {
        // Logging out comes before the destruction, while the facade can still carry it out.
        facade->Logout();
        Engine::Destroy(facade->GetGameObject());
    }
    if (const Engine::Ref<PlayfabManager> manager = PlayfabManager::InstanceIfAny(other)) {
        Engine::Destroy(manager->GetGameObject());
    }
    // The line left behind keeps its manager but not the player's core section, which it may no longer write.
    Quorvel::GameSaveManager& saves = Quorvel::GameSaveManager::Instance(other);
    // Each edition has its own SaveCore type. A default-constructed one replaces the player's data
    // in memory.
    if (other == Engine::Edition::ZR2024) {
        saves.SetSaveCore(Quorvel::ZR2024::SaveCore());
    } else {
        saves.SetSaveCore(Quorvel::SaveCore());
    }
}

// Called on every focus change, both gain and loss. The save is loaded again only on a gain, with
// an edition chosen and its facade logged in; otherwise the call does nothing.
void Main::ReloadPlayfabSave(bool hasFocus) {
    const std::optional<Engine::Edition> chosen = ChosenEdition();
    if (!hasFocus || !chosen) {
        return;
    }
    const Quorvel::PlayfabInstance* facade = Quorvel::PlayfabInstance::Instance(*chosen);
    if (facade == nullptr || !facade->PlayfabLoggedIn()) {
        return;
    }
    // Only the 2025 line has this check: while its manager blocks connections, the reload is
    // skipped. A missing manager doesn't prevent the load.
    if (*chosen == Engine::Edition::ZR2025) {
        const Engine::Ref<PlayfabManager> manager = PlayfabManager::InstanceIfAny(*chosen);
        if (manager && manager->BlockConnection) {
            return;
        }
    }
    PlayfabManager::LoadPlayerSave(*chosen);
}

// Pop-ups.

const std::vector<std::shared_ptr<FSMState>>& Main::PopUps(Engine::Edition edition) const {
    return edition == Engine::Edition::ZR2024 ? m_PopUps2024 : m_PopUps2025;
}

// Returns the first idle pop-up of the edition's pool and makes a new one only when all are in
// use, so the pool grows to the largest number open at once. The pool shares ownership of the
// states, and the caller gets a plain pointer that must not be deleted. Null means that the
// registry could not make one.
FSMState* Main::GetPopUpState(Engine::Edition edition) {
    std::vector<std::shared_ptr<FSMState>>& pool = edition == Engine::Edition::ZR2024 ? m_PopUps2024 : m_PopUps2025;
    for (const std::shared_ptr<FSMState>& popUp : pool) {
        if (!popUp->Active()) {
            return popUp.get();
        }
    }
    // The pool's size serves as the next number: the first 2025 pop-up is "PopUp20250" and the
    // second "PopUp20251". This keeps the names unique as long as nothing is taken out of the
    // pool.
    const std::string reference =
        std::string(edition == Engine::Edition::ZR2024 ? "PopUp2024" : "PopUp2025") + std::to_string(pool.size());
    const std::shared_ptr<FSMState> made = StateRegistry::MakePopUp(reference, edition);
    if (!made) {
        return nullptr;
    }
    // Kept in the pool as well as registered, so that later calls can find it again once it is no
    // longer active.
    pool.push_back(made);
    m_Application->RegisterState(made);
    return made.get();
}

// Fills an idle pop-up with texts and button actions by sending it data; it doesn't set the
// machine's state itself. An empty action stands for a button that isn't wanted. With no
// recognized edition or no usable pop-up it returns without calling any of the actions.
void Main::PopUp(const Text& info, const Text& debugInfo, const Text& title, Action onValidate, Action onRetry,
                 Action onCancel, Action onClose, Action onExitPopup, const Text& popupVariant) {
    Main* main = Get();
    if (!main || !main->m_Application) {
        // With no Main or no machine nothing can be shown, so the call is answered as if a button
        // had been pressed. The first action that is set, in this order, runs alone: given only
        // onCancel and onRetry, onCancel runs. onExitPopup then follows in any case, so a caller
        // waiting for the end isn't left hanging.
        for (Action* action : {&onValidate, &onClose, &onCancel, &onRetry}) {
            if (*action) {
                (*action)();
                break;
            }
        }
        if (onExitPopup) {
            onExitPopup();
        }
        return;
    }
    const std::optional<Engine::Edition> edition = ChosenEdition();
    if (!edition) {
        return;
    }
    FSMState* popUp = main->GetPopUpState(*edition);
    // The pointer is checked for null before Active is called on it, so the order of the two tests
    // matters.
    if (!ZADidaz::EngineExtensions::IsValid(popUp, "Main.PopUp().ECommonState.PopUp") || popUp->Active()) {
        return;
    }
    // All four buttons are sent every time, empty ones included, because the pop-up may have
    // served an earlier call with other buttons. The actions are moved from here on and can't be
    // used again below.
    popUp->ReceiveData(AppKey(EPopUpButton::Validate, *edition), ArrayList{Value(std::move(onValidate))});
    popUp->ReceiveData(AppKey(EPopUpButton::Retry, *edition), ArrayList{Value(std::move(onRetry))});
    popUp->ReceiveData(AppKey(EPopUpButton::Cancel, *edition), ArrayList{Value(std::move(onCancel))});
    popUp->ReceiveData(AppKey(EPopUpButton::Close, *edition), ArrayList{Value(std::move(onClose))});
    popUp->ReceiveData(std::string("Info"),
                       ArrayList{TextValue(info), Value(std::move(onExitPopup)), TextValue(popupVariant)});
    // The debug text and the title are sent only when given; an empty string still counts as
    // given.
    if (debugInfo) {
        popUp->ReceiveData(std::string("DebugInfo"), ArrayList{Value(*debugInfo)});
    }
    if (title) {
        popUp->ReceiveData(std::string("Title"), ArrayList{Value(*title)});
    }
}

void Main::YesNoPopUp(const Text& info, const Text& debugInfo, const Text& title, Action onValidate, Action onCancel,
                      Action onClose, const Text& popupVariant) {
    // The first empty argument is the retry action and the second the exit action.
    PopUp(info, debugInfo, title, std::move(onValidate), {}, std::move(onCancel), std::move(onClose), {}, popupVariant);
}

void Main::ErrorPopUp(const Text& info, const Text& debugInfo, const Text& title, Action onValidate, Action onCancel) {
    // Offers validate and cancel only, and fixes the variant to the red one.
    PopUp(info, debugInfo, title, std::move(onValidate), {}, std::move(onCancel), {}, {}, std::string("RedPopUp"));
}

void Main::PopUpInfo(const Text& info, const Text& debugInfo, const Text& title, Action onExitPopup,
                     const Text& popupVariant) {
    // One shared empty action, so that only the close button shows.
    static const Action c_Close = [] {};
    // The shared action does nothing, yet it counts as set, unlike the empty braces passed for the
    // other buttons. When nothing can be shown, it is the one that PopUp runs before onExitPopup.
    PopUp(info, debugInfo, title, {}, {}, {}, c_Close, std::move(onExitPopup), popupVariant);
}

void Main::PopUpWatchAd(const Text& info, Action onValidate, Action onCancel, Action onClose, Action onExitPopup,
                        const Text& popupVariant) {
    PopUp(info, std::nullopt, std::nullopt, std::move(onValidate), {}, std::move(onCancel), std::move(onClose),
          std::move(onExitPopup), popupVariant);
}

// Sends the error to the chosen edition's Error state, not to the pooled pop-ups, and writes it to
// the log in every case. The log line therefore appears even when there is no machine, no
// recognized edition or no such state.
void Main::PopUpError(const std::string& errorFriendly, const Text& debugError) {
    const Engine::Ref<FSM> fsm = Fsm();
    if (fsm) {
        if (const std::optional<Engine::Edition> edition = ChosenEdition()) {
            FSMState* error = fsm->GetState(AppKey(ECommonState::Error, *edition));
            if (ZADidaz::EngineExtensions::IsValid(error, "Main.PopUpError().EHelperState.Error")) {
                error->ReceiveData(std::string("Error"), ArrayList{Value(errorFriendly)});
                if (debugError) {
                    error->ReceiveData(std::string("DebugError"), ArrayList{Value(*debugError)});
                }
            }
        }
    }
    std::string line = errorFriendly;
    // "Load failed" with the debug text "code 7" is logged as two lines. An empty debug text adds
    // nothing here, although it is still sent to the state.
    if (debugError && !debugError->empty()) {
        line += "\n" + *debugError;
    }
    QBLog::LogRed("Error", line);
}

// The internet and the device.

void Main::CheckInternetConnection(std::function<void(bool)> callback) {
    // Returns at once; the answer comes through the callback after the request ends. Whatever the
    // callback captures must stay valid until then, and the request's timeout is five seconds.
    ZADidaz::CoroutineManager::StartCoroutine(CheckInternet(std::move(callback)), {}, nullptr,
                                              ZADidaz::CoroutineManager::ECoroutinePersistanceMode::Persistent);
}

// Null when there is no machine, and the caller doesn't own the state.
FSMState* Main::TopState() {
    const Engine::Ref<FSM> fsm = Fsm();
    return fsm ? fsm->TopState() : nullptr;
}

bool Main::IsRuntime() {
    return Statics().runtime;
}

// Width over height, held between 1 and 2: 1920 by 1080 gives about 1.78, 2400 by 1080 gives 2,
// and a portrait 1080 by 1920 gives 1. A height of zero or less also gives 1, which avoids the
// division.
float Main::ScreenSizeRatio() {
    const Engine::Vector2Int size = Engine::Device::Profile().ScreenSize;
    if (size.y <= 0) {
        return 1.0f;
    }
    return std::clamp(static_cast<float>(size.x) / static_cast<float>(size.y), 1.0f, 2.0f);
}

bool Main::MainMenuInGame() {
    const Main* main = Get();
    return main && main->m_MainMenuInGame;
}

bool Main::UseCanvasScreenSpaceCamera() {
    const Main* main = Get();
    return main && main->m_UseCanvasScreenSpaceCamera;
}

Engine::Rect Main::SafeArea() {
    return Engine::Device::SafeArea();
}

bool Main::IsDebug() {
    const Main* main = Get();
    return main && main->m_DisplayDebugInfo;
}

// Needs the launcher's easy cheat together with either enabled cheats or the editor, and then C
// held without U. CanCheatUI asks for the opposite keys, so holding both satisfies neither.
bool Main::CanCheatGame() {
    const bool allowed = DC_Launcher::EasyCheat() && (ZADidaz::GameGeneric::Cheat::CheatActivator::CheatEnabled() ||
                                                      Engine::Device::Profile().IsEditor);
    return allowed && Engine::Input::GetKey(Engine::KeyCode::C) && !Engine::Input::GetKey(Engine::KeyCode::U);
}

bool Main::CanCheatUI() {
    const bool allowed = DC_Launcher::EasyCheat() && (ZADidaz::GameGeneric::Cheat::CheatActivator::CheatEnabled() ||
                                                      Engine::Device::Profile().IsEditor);
    return allowed && Engine::Input::GetKey(Engine::KeyCode::U) && !Engine::Input::GetKey(Engine::KeyCode::C);
}

// On allows all four orientations and sets the current one to Unknown. Off locks the app to the
// default orientation.
void Main::ActivateDeviceOrientation(bool on) {
    using Orientation = Engine::DeviceOrientation;
    for (Orientation orientation : {Orientation::Portrait, Orientation::PortraitUpsideDown, Orientation::LandscapeLeft,
                                    Orientation::LandscapeRight}) {
        ZADidaz::Uninput::EnableDeviceOrientation(orientation, on);
    }
    if (on) {
        ZADidaz::Uninput::SetDeviceOrientation(Orientation::Unknown);
        return;
    }
    // The loop above has just disabled all four, so the default must be enabled again after it,
    // and before it is set as the current orientation.
    ZADidaz::Uninput::EnableDeviceOrientation(ZADidaz::Uninput::s_DefaultDeviceOrientation, true);
    ZADidaz::Uninput::SetDeviceOrientation(ZADidaz::Uninput::s_DefaultDeviceOrientation);
}

}  // namespace QBGame
