#pragma once

#include <map>
#include <mutex>
#include <set>

#include "engine/net/data/RecordWriter.h"
#include "engine/net/udp/NetLog.h"
#include "engine/net/udp/UdpTypes.h"
#include "engine/scene/Behaviour.h"
#include "link/encryption/IEncryptor.h"
#include "link/entity/LiteNetEntityConfig.h"

namespace Quorvel::LiteNetNetworking {

using Engine::UdpPeerPtr;
using ConnectionCode = std::optional<std::string>;

/// With the code that was recorded for the peer's address, if any.
using PeerConnectionHandler = Engine::Event<const UdpPeerPtr&, const ConnectionCode&>;
using PeerDisconnectionHandler = Engine::Event<const UdpPeerPtr&, Engine::DisconnectInfo&>;
/// The reader stands at the message's type byte.
using PeerReceive = Engine::Event<const UdpPeerPtr&, Engine::DataReader&>;
/// With the number of an Engine::SocketError; -1 when the failure was not the socket's.
using IPEndpointError = Engine::Event<const std::optional<Engine::EndPoint>&, int>;
using PeerHandler = Engine::Event<const UdpPeerPtr&>;

/// One endpoint of the reliable-UDP link. It screens connection requests, frames each message as a type byte and a
/// payload, and raises what happens as events from its per-frame poll. `IsConnected` and the sends are safe from any
/// thread; everything else belongs to the main thread.
///
/// Each connection begins with `ConfigureEntity` and ends with `Stop`, which undoes the configuration.
class LiteNetEntity : public Engine::Behaviour, public Engine::UdpListener, public Engine::INetLogger {
public:
    PeerConnectionHandler OnConnectedPeer;
    PeerDisconnectionHandler OnDisconnectedPeer;
    PeerReceive OnReceive;
    IPEndpointError OnError;

    ~LiteNetEntity() override;

    /// Stops a connection that is still running.
    virtual void ConfigureEntity(const LiteNetEntityConfig& config);
    /// A received message that is longer is dropped with an error line; from the next configuration on.
    void SetMaxMessageSize(std::size_t bytes) { _maxMessageSize = bytes; }
    virtual void Stop();

    bool IsConnected() const;
    /// As of the last connection event.
    const std::vector<UdpPeerPtr>& Peers() const { return _peers; }
    const std::vector<UdpPeerPtr>& ConnectedPeers() const { return _connectedPeers; }

    /// The entity's lines go nowhere without a logger. It is held by handle, so it must also be an Engine::Owner.
    void SetNetLogger(Engine::INetLogger* logger) { _netLogger = logger; }
    void WriteNet(Engine::NetLogLevel level, const std::string& text, const std::vector<std::string>& args) override;

    void RegisterRequestControl(IRequestControl& control);
    void UnregisterRequestControl(IRequestControl& control);

    /// A peer keeps its first encryptor.
    void RegisterEncryptorForPeer(const UdpPeerPtr& peer, std::shared_ptr<IEncryptor> encryptor);
    void UnregisterEncryptorForPeer(const UdpPeerPtr& peer);

    // The codes that others may connect with. With `clearOnConnection`, each lets in one peer only.
    void SetAutorizedConnectionCode(const ConnectionCode& code, bool clearOnConnection);
    void SetAutorizedConnectionCode(std::span<const ConnectionCode> codes, bool clearOnConnection);
    void AddAutorizedConnectionCode(const ConnectionCode& code, bool clearOnConnection);
    void AddAutorizedConnectionCode(std::span<const ConnectionCode> codes, bool clearOnConnection);
    void ClearAutorizedConnectionCode();
    void ClearAutorizedConnectionCode(const std::string& code);

    // Each send answers whether the message was handed to the peer. Those without a peer go to the first one.
    virtual bool Send(std::uint8_t msgType);
    virtual bool Send(std::uint8_t msgType, Engine::ByteView bytes);
    virtual bool Send(std::uint8_t msgType, Engine::ByteView bytes, int startIndex, int length);
    bool Send(const UdpPeerPtr& peer, std::uint8_t msgType);
    bool Send(const UdpPeerPtr& peer, std::uint8_t msgType, Engine::ByteView bytes);
    bool Send(const UdpPeerPtr& peer, std::uint8_t msgType, Engine::ByteView bytes, int startIndex, int length);

    template <class T>
    bool Send(std::uint8_t msgType, const T* obj) {
        const UdpPeerPtr peer = FirstConnectedPeer();
        return peer && Send(peer, msgType, obj);
    }

