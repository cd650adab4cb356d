#pragma once

#include <atomic>

#include "link/client/INetworkController.h"
#include "link/entity/LiteNetClient.h"

namespace Quorvel::Companion::App {
class AppConnector;
}

namespace QBGame {

/// The phone's one connection to the console game, for each edition. It turns the console's messages into flags and
/// events, and sends the voice, the device identity and the pings. Screens watch the connection itself through the
/// events of `Client()`.
class LiteNetGameClient : public Engine::Behaviour, public INetworkController, public Engine::INetLogger {
public:
    using LiteNetClient = Quorvel::LiteNetNetworking::LiteNetClient;
    using Connector = Quorvel::Companion::App::AppConnector;

    class Console : public IConsole {
    public:
        std::string HardwareId() const override { return Name(); }
        std::string Id() const override { return Name(); }
        std::string Name() const override { return "XboxOne"; }
        std::string Host() const override { return m_Host; }
        int SystemRate() const override { return 48000; }

        void SetHost(std::string host) { m_Host = std::move(host); }

    private:
        std::string m_Host;
    };

    static void Describe(Engine::TypeBuilder<LiteNetGameClient>& type);
    static Engine::Ref<LiteNetGameClient> Instance(Engine::Edition edition);
    /// The round trip of each echoed ping in milliseconds, for whoever averages them. 2025 edition only.
    static Engine::Event<int>& OnPingEchoed();

    std::function<void()> OnFocus;
    Engine::Event<> OnUnassignMessage;
    Engine::Event<> OnDeviceLinked;
    /// With the low byte of the backend's error code, and its text.
    Engine::Event<int, const std::string&> OnLinkError;
    /// With the name of the device, or of the account, that would be replaced.
    Engine::Event<const std::string&> OnShouldOverrideDevice;
    Engine::Event<const std::string&> OnShouldUpdateLinkedAccount;

    Engine::Ref<LiteNetClient> Client() const { return m_Client; }
    const std::shared_ptr<Connector>& AppConnector() const { return m_AppConnector; }
    void SetAppConnector(std::shared_ptr<Connector> connector) { m_AppConnector = std::move(connector); }
    bool IsAssigned() const { return m_IsAssigned; }
    bool IsMicroOn() const { return m_IsMicroOn; }

    QBGame::ConnectionState ConnectionState() const override { return m_ConnectionState; }
    void SetConnectionState(QBGame::ConnectionState state);
    /// How long the last ping of the pairing service took.
    float Latency() const override { return m_Latency; }
    const IConsole* PairedConsole() const override { return &m_PairedConsole; }

    /// The state is `Connected` from here on, before the console has answered. When the attempt cannot even begin,
    /// the client disconnects and raises the entity's `OnDisconnectedPeer` with a null peer before this returns.
    void ConnectToConsole(const Quorvel::Companion::App::CompanionConnectResponse& response) override;
    void Disconnect() override;
    void Initialize(const AuthorizedTitles& authorizedTitles) override;
    void Shutdown() override;

    void SendMessage(const NetworkMsg& message) override;
    void SendMessageImmediately(const NetworkMsg& message) override;
    void SendAudioData(AudioData& samples) override;
    void SendDeviceID(const NetworkMsg& message, EMobileDeviceType deviceType, const std::string& deviceID,
                      const std::string& device, const std::string& os) override;
    void SendPingRequest() override;
    void SendNetworkQualityInternal(int quality) override;

    void WriteNet(Engine::NetLogLevel level, const std::string& text, const std::vector<std::string>& args) override;

    // Consoles are found through the pairing service, so these throw std::logic_error.
    const TitleStateDescription* CurrentTitle() const override;
    void Discover() override;
    void ResetDiscovery() override;
    void Cancel() override;
    void ConnectToConsole(const IConsole& console) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool HasPings() const { return GetEdition() == Engine::Edition::ZR2025; }
    Engine::Routine PingPairingService();
    void SendBlock(NetworkMessageType type, int value);

    void AddLiteNetListeners();
    void RemoveLiteNetListeners();
    void OnPeerDisconnected(const Engine::UdpPeerPtr& peer, Engine::DisconnectInfo& info);
    void OnError(const std::optional<Engine::EndPoint>& endPoint, int code);
    void OnReceive(const Engine::UdpPeerPtr& peer, Engine::DataReader& reader);

    bool Handle(NetworkMessageType type, Engine::DataReader& reader);
    void HandleAssign(Engine::DataReader& reader);

    Engine::Ref<LiteNetClient> m_Client;
    Engine::Ref<Quorvel::LiteNetNetworking::LiteNetClientConfig> m_LiteNetClientConfig;
    std::shared_ptr<Connector> m_AppConnector;
    bool m_IsAssigned = false;
    bool m_IsMicroOn = false;
    Engine::Bytes m_AudioByteBuffer;  // the mixer thread's own
    int m_AudioPaquetSize = 4096;     // sample bytes in one packet at most
    float m_TimePing = 0.0f;
    Engine::RoutineHandle m_PingCoroutine;
    float m_Latency = 0.0f;
    Console m_PairedConsole;
    std::atomic<QBGame::ConnectionState> m_ConnectionState = QBGame::ConnectionState::NotInitialized;
};

}  // namespace QBGame
