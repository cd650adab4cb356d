#pragma once

#include <memory>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/object/Event.h"
#include "link/client/ConsoleTypes.h"
#include "link/messages/AccountMessages.h"
#include "link/messages/NetworkMessageType.h"
#include "link/microphone/AudioData.h"
#include "link/pairing/CompanionConnectResponse.h"

namespace QBGame {

/// With the player's label and colour.
using AssignHandler = Engine::Event<const std::string&, const Engine::Color&>;
using ConnectionStateHandler = Engine::Event<ConnectionState>;
using MessageHandler = Engine::Event<const NetworkMsg&>;
using ConsoleHandler = Engine::Event<const IConsole&>;
using TitleStateHandler = Engine::Event<const TitleStateDescription&>;
using FloatHandler = Engine::Event<float>;
using AuthorizedTitles = std::vector<std::shared_ptr<ITitleDescription>>;

/// A connection to a console, as the NetworkController sees it. `ConnectionState` and `SendAudioData` are called on the
/// mixer thread too; all else on the main thread.
class INetworkController {
public:
    virtual ~INetworkController() = default;

    ConsoleHandler OnPresenceUpdated;
    Engine::Event<> OnDiscoveryCompleted;
    MessageHandler OnMessageReceived;
    AssignHandler OnAssignMessage;
    Engine::Event<> OnMicrophoneOffReceived;
    Engine::Event<> OnMicrophoneOnReceived;
    ConnectionStateHandler OnConnectionStateChanged;
    TitleStateHandler OnTitleStateChanged;
    FloatHandler OnFloatReceived;

    virtual QBGame::ConnectionState ConnectionState() const = 0;
    /// In seconds.
    virtual float Latency() const = 0;
    virtual const TitleStateDescription* CurrentTitle() const = 0;
    virtual const IConsole* PairedConsole() const = 0;

    virtual void Initialize(const AuthorizedTitles& authorizedTitles) = 0;
    virtual void Discover() = 0;
    virtual void ResetDiscovery() = 0;
    virtual void Cancel() = 0;
    virtual void ConnectToConsole(const IConsole& console) = 0;
    virtual void ConnectToConsole(const Quorvel::Companion::App::CompanionConnectResponse& response) = 0;
    virtual void Disconnect() = 0;
    virtual void Shutdown() = 0;

    virtual void SendMessage(const NetworkMsg& message) = 0;
    virtual void SendMessageImmediately(const NetworkMsg& message) = 0;
    /// Consumes the window; what is left in it afterwards could not be sent.
    virtual void SendAudioData(AudioData& samples) = 0;
    virtual void SendDeviceID(const NetworkMsg& message, EMobileDeviceType deviceType, const std::string& deviceID,
                              const std::string& device, const std::string& os) = 0;
    virtual void SendPingRequest() = 0;
    /// 0 for a correct link, 1 for a slow one.
    virtual void SendNetworkQualityInternal(int quality) = 0;
};

}  // namespace QBGame
