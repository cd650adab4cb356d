#pragma once

#include <atomic>
#include <deque>
#include <thread>

#include "engine/net/udp/UdpHost.h"
#include "standins/console/Recording.h"
#include "standins/console/Wire.h"
#include "standins/pairing/Pairing.h"

namespace StandIns {

/// A phone asks to be linked to the player's account.
struct DeviceLinkRequest {
    char Type;  ///< '<' at first, '@' to replace another device, 'B' to leave another account.
    int DeviceType;
    std::string DeviceId;
    std::string Device;
    std::string Os;
};

/// The console game, as far as a phone can tell. It registers with the pairing service, lets in up to four phones
/// that know the key, gives each a player when its first sound arrives, and records what they sing.
class Console : public Service, private Engine::UdpListener {
public:
    explicit Console(World& world);

    void Start() override;
    void Stop() override;

    /// Makes the answer to a link request: '=', '>', '?' or 'A'. Whoever keeps the accounts sets it; until then
    /// every request succeeds.
    std::function<WireWriter(const DeviceLinkRequest&)> LinkDevice;

private:
    using Clock = std::chrono::steady_clock;

    struct Arrival {
        Clock::time_point Time;
        std::size_t Samples;
    };

    struct Microphone {
        int Number;
        Recording Sound;
        Engine::UdpPeerPtr Peer;
        bool Heard = false;  // on this connection
        std::vector<Arrival> Arrivals;
    };

    struct Echo {
        Clock::time_point Due;
        Engine::UdpPeerPtr Peer;
        Engine::Bytes Message;
    };

    void OnConnectionRequest(Engine::ConnectionRequest& request) override;
    void OnPeerConnected(const Engine::UdpPeerPtr& peer) override;
    void OnPeerDisconnected(const Engine::UdpPeerPtr& peer, Engine::DisconnectInfo& info) override;
    void OnNetworkReceive(const Engine::UdpPeerPtr& peer, Engine::DataReader& reader, Engine::DeliveryMethod) override;

    void SwitchOn();
    void SwitchOff();
    void Register(bool renew);
    void Run();
    void SendDueEchoes();
    void DrawMeters();

    void Handle(Microphone& microphone, Engine::ByteView message);
    void HandleAudio(Microphone& microphone, WireReader& reader);
    void HandleDevice(Microphone& microphone, char type, WireReader& reader);
    void Assign(Microphone& microphone, const std::string& label);
    Microphone* MicrophoneOf(const Engine::UdpPeerPtr& peer);
    void Record(const std::string& event, const Microphone& microphone, Journal::Fields fields = {});
    void Say(std::string_view text);

    // In ConsoleCommands.cpp.
    void AddPowerCommands();
    void AddMessageCommands();
    void AddQueryCommands();
    void AddAction(const std::string& name, std::string usage, std::string help,
                   std::function<void(const Arguments&)> action);
    void AddMessage(const std::string& name, const std::string& usage, std::string help, std::size_t argumentCount,
                    std::function<Engine::Bytes(const Arguments&)> build);
    Microphone& Numbered(int number);
    std::vector<Microphone*> Addressed(const Arguments& arguments, std::size_t index);

    World& m_World;
    Engine::UdpHost m_Host;
    Pairing::Registration m_Registration;
    std::vector<Microphone> m_Microphones;
    std::deque<Echo> m_Echoes;
    std::chrono::milliseconds m_PingDelay{0};
    bool m_AnswersByItself = true;
    bool m_Tracing = false;
    std::atomic<bool> m_Stopping = false;
    std::thread m_Thread;
};

}  // namespace StandIns
