#pragma once

#include "engine/scene/Behaviour.h"
#include "link/client/INetworkController.h"

namespace Quorvel::Network::Client {

/// The static front of the console link. Each call goes to the given edition's implementation, and does nothing while
/// there is none. The component takes the console game client when it is created, so that must be created first.
///
/// `ConnectionState` and `SendAudioData` are safe on the mixer thread; all else belongs to the main thread.
class NetworkController : public Engine::Behaviour {
public:
    using Edition = Engine::Edition;

    /// The implementation's events, raised again.
    struct Notifications {
        QBGame::AssignHandler OnAssignMessage;
        QBGame::ConnectionStateHandler OnConnectionStateChanged;
        Engine::Event<> OnDiscoveryCompleted;
        QBGame::MessageHandler OnMessageReceived;
        Engine::Event<> OnMicrophoneOffReceived;
        Engine::Event<> OnMicrophoneOnReceived;
        QBGame::ConsoleHandler OnPresenceUpdated;
        QBGame::TitleStateHandler OnTitleStateChanged;
        QBGame::FloatHandler OnCalibrationReceived;
    };

    static Notifications& Events(Edition edition);
    static QBGame::INetworkController* Instance(Edition edition);
    /// The implementation is held by handle, so it must also be an Engine::Owner.
    static void SetInstance(Edition edition, QBGame::INetworkController* instance);
    static void RegisterCallbacks(Edition edition);
    static void UnregisterCallbacks(Edition edition);

    static QBGame::ConnectionState ConnectionState(Edition edition);
    static const QBGame::TitleStateDescription* CurrentTitle(Edition edition);
    static const QBGame::IConsole* PairedConsole(Edition edition);
    static float GetLatency(Edition edition);

    static void Initialize(Edition edition, const QBGame::AuthorizedTitles& authorizedTitles);
    static void Discover(Edition edition);
    static void ResetDiscovery(Edition edition);
    static void Cancel(Edition edition);
    static void ConnectToConsole(Edition edition, const QBGame::IConsole& console);
    static void ConnectToConsole(Edition edition, const Companion::App::CompanionConnectResponse& response);
    static void Disconnect(Edition edition);

    /// Consumes the window, so pass a copy of the recorder's.
    static void SendAudioData(Edition edition, QBGame::AudioData& samples);
    static void SendMessage(Edition edition, const QBGame::NetworkMsg& message);
    static void SendMessageImmediately(Edition edition, const QBGame::NetworkMsg& message);
    /// Sends this phone's identity as DEVICE_ID, OVERRIDE_DEVICE or UPDATE_LINKED_ACCOUNT.
    static void SendDeviceID(Edition edition, QBGame::NetworkMessageType messageType);
    static void SendPing(Edition edition);
    static void SendNetworkQuality(Edition edition, int quality);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Quorvel::Network::Client
