/*
 * Signs the player in for one edition and has the save loaded afterwards. An attempt runs from
 * ConnectToPlayfab through the server configuration (after a connection check in 2024) and
 * AccountStep to OnLoginSucceeded or OnLoginFailed. The save store's outcome comes back through
 * SaveOutcome and is raised again as this manager's own events, whose first handlers switch online
 * mode on or off. Update keeps this going: offline and searching, it connects again at an
 * interval; online, it reloads the save at the same interval.
 */
#include "online/signin/PlayfabManager.h"

#include "app/edition/GameManagerApp.h"
#include "app/save/DeviceId.h"
#include "app/services/ServicesManager.h"
#include "app/services/UserProfile.h"
#include "app/services/zr2024/ServicesManager.h"
#include "app/services/zr2024/UserProfile.h"
#include "app/sheets/TimeRSD.h"
#include "engine/core/device/Device.h"
#include "engine/core/log/Log.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/core/time/Time.h"
#include "framework/routines/CoroutineManager.h"
#include "game/songs/GameSongDatabase.h"
#include "online/backend/PlayFabError.h"
#include "online/facade/PlayfabInstance.h"
#include "online/save/GameSaveManager.h"
#include "online/save/SaveOutcome.h"

namespace QBGame {
namespace {

const Engine::Registered<PlayfabManager> c_PlayfabManagerType;

float CheckInterval() {
    // Without a TimeRSD the interval is 0, so a timer passes it on the first frame with a positive
    // delta.
    const std::shared_ptr<TimeRSD> times = TimeRSD::Instance();
    return times ? times->PlayfabConnectionCheckInterval : 0.0f;
}

bool InternetReachable() {
    return Engine::Device::Profile().Reachability != Engine::NetworkReachability::NotReachable;
}

bool Is2024(Engine::Edition edition) {
    return edition == Engine::Edition::ZR2024;
}

// Longer than any answer may take: an attempt whose answer never came (its routine ended with a scene) stops
// counting as under way.
constexpr float c_AttemptTimeOut = 60.0f;  // real seconds

}  // namespace

void PlayfabManager::Describe(Engine::TypeBuilder<PlayfabManager>& type) {
    type.Field("BlockConnection", &PlayfabManager::BlockConnection);
}

void PlayfabManager::GetPlayfabSave(Engine::Edition edition) {
    if (const Engine::Ref<PlayfabManager> manager = Instance(edition)) {
        manager->ConnectToPlayfab();
    }
}

void PlayfabManager::Awake() {
    ZADidaz::QBBehaviourPersistantSingleton<PlayfabManager>::Awake();
    // Only the registered instance hooks itself up, and only once. A duplicate leaves m_Subscribed
    // false, so its OnDestroy does not clear the GetPlayfabSave that the real instance filled.
    if (InstanceIfAny(GetEdition()).Get() != this || m_Subscribed) {
        return;
    }
    // Subscribed before any screen can be, so that these run first.
    OnSaveLoaded.Subscribe(this, &PlayfabManager::Login);
    OnSaveRecoveryFailed.Subscribe(this, &PlayfabManager::SaveRecoveryFailed);
    OnPlayfabLogOut.Subscribe(this, &PlayfabManager::OnLogOut);
    // The save manager tells its outcome through its own events; this manager relays them to the screens.
    const Engine::Edition edition = GetEdition();
    Quorvel::SaveOutcome& outcome = Quorvel::SaveOutcome::Of(edition);
    outcome.OnSaveLoaded.Subscribe(this, [this] { OnSaveLoaded.Raise(); });
    outcome.OnSaveRecoveryFailed.Subscribe(this, [this](const std::string& reason) { RaiseFailure(reason); });
    // Captures the edition rather than this, so the manager is looked up at each call.
    outcome.GetPlayfabSave = [edition] { GetPlayfabSave(edition); };
    m_Subscribed = true;
    m_TryConnectionTimer = 0.0f;
    m_ReloadSaveTimer = 0.0f;
}

void PlayfabManager::OnDestroy() {
    if (m_Subscribed) {
        OnSaveLoaded.Unsubscribe(this, &PlayfabManager::Login);
        OnSaveRecoveryFailed.Unsubscribe(this, &PlayfabManager::SaveRecoveryFailed);
        OnPlayfabLogOut.Unsubscribe(this, &PlayfabManager::OnLogOut);
        Quorvel::SaveOutcome& outcome = Quorvel::SaveOutcome::Of(GetEdition());
        outcome.OnSaveLoaded.UnsubscribeAll(this);
        outcome.OnSaveRecoveryFailed.UnsubscribeAll(this);
        outcome.GetPlayfabSave = nullptr;
        m_Subscribed = false;
    }
    ZADidaz::QBBehaviourPersistantSingleton<PlayfabManager>::OnDestroy();
}

void PlayfabManager::Update() {
    ZADidaz::QBBehaviourPersistantSingleton<PlayfabManager>::Update();
    TrySaveRecovery();
}

bool PlayfabManager::IsOnline() const {
    return GameManagerApp::IsOnlineMode(GetEdition());
}

void PlayfabManager::TrySaveRecovery() {
    if (!Is2024(GetEdition()) && BlockConnection) {
        return;
    }
    const float interval = CheckInterval();
    if (!IsOnline() && m_SearchingConnection) {
        // The timer must pass the interval, not just reach it: with an interval of 5 and frames of
        // 0.5, the tenth frame gives 5.0 and the eleventh connects.
        m_TryConnectionTimer += Engine::Time::Delta();
        if (m_TryConnectionTimer > interval) {
            m_TryConnectionTimer = 0.0f;
            ConnectToPlayfab();
        }
    }
    // Asked again instead of using an else, because ConnectToPlayfab can raise a failure at once
    // and so change the mode. While offline the reload timer keeps its value.
    if (IsOnline()) {
        m_ReloadSaveTimer += Engine::Time::Delta();
        if (m_ReloadSaveTimer > interval) {
            m_ReloadSaveTimer = 0.0f;
            LoadSave();
        }
    }
}

void PlayfabManager::ConnectToPlayfab() {
    if (!InternetReachable()) {
        RaiseFailure("No internet connection");
        return;
    }
    if (AttemptUnderWay()) {
        Engine::Log::Info("[PlayfabManager].ConnectToPlayfab - a sign-in is already under way");
        // No event of its own: the caller hears the outcome of the attempt already running.
        return;
    }
    // The configuration is fetched once per manager; later attempts go straight to the account.
    if (m_ServerConfigRetrieved) {
        BeginAttempt();
        AccountStep();
        return;
    }
    if (Is2024(GetEdition())) {
        BeginAttempt();
        ZADidaz::CoroutineManager::StartCoroutine(LoadingStep2024(this));
        return;
    }
    if (ServicesManager::Instance().User() == nullptr) {
        Engine::Log::Error("ServicesManager User is null");
        RaiseFailure("ServiceManager error");
        return;
    }
    // Must come before AskServerConfig, which can end the attempt before it returns. In the other
    // order a failed attempt would count as under way and block new ones until the time-out.
    BeginAttempt();
    AskServerConfig();
}

bool PlayfabManager::AttemptUnderWay() const {
    // An attempt begun at 100 s still blocks at 159 s and no longer does at 160 s.
    return m_Attempting && Engine::Time::Real() - m_AttemptStarted < c_AttemptTimeOut;
}

void PlayfabManager::BeginAttempt() {
    m_Attempting = true;
    m_AttemptStarted = Engine::Time::Real();
}

void PlayfabManager::EndAttempt() {
    m_Attempting = false;
}

// Stops the automatic retries and restarts both timers, but leaves m_Attempting alone, so a
// sign-in in flight still runs to its answer.
void PlayfabManager::EndSignIn() {
    m_SearchingConnection = false;
    m_TryConnectionTimer = 0.0f;
    m_ReloadSaveTimer = 0.0f;
}

// Makes sure of a connection before asking for the configuration: first a ping, then a forced
// connect, then failure. It holds a Ref instead of this, because the manager may be destroyed
// while the routine is suspended; hence the test of self before each use.
Engine::Routine PlayfabManager::LoadingStep2024(Engine::Ref<PlayfabManager> self) {
    using ZR2024::QBGame::UserProfile;
    const auto connected = [] {
        const UserProfile* user = ZR2024::QBGame::ServicesManager::Instance().User();
        return user != nullptr && user->InternetStatus() == UserProfile::INTERNETSTATUS::Connected;
    };
    // The routine may end with its scene before it gets as far as the configuration: the attempt ends with it.
    struct AttemptEnd {
        Engine::Ref<PlayfabManager> manager;
        bool handedOn = false;
        // Destroying a suspended routine destroys its locals, so this also runs when a co_await
        // never resumes.
        ~AttemptEnd() {
            if (!handedOn && manager) {
                manager->EndAttempt();
            }
        }
    };
    AttemptEnd attempt{self};
    UserProfile* user = ZR2024::QBGame::ServicesManager::Instance().User();
    if (user == nullptr) {
        Engine::Log::Error("ServicesManager User is null");
        co_return;
    }
    if (!connected()) {
        co_await user->CheckInternetAccessByPing();
        // Fetched again, since the user may have been replaced or removed during the wait.
        user = ZR2024::QBGame::ServicesManager::Instance().User();
        if (user != nullptr && !connected()) {
            co_await user->ForceConnectInternet();
        }
        if (!connected()) {
            Engine::Log::Error("No internet connection");
            // The attempt is ended by hand before the event, so that a listener may connect again
            // at once. Without the flag, the destructor would run after the event and end that
            // newer attempt as well.
            attempt.handedOn = true;
            if (self) {
                self->EndAttempt();
                self->RaiseFailure({});
            }
            co_return;
        }
    }
    // From here the answers to the configuration and login requests end the attempt. They may come
    // after this routine is done, so its destructor must not end it early.
    attempt.handedOn = true;
    if (self) {
        self->AskServerConfig();
    }
    co_await Engine::NextFrame();
}

void PlayfabManager::AskServerConfig() {
    Quorvel::PlayfabInstance* facade = Quorvel::PlayfabInstance::Instance(GetEdition());
    if (facade == nullptr) {
        Engine::Log::Error("Can't reach playfab server configuration: no PlayfabInstance");
        EndAttempt();
        RaiseFailure("Can't connect to playfab server");
        return;
    }
    const Engine::Ref<PlayfabManager> self = this;
    facade->RetrieveServerConfig([self](unsigned status) {
        if (!self) {
            return;
        }
        // Only status 1 is success. The same attempt then goes on to the account, so it is not
        // ended here.
        if (status == 1) {
            self->m_ServerConfigRetrieved = true;
            self->AccountStep();
            return;
        }
        Engine::Log::Info("u!=1");
        Engine::Log::Error("Can't reach playfab server configuration");
        self->EndAttempt();
        self->RaiseFailure("Can't connect to playfab server");
    });
}

void PlayfabManager::AccountStep() {
    const Engine::Edition edition = GetEdition();
    Quorvel::PlayfabInstance* facade = Quorvel::PlayfabInstance::Instance(edition);
    if (facade == nullptr) {
        Engine::Log::Error("Did not retrieve playfab account: no PlayfabInstance");
        EndAttempt();
        // Lets TrySaveRecovery connect again after the interval.
        m_SearchingConnection = true;
        RaiseFailure("Did not retrieve playfab account");
        return;
    }
    // A patch that changed the player's data has the save read again before the sign-in ends.
    facade->SetSaveReloader([edition](std::function<void()> onDone, std::function<void()> onFail) {
        Quorvel::GameSaveManager::Instance(edition).ForceLoadSavePlayfab(std::move(onDone), std::move(onFail));
    });
    if (Is2024(edition)) {
        facade->SetPlatformLoginCheck(
            [] {
                const auto* user = ZR2024::QBGame::ServicesManager::Instance().User();
                // A missing user counts as valid here.
                return user == nullptr || user->PlayfabLoginIdValid();
            },
            [] {
                if (auto* user = ZR2024::QBGame::ServicesManager::Instance().User()) {
                    user->CheckAvailability();
                }
            });
    }
    const Engine::Ref<PlayfabManager> self = this;
    Engine::Routine login = facade->LoginPlayfabWithMobile(
        DeviceId(),
        [self](const Quorvel::LoginResultPtr& /*result*/) {
            if (self) {
                self->OnLoginSucceeded();
            }
        },
        [self](const Quorvel::Backend::PlayFabError& error) {
            if (self) {
                self->OnLoginFailed(error);
            }
        });
    ZADidaz::CoroutineManager::StartCoroutine(std::move(login));
}

void PlayfabManager::OnLoginSucceeded() {
    EndAttempt();
    const Engine::Edition edition = GetEdition();
    if (Quorvel::GameSongDatabase* songs = Quorvel::GameSongDatabase::Instance(edition)) {
        songs->RetrieveCdnSongs({});
    }
    if (Quorvel::PlayfabInstance* facade = Quorvel::PlayfabInstance::Instance(edition)) {
        facade->RetrieveSeasonsConfig({});
    }
    LoadSave();
    // Also set after a successful login: online mode waits for OnSaveLoaded, so if the load fails,
    // TrySaveRecovery signs in again. It follows LoadSave so that a logout raised during that call
    // does not leave the retries switched off.
    m_SearchingConnection = true;
}

void PlayfabManager::OnLoginFailed(const Quorvel::Backend::PlayFabError& error) {
    // Ended before the failure is raised, or a listener that connects again would be turned away.
    EndAttempt();
    // No account for this device yet: only the console's link can change that, so asking again would not help.
    m_SearchingConnection = error.Error != Quorvel::Backend::PlayFabErrorCode::AccountNotFound;
    RaiseFailure("Did not retrieve playfab account");
}

void PlayfabManager::LoadPlayerSave(Engine::Edition edition) {
    if (const Engine::Ref<PlayfabManager> manager = Instance(edition)) {
        manager->LoadSave();
    }
}

void PlayfabManager::LoadSave() {
    Quorvel::GameSaveManager::Instance(GetEdition()).Load();
}

void PlayfabManager::OnProfilesLoaded() {
    OnSaveLoaded.Raise();
}

// Failures of the connection, the sign-in and the load all pass through here, so each one leads to
// the logout in SaveRecoveryFailed.
void PlayfabManager::RaiseFailure(const std::string& reason) {
    OnSaveRecoveryFailed.Raise(Is2024(GetEdition()) ? std::string() : reason);
}

void PlayfabManager::Login() {
    // Online mode therefore means that the save has arrived, not merely that the login succeeded.
    GameManagerApp::SetIsOnlineMode(GetEdition(), true);
}

void PlayfabManager::SaveRecoveryFailed(const std::string& /*reason*/) {
    if (Quorvel::PlayfabInstance* facade = Quorvel::PlayfabInstance::Instance(GetEdition())) {
        // Without the logout the session would outlive a failed load. This handler is subscribed
        // first, so screens that hear the same event already find the game offline.
        facade->Logout();
    }
    GameManagerApp::SetIsOnlineMode(GetEdition(), false);
}

void PlayfabManager::OnLogOut() {
    // Stops the automatic retries only; a direct call of ConnectToPlayfab still starts an attempt.
    m_SearchingConnection = false;
}

}  // namespace QBGame