    /// The payload is what `obj->Serialize(writer)` writes, or else the object's described fields; nothing for null.
    template <class T>
    bool Send(const UdpPeerPtr& peer, std::uint8_t msgType, const T* obj) {
        return SendObject(peer, msgType, [obj](Engine::DataWriter& writer) {
            if (!obj) {
                return;
            }
            if constexpr (requires { obj->Serialize(writer); }) {
                obj->Serialize(writer);
            } else {
                Engine::WriteRecord(writer, Engine::TypeOf<T>(), obj);
            }
        });
    }

protected:
    LiteNetEntity() = default;

    void Update() override;
    void OnDestroy() override;

    void OnConnectionRequest(Engine::ConnectionRequest& request) override;
    void OnPeerConnected(const UdpPeerPtr& peer) override;
    void OnPeerDisconnected(const UdpPeerPtr& peer, Engine::DisconnectInfo& info) override;
    void OnNetworkReceive(const UdpPeerPtr& peer, Engine::DataReader& reader, Engine::DeliveryMethod method) override;
    void OnNetworkError(const std::optional<Engine::EndPoint>& endPoint, Engine::SocketError error) override;

    /// Null until the entity is configured, and after a stop.
    const std::shared_ptr<Engine::UdpHost>& NetManager() const { return _netManager; }
    /// Opens the port (any for 0) unless the manager runs already. Throws when the entity is not configured.
    Engine::UdpHost& StartManager(int port);
    /// Takes the manager's first peer for the sends that name none.
    void RefreshFirstPeer();
    void RegisterCode(const Engine::EndPoint& endPoint, const ConnectionCode& code);

private:
    using PayloadWriter = std::function<void(Engine::DataWriter&)>;

    void Log(const std::string& text, Engine::NetLogLevel level = Engine::NetLogLevel::Info);
    void UpdatePeerLists();
    void AddCodes(std::span<const ConnectionCode> codes, bool clearOnConnection, const std::string& logPrefix);
    const char* FindRefusal(Engine::ConnectionRequest& request);
    void ReceiveEncrypted(const UdpPeerPtr& peer, IEncryptor& encryptor, const Engine::DataReader& reader);

    // In LiteNetEntitySending.cpp. Those below FirstConnectedPeer need the send lock.
    UdpPeerPtr FirstConnectedPeer() const;
    const UdpPeerPtr& ConnectedFirstPeer() const;
    std::shared_ptr<IEncryptor> EncryptorOf(const UdpPeerPtr& peer) const;
    bool SendObject(const UdpPeerPtr& peer, std::uint8_t msgType, const PayloadWriter& writePayload);
    bool SendRange(const UdpPeerPtr& peer, std::uint8_t msgType, Engine::ByteView bytes, int startIndex, int length);
    bool SendFrame(const UdpPeerPtr& peer, std::uint8_t msgType, const PayloadWriter& writePayload);
    bool EncryptAndSend(Engine::UdpPeer& peer, IEncryptor* encryptor);

    // Guards what the sends use: the first peer, the writers, the delivery method and the encryptors. It is taken once
    // for each send and never while this entity waits for its manager, so the mixer's thread never waits long for it.
    mutable std::mutex _sendLock;
    UdpPeerPtr _firstPeer;
    std::shared_ptr<Engine::UdpHost> _netManager;  // main thread
    Engine::DataWriter _tempDataWriter;            // a message before it is encrypted
    Engine::DataWriter _dataWriter;
    Engine::DeliveryMethod _outgoingDeliveryMethod = Engine::DeliveryMethod::ReliableOrdered;
    std::map<UdpPeerPtr, std::shared_ptr<IEncryptor>> _encryptors;

    Engine::DataReader _tempDataReader;  // a message after it was decrypted
    bool _clearAcceptedCodesOnSuccessfulConnection = false;
    bool _acceptIncomingConnections = false;
    bool _checkConnectionCodes = false;
    std::size_t _maxMessageSize = Engine::UdpOptions{}.MaxMessageSize;
    std::vector<Engine::Ref<IRequestControl>> _requestControl;
    std::set<std::string> _acceptedCodes;
    std::map<Engine::EndPoint, std::string> _acceptedRequestCodes;
    std::vector<UdpPeerPtr> _peers;
    std::vector<UdpPeerPtr> _connectedPeers;
    Engine::Ref<Engine::INetLogger> _netLogger;
};

}  // namespace Quorvel::LiteNetNetworking
