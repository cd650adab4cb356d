#pragma once

#include <functional>
#include <string>

#include "engine/core/object/Event.h"
#include "framework/managers/QBBehaviourPersistantSingleton.h"

namespace Quorvel::Backend {
struct PlayFabError;
}

namespace QBGame {

/// Signs the phone in to the game backend with its device identity and loads the player's save, from the moment the
/// console has linked that identity to the player's account, and keeps the player signed in: while the edition is
/// offline it tries again once every check interval (the "Time" sheet's `PlayfabConnectionCheckInterval`), and
/// while it is online it reloads the save at the same interval. The console link's success, the splash screen and
/// the backend-connection screen start it through `GetPlayfabSave`.
///
/// Each edition has its own, made on first use and kept across scenes; choosing an edition destroys the other's.
/// The 2024 one pings for the internet before it asks for the server configuration, raises its failures without a
/// reason and has no `BlockConnection`. Main thread only: the backend's answers and the routines come there too.
class PlayfabManager : public ZADidaz::QBBehaviourPersistantSingleton<PlayfabManager> {
public:
    static constexpr bool c_PerEdition = true;

    static void Describe(Engine::TypeBuilder<PlayfabManager>& type);

    /// One sign-in attempt of the edition's manager, made if need be.
    static void GetPlayfabSave(Engine::Edition edition = Engine::CreationEdition());

    /// Starts a load of the player's save by the edition's save manager, as the focus and the timer do. The save
    /// manager's outcome comes back through `OnSaveLoaded` or `OnSaveRecoveryFailed`.
    static void LoadPlayerSave(Engine::Edition edition);

    /// One sign-in attempt: the server configuration once, then the device login, then the downloads and the load.
    /// While an attempt is under way, another does not start: its outcome reaches every listener.
    void ConnectToPlayfab();
    /// Ends what the edition's sign-in had going when the app leaves the edition for the chooser: the retry is
    /// disarmed and both timers start again, so that the next start of the edition signs in once.
    void EndSignIn();
    /// Raises `OnSaveLoaded`; the profile manager's loaded profiles end a 2024 load this way.
    void OnProfilesLoaded();

    /// The player's save is loaded, also when it had not changed. The manager's own handler, which runs first,
    /// sets the edition online.
    Engine::Event<> OnSaveLoaded;
    /// Signing in or loading failed, with the reason (empty in the 2024 line). The manager's own handler logs the
    /// session out and sets the edition offline.
    Engine::Event<const std::string&> OnSaveRecoveryFailed;
    /// The settings screen logged the player out. The manager's own handler stops the retries.
    Engine::Event<> OnPlayfabLogOut;

    /// While set, neither the retry nor the reload runs (2025); the home screen's connection switch sets it.
    bool BlockConnection = false;

    bool ServerConfigRetrieved() const { return m_ServerConfigRetrieved; }
    bool SearchingConnection() const { return m_SearchingConnection; }
    /// An attempt waits for the server configuration or the login.
    bool AttemptUnderWay() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    static Engine::Routine LoadingStep2024(Engine::Ref<PlayfabManager> self);

    void TrySaveRecovery();
    void RaiseFailure(const std::string& reason);
    void AskServerConfig();
    void AccountStep();
    void OnLoginSucceeded();
    void OnLoginFailed(const Quorvel::Backend::PlayFabError& error);
    void LoadSave();
    bool IsOnline() const;
    void BeginAttempt();
    void EndAttempt();

    void Login();
    void SaveRecoveryFailed(const std::string& reason);
    void OnLogOut();

    bool m_ServerConfigRetrieved = false;
    bool m_SearchingConnection = false;
    float m_TryConnectionTimer = 0.0f;  // game seconds towards the next retry
    float m_ReloadSaveTimer = 0.0f;     // game seconds towards the next reload
    bool m_Subscribed = false;
    // The facade holds one session and one pair of login handlers, so two logins at once would mix their answers.
    bool m_Attempting = false;
    float m_AttemptStarted = 0.0f;  // real seconds
};

}  // namespace QBGame
