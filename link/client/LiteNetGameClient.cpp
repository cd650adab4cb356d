#include "link/client/LiteNetGameClient.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/Preferences.h"
#include "engine/core/text/Culture.h"
#include "engine/core/time/DateTime.h"
#include "engine/core/time/Time.h"
#include "link/client/NetworkController.h"
#include "link/messages/LinkMessages.h"
#include "link/pairing/AppConnector.h"

namespace QBGame {
namespace {

using Quorvel::LiteNetNetworking::LiteNetNetMessageAssign;
using Quorvel::LiteNetNetworking::LiteNetNetMessageFloat;
using Quorvel::Network::Client::NetworkController;

constexpr const char* c_CalibrationKey = "Calibration";
constexpr float c_MaxCalibrationSeconds = 5.0f;             // a larger value is in milliseconds
constexpr std::size_t c_MaxConsoleMessageSize = 64 * 1024;  // the console's messages are short records
constexpr int c_MaxSamplesPerBlock = 10000;
constexpr int c_AudioCountSize = 2;
constexpr std::size_t c_ValueBlockSize = 64;
constexpr int c_MillisecondsPerMinute = 60000;
constexpr float c_FirstWebPingSeconds = 2.0f;
constexpr float c_WebPingSeconds = 5.0f;

struct GameClientStatics {
    Engine::PerEdition<Engine::Ref<LiteNetGameClient>> s_Instance;
    Engine::Event<int> OnPingEchoed;
};

const Engine::Registered<LiteNetGameClient> c_LiteNetGameClientType;

int MillisecondOfMinute() {
    const Engine::DateTime now = Engine::DateTime::Now();
    return now.Second() * 1000 + now.Millisecond();
}

int RoundTripSince(int sent) {
    if (sent < 0 || sent >= c_MillisecondsPerMinute) {
        throw Engine::DataError(fmt::format("The ping echo {} is no time that was sent", sent));
    }
    const int difference = MillisecondOfMinute() - sent;
    return difference < 0 ? difference + c_MillisecondsPerMinute : difference;
}

template <class Record>
Record ReadPayload(Engine::DataReader& reader) {
    Record record;
    record.Deserialize(reader);
    return record;
}

void StoreCalibration(float value) {
    // A value that is no number, or an endless one, would be answered to the console at every assignment.
    if (!std::isfinite(value)) {
        return;
    }
    if (value > 0.0f || !Engine::Preferences::HasKey(c_CalibrationKey)) {
        Engine::Preferences::SetFloat(c_CalibrationKey, value);
    }
}

[[noreturn]] void ThrowUnsupported(const char* operation) {
    throw std::logic_error(fmt::format("LiteNetGameClient.{} is not implemented", operation));
}

}  // namespace

void LiteNetGameClient::Describe(Engine::TypeBuilder<LiteNetGameClient>& type) {
    type.Field("m_Client", &LiteNetGameClient::m_Client);
    type.Field("m_LiteNetClientConfig", &LiteNetGameClient::m_LiteNetClientConfig);
}

Engine::Ref<LiteNetGameClient> LiteNetGameClient::Instance(Engine::Edition edition) {
    return Engine::ProcessState<GameClientStatics>().s_Instance[edition];
}

Engine::Event<int>& LiteNetGameClient::OnPingEchoed() {
    return Engine::ProcessState<GameClientStatics>().OnPingEchoed;
}

void LiteNetGameClient::SetConnectionState(QBGame::ConnectionState state) {
    if (m_ConnectionState.exchange(state) != state) {
        OnConnectionStateChanged.Raise(state);
    }
}

void LiteNetGameClient::ConnectToConsole(const Quorvel::Companion::App::CompanionConnectResponse& response) {
    const auto result = response.Result.value_or(Quorvel::Companion::App::CompanionConnectResult());
    SetConnectionState(QBGame::ConnectionState::Connected);
    AddLiteNetListeners();
    m_Client->SetMaxMessageSize(c_MaxConsoleMessageSize);
    m_Client->ConfigureEntity(*m_LiteNetClientConfig);
    if (!m_Client->Connect(result.gameLocalIp, result.gameLocalPort, result.code)) {
        // There is no peer that could report the failure, and the screens would wait for ever.
        Disconnect();
        Engine::DisconnectInfo failure;
        m_Client->OnDisconnectedPeer.Raise(nullptr, failure);
        return;
    }
    m_PairedConsole.SetHost(result.gameLocalIp);
    if (HasPings() && !m_PingCoroutine.IsRunning()) {
        m_PingCoroutine = StartRoutine(PingPairingService());
    }
}

void LiteNetGameClient::Disconnect() {
    m_IsAssigned = false;
    m_IsMicroOn = false;
    SetConnectionState(QBGame::ConnectionState::Initialized);
    if (m_Client) {
        m_Client->Stop();
    }
    RemoveLiteNetListeners();
    std::exchange(m_PingCoroutine, {}).Stop();
}

void LiteNetGameClient::Initialize(const AuthorizedTitles&) {
    AddLiteNetListeners();
}

void LiteNetGameClient::Shutdown() {
    RemoveLiteNetListeners();
}

void LiteNetGameClient::SendMessage(const NetworkMsg& message) {
    m_Client->Send(TypeByte(message.MessageType));
}

void LiteNetGameClient::SendMessageImmediately(const NetworkMsg& message) {
    SendMessage(message);
}

void LiteNetGameClient::SendAudioData(AudioData& samples) {
    if (samples.Length() > c_MaxSamplesPerBlock) {
        samples.SetCursor(samples.Cursor() + samples.Length() - c_MaxSamplesPerBlock);
    }
    m_AudioByteBuffer.resize(static_cast<std::size_t>(c_AudioCountSize + m_AudioPaquetSize));
    LiteNetClient* client = m_Client;
    while (client && samples.Length() > 0) {
        int end = 0;
        samples.Serialize(m_AudioByteBuffer, end, m_AudioPaquetSize, c_AudioCountSize, false);
        const int size = end - c_AudioCountSize;
        m_AudioByteBuffer[0] = static_cast<std::uint8_t>(size);
        m_AudioByteBuffer[1] = static_cast<std::uint8_t>(size >> 8);
        if (!client->Send(TypeByte(NetworkMessageType::AUDIO_DATA), m_AudioByteBuffer, 0, end)) {
            return;
        }
        samples.SetCursor(samples.Cursor() + size / AudioData::c_SampleSize);
    }
}

void LiteNetGameClient::SendDeviceID(const NetworkMsg& message, EMobileDeviceType deviceType,
                                     const std::string& deviceID, const std::string& device, const std::string& os) {
    const MobileData record = MobileData::Clone(deviceType, deviceID, device, os);
    m_Client->Send(TypeByte(message.MessageType), &record);
}

void LiteNetGameClient::SendPingRequest() {
    SendBlock(NetworkMessageType::PING, MillisecondOfMinute());
}

void LiteNetGameClient::SendNetworkQualityInternal(int quality) {
    SendBlock(NetworkMessageType::NETWORK_QUALITY, quality);
}

void LiteNetGameClient::WriteNet(Engine::NetLogLevel level, const std::string& text,
                                 const std::vector<std::string>& args) {
    const std::vector<Engine::FormatArgument> arguments(args.begin(), args.end());
    const std::string line = args.empty() ? text : Engine::Culture::Invariant().FormatList(text, arguments);
    Engine::Log::Info(fmt::format("{} {}", Engine::ToString(level), line));
}

const TitleStateDescription* LiteNetGameClient::CurrentTitle() const {
    ThrowUnsupported("CurrentTitle");
}

void LiteNetGameClient::Discover() {
    ThrowUnsupported("Discover");
}

void LiteNetGameClient::ResetDiscovery() {
    ThrowUnsupported("ResetDiscovery");
}

void LiteNetGameClient::Cancel() {
    ThrowUnsupported("Cancel");
}

void LiteNetGameClient::ConnectToConsole(const IConsole&) {
    ThrowUnsupported("ConnectToConsole(console)");
}

void LiteNetGameClient::Awake() {
    Engine::ProcessState<GameClientStatics>().s_Instance[GetEdition()] = this;
}

void LiteNetGameClient::OnDestroy() {
    // Waits for a block that the mixer thread is sending.
    if (NetworkController::Instance(GetEdition()) == this) {
        NetworkController::SetInstance(GetEdition(), nullptr);
    }
}

Engine::Routine LiteNetGameClient::PingPairingService() {
    co_await Engine::Seconds(c_FirstWebPingSeconds);
    while (m_AppConnector) {
        m_TimePing = Engine::Time::Real();
        m_AppConnector->Ping(
            Engine::BindToOwner(this, [this](auto, auto) { m_Latency = Engine::Time::Real() - m_TimePing; }));
        co_await Engine::Seconds(c_WebPingSeconds);
    }
}

// The console expects the whole block, not only the four bytes that are used.
void LiteNetGameClient::SendBlock(NetworkMessageType type, int value) {
    Engine::DataWriter block(c_ValueBlockSize);
    block.WriteInt32(value);
    m_Client->Send(TypeByte(type), block.Buffer());
}

void LiteNetGameClient::AddLiteNetListeners() {
    if (!m_Client) {
        return;
    }
    RemoveLiteNetListeners();
    m_Client->OnDisconnectedPeer.Subscribe(this, &LiteNetGameClient::OnPeerDisconnected);
    m_Client->OnReceive.Subscribe(this, &LiteNetGameClient::OnReceive);
    m_Client->OnError.Subscribe(this, &LiteNetGameClient::OnError);
}

void LiteNetGameClient::RemoveLiteNetListeners() {
    if (!m_Client) {
        return;
    }
    m_Client->OnDisconnectedPeer.Unsubscribe(this, &LiteNetGameClient::OnPeerDisconnected);
    m_Client->OnReceive.Unsubscribe(this, &LiteNetGameClient::OnReceive);
    m_Client->OnError.Unsubscribe(this, &LiteNetGameClient::OnError);
}

void LiteNetGameClient::OnPeerDisconnected(const Engine::UdpPeerPtr& peer, Engine::DisconnectInfo&) {
    if (peer) {
        NetworkController::Disconnect(GetEdition());
    }
}

void LiteNetGameClient::OnError(const std::optional<Engine::EndPoint>& endPoint, int) {
    Engine::Log::Error("received OnError " + (endPoint ? endPoint->ToString() : ""));
}

void LiteNetGameClient::OnReceive(const Engine::UdpPeerPtr&, Engine::DataReader& reader) {
    Engine::Log::Guarded([this, &reader] {
        const auto type = static_cast<NetworkMessageType>(reader.ReadByte());
        if (!Handle(type, reader)) {
            Engine::Log::Info("Network message not managed. Type: " + Engine::EnumName(type));
        }
    });
}

// Each case reads its whole payload first, so that a cut message changes nothing.
bool LiteNetGameClient::Handle(NetworkMessageType type, Engine::DataReader& reader) {
    switch (type) {
        case NetworkMessageType::MIC_ON:
            Engine::Log::Info("[CLIENT]OnNetworkReceive MIC ON");
            m_IsMicroOn = true;
            OnMicrophoneOnReceived.Raise();
            return true;
        case NetworkMessageType::MIC_OFF:
            Engine::Log::Info("[CLIENT]OnNetworkReceive MIC OFF");
            m_IsMicroOn = false;
            OnMicrophoneOffReceived.Raise();
            return true;
        case NetworkMessageType::ASSIGN:
            HandleAssign(reader);
            return true;
        case NetworkMessageType::UNASSIGN:
            Engine::Log::Info("[CLIENT]OnNetworkReceive UNASSIGN");
            m_IsAssigned = false;
            OnUnassignMessage.Raise();
            return true;
        case NetworkMessageType::CALIBRATION_NEW:
            StoreCalibration(ReadPayload<LiteNetNetMessageFloat>(reader).FloatValue);
            return true;
        case NetworkMessageType::LINK_SUCCESS:
            OnDeviceLinked.Raise();
            return true;
        case NetworkMessageType::LINK_ERROR: {
            const auto error = ReadPayload<PlayfabErrorMessage>(reader);
            OnLinkError.Raise(error.ErrorCode, error.ErrorMsg);
            return true;
        }
        case NetworkMessageType::SHOULD_OVERRIDE_DEVICE:
            OnShouldOverrideDevice.Raise(ReadPayload<StringData>(reader).String);
            return true;
        case NetworkMessageType::SHOULD_UPDATE_LINKED_ACCOUNT:
            OnShouldUpdateLinkedAccount.Raise(ReadPayload<StringData>(reader).String);
            return true;
        case NetworkMessageType::PING:
            if (HasPings()) {
                OnPingEchoed().Raise(RoundTripSince(reader.ReadInt32()));
            }
            return HasPings();
        default:
            return false;
    }
}

void LiteNetGameClient::HandleAssign(Engine::DataReader& reader) {
    const auto assign = ReadPayload<LiteNetNetMessageAssign>(reader);
    const Engine::Color& color = assign.AssignColor;
    Engine::Log::Info(fmt::format("[CLIENT]OnNetworkReceive ASSIGN {} RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})",
                                  assign.AssignString, color.r, color.g, color.b, color.a));
    m_IsAssigned = true;
    OnAssignMessage.Raise(assign.AssignString, color);
    if (assign.AssignString.empty()) {
        return;
    }
    const float stored = Engine::Preferences::GetFloat(c_CalibrationKey, -1.0f);
    const LiteNetNetMessageFloat answer{.FloatValue = stored > c_MaxCalibrationSeconds ? stored / 1000.0f : stored};
    m_Client->Send(TypeByte(NetworkMessageType::CALIBRATION_SAVED), &answer);
}

}  // namespace QBGame
