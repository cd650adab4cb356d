#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "app/menus/MenuState.h"
#include "engine/core/object/Routine.h"

namespace Engine {
struct DisconnectInfo;
class Text;
class UdpPeer;
}  // namespace Engine

namespace Quorvel::Companion::App {
class AppConnector;
}

namespace Quorvel::LiteNetNetworking {
class LiteNetClient;
}

namespace QBGame {

/// Connects the phone to the console it was paired with last, without a code: from Home to start singing, and over
/// the microphone screen when the link was lost or the app resumed. It checks the microphone permission and the local
/// network, asks the console client to connect to the first stored pairing, and acts on the link's answer once: a
/// first connection loads the microphone level (after at least `ConnectionWaitingTime`) or falls back to the pairing
/// tutorial; a reconnection uncovers the microphone screen, telling it when it failed. `PairingTimeout` bounds every
/// attempt. Main thread only.
class LitenetAutoConnectionState : public MenuState {
public:
    enum class EConnectionState { Waiting, Connected, Disconnected, Timeout, Count };
    enum class EMicrophoneActivation { Waiting, Active, Missing, Unauthorized, Count };
    using Error = std::variant<EConnectionState, EMicrophoneActivation>;

    LitenetAutoConnectionState();

    void Enter() override;
    void Exit() override;
    void FrontUpdate() override;
    bool OnUIButton(Engine::Button& button) override;

    /// Starts an attempt.
    void Init();
    void InitReconnection();
    void CheckMicrophoneAuthorizationAndroid(std::function<void()> onMicrophoneAuthorized);
    /// For platforms where the engine grants the microphone: asks once when there is no authorisation or no device,
    /// and looks again a frame later. The Android build runs the check above instead.
    Engine::Routine CheckMicrophoneAuthorizationIOS(std::function<void()> onMicrophoneAuthorized);
    bool CheckConnection();
    bool CheckPersistentDatas();
    void OnConnection();
    void OnDisconnection();
    void ShowError(Error error);

    EConnectionState ConnectionState() const { return m_ConnectionState; }
    EMicrophoneActivation MicActivation() const { return m_MicActivation; }
    bool IsReconnection() const { return m_IsReconnection; }
    bool IsEnded() const { return m_IsEnded; }

protected:
    void OnPrefabLoaded(const std::string& name) override;

private:
    void OnConnectedPeer();
    void OnDisconnectedPeer();
    /// Goes back, then tells Home, when it is on the machine, to set itself up again.
    void BackToHome();
    FSMState* StateOnMachine(const ZADidaz::ReferenceKey& key) const;

    Engine::Ref<Engine::GameObject> m_ConnectionLoader;
    Engine::Ref<Engine::GameObject> m_ReconnectionLoader;
    Engine::Ref<Engine::Text> m_ConnectionText;
    float m_MinimumWaitingTime = 0.0f;
    float m_StateTime = 0.0f;  // unscaled seconds of this attempt; the machine's time in state is another clock
    float m_Timeout = 0.0f;
    bool m_IsReconnection = false;
    bool m_IsEnded = false;
    EConnectionState m_ConnectionState = EConnectionState::Waiting;
    EMicrophoneActivation m_MicActivation = EMicrophoneActivation::Waiting;
    std::shared_ptr<Quorvel::Companion::App::AppConnector> m_AppConnector;
    Engine::Ref<Quorvel::LiteNetNetworking::LiteNetClient> m_LiteNetClient;
};

}  // namespace QBGame
