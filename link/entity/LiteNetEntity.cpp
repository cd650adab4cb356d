/*
 * Runs one endpoint of the link: Update polls the host, and the host calls back into the handlers
 * here, which raise the public events. ConfigureEntity builds the host without opening a port,
 * StartManager opens it later, and Stop drops the host together with the codes, controls and
 * encryptors. An incoming request passes FindRefusal, has its code stored under its address and is
 * accepted; OnPeerConnected then finds the code by that address. Set codes and register controls
 * after ConfigureEntity, which clears the former and replaces the latter. State that the sends
 * share is changed under _sendLock.
 */
#include "link/entity/LiteNetEntity.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/storage/Settings.h"
#include "link/entity/MaskedSecret.h"

namespace Quorvel::LiteNetNetworking {
namespace {

using Engine::NetLogLevel;

// ConfigureEntity reads this when it builds the host, so a change takes effect at the next
// configuration.
const Engine::Setting<int> c_LinkTimeout{"link.timeout_ms", 5000,
                                         "Milliseconds after which a silent console or stage server counts as lost"};

}  // namespace

LiteNetEntity::~LiteNetEntity() {
    // The log was given a reference to this object, so the sink has to go before the object does.
    Engine::NetLog::RemoveSink(*this);
}

void LiteNetEntity::ConfigureEntity(const LiteNetEntityConfig& config) {
    if (_netManager) {
        Stop();
    }
    Log("[LiteNetEntity].StartEntity");
    Engine::NetLog::SetSink(*this);

    const Engine::UdpOptions options{.UpdateTime = std::chrono::milliseconds(config.UpdateTime),
                                     .DisconnectTimeout = std::chrono::milliseconds(c_LinkTimeout.Get()),
                                     .MaxMessageSize = _maxMessageSize,
                                     .UnconnectedMessagesEnabled = config.UnconnectedMessagesEnabled,
                                     .BroadcastReceiveEnabled = config.BroadcastReceiveEnabled};
    _netManager = std::make_shared<Engine::UdpHost>(*this, options);
    // Replaces the lists and the first peer that still came from an earlier host.
    UpdatePeerLists();
    _acceptIncomingConnections = config.AcceptIncomingConnexionRequests;
    _checkConnectionCodes = config.CheckConnectionCodes;
    {
        // Sends on other threads read the delivery method under this lock.
        const std::lock_guard lock(_sendLock);
        _outgoingDeliveryMethod = config.OutgoingDeliveryMethod;
    }
    _acceptedCodes.clear();
    _requestControl.assign(config.ConnexionRequestControl.begin(), config.ConnexionRequestControl.end());
}

void LiteNetEntity::Stop() {
    Log("[LiteNetEntity].Stop");
    Engine::NetLog::RemoveSink(*this);
    // The member is null before the host stops, so code that runs meanwhile sees an unconfigured
    // entity, while the local pointer keeps the host alive until its Stop returns.
    const std::shared_ptr<Engine::UdpHost> manager = std::exchange(_netManager, nullptr);
    {
        const std::lock_guard lock(_sendLock);
        _firstPeer = nullptr;
        _tempDataWriter.Reset();
        _dataWriter.Reset();
        _encryptors.clear();
    }
    // Outside the send lock: stopping waits for the manager's thread.
    if (manager) {
        manager->Stop();
    }
    _acceptedCodes.clear();
    _requestControl.clear();
    _acceptedRequestCodes.clear();
}

void LiteNetEntity::WriteNet(NetLogLevel level, const std::string& text, const std::vector<std::string>& args) {
    // The handle is read once, so the test and the call use the same logger.
    if (Engine::INetLogger* logger = _netLogger) {
        logger->WriteNet(level, text, args);
    }
}

void LiteNetEntity::RegisterRequestControl(IRequestControl& control) {
    Log("[LiteNetEntity].RegisterRequestControl " + control.ToString());
    _requestControl.emplace_back(&control);
}

void LiteNetEntity::UnregisterRequestControl(IRequestControl& control) {
    Log("[LiteNetEntity].UnregisterRequestControl " + control.ToString());
    // Compares addresses, not contents, and removes one entry: a control that was registered twice
    // must be unregistered twice.
    const auto found = std::ranges::find(_requestControl, &control, &Engine::Ref<IRequestControl>::Get);
    if (found != _requestControl.end()) {
        _requestControl.erase(found);
    }
}

void LiteNetEntity::RegisterEncryptorForPeer(const UdpPeerPtr& peer, std::shared_ptr<IEncryptor> encryptor) {
    const std::lock_guard lock(_sendLock);
    // To exchange a peer's encryptor, unregister the old one first; a second registration is
    // ignored without a log line.
    if (!peer || !encryptor || _encryptors.contains(peer)) {
        return;
    }
    // Through a reference to the object, typeid names the concrete encryptor class and not the
    // pointer type.
    const IEncryptor& added = *encryptor;
    const std::string type = Engine::Types::DottedName(typeid(added));
    // Keeps what follows the last dot: "A.B.Foo" gives "Foo". Without a dot, rfind returns npos,
    // and npos + 1 wraps to 0, so the whole name stays. The logger runs with the send lock held
    // and must not call a send or IsConnected, because the mutex is not recursive.
    Log(fmt::format("[LiteNetEntity].Register {} For {}", type.substr(type.rfind('.') + 1),
                    peer->RemoteEndPoint().ToString()));
    _encryptors[peer] = std::move(encryptor);
}

void LiteNetEntity::UnregisterEncryptorForPeer(const UdpPeerPtr& peer) {
    const std::lock_guard lock(_sendLock);
    // Registration refuses null peers, so a null peer erases nothing and is not dereferenced
    // below.
    if (_encryptors.erase(peer) > 0) {
        Log("[LiteNetEntity].Unregister IEncryptor For " + peer->RemoteEndPoint().ToString());
    }
}

void LiteNetEntity::SetAutorizedConnectionCode(const ConnectionCode& code, bool clearOnConnection) {
    SetAutorizedConnectionCode(std::span(&code, 1), clearOnConnection);
}

void LiteNetEntity::SetAutorizedConnectionCode(std::span<const ConnectionCode> codes, bool clearOnConnection) {
    // Setting replaces the accepted codes, where adding keeps them. If the new codes are empty or
    // all null, none remains, and with code checking on every request is refused.
    _acceptedCodes.clear();
    AddCodes(codes, clearOnConnection, "[LiteNetEntity].SetAutorizedConnectionCode ");
}

void LiteNetEntity::AddAutorizedConnectionCode(const ConnectionCode& code, bool clearOnConnection) {
    AddAutorizedConnectionCode(std::span(&code, 1), clearOnConnection);
}

void LiteNetEntity::AddAutorizedConnectionCode(std::span<const ConnectionCode> codes, bool clearOnConnection) {
    AddCodes(codes, clearOnConnection, "[LiteNetEntity].AddAutorizedConnectionCode ");
}

void LiteNetEntity::ClearAutorizedConnectionCode() {
    Log("[LiteNetEntity].ClearAutorizedConnectionCode");
    _acceptedCodes.clear();
}

void LiteNetEntity::ClearAutorizedConnectionCode(const std::string& code) {
    if (_acceptedCodes.erase(code) > 0) {
        Log(fmt::format("[LiteNetEntity].ClearAutorizedConnectionCode {}", c_MaskedSecret));
    }
}

void LiteNetEntity::Update() {
    try {
        if (_netManager) {
            _netManager->Poll();
        }
    } catch (const std::exception& exception) {
        // An exception that escapes the poll ends this frame's round only; the next Update polls
        // again.
        WriteNet(NetLogLevel::Error, "{0}", {exception.what()});
    }
}

void LiteNetEntity::OnDestroy() {
    Stop();
}

void LiteNetEntity::OnConnectionRequest(Engine::ConnectionRequest& request) {
    Log("[LiteNetEntity].OnConnectionRequest from " + request.RemoteEndPoint().ToString());
    try {
        // The checks come first, so a refused request leaves no code behind.
        if (const char* refusal = FindRefusal(request)) {
            Log(refusal);
            request.Reject();
            return;
        }
        // Stored before Accept, so that the code is there when OnPeerConnected looks for it.
        RegisterCode(request.RemoteEndPoint(), request.Data().PeekText());
        request.Accept();
    } catch (const std::exception& exception) {
        Log(fmt::format("[LiteNetEntity].OnConnectionRequest rejected, encountered an exception: {}", exception.what()),
            NetLogLevel::Error);
        // A throw from a control or from reading the code counts as a refusal.
        request.Reject();
    }
}

void LiteNetEntity::OnPeerConnected(const UdpPeerPtr& peer) {
    Log("[LiteNetEntity].OnPeerConnected " + peer->RemoteEndPoint().ToString());
    // Refreshed before the event, so handlers already see the new peer in the lists and can use
    // the sends that name no peer.
    UpdatePeerLists();
    // Stays null when no code was recorded for this address, and handlers receive it that way.
    ConnectionCode code;
    if (const auto found = _acceptedRequestCodes.find(peer->RemoteEndPoint()); found != _acceptedRequestCodes.end()) {
        code = found->second;
    }
    // The code is used up here and not at Accept, so a request that was accepted but never became
    // a connection does not consume it.
    if (code && _clearAcceptedCodesOnSuccessfulConnection) {
        _acceptedCodes.erase(*code);
    }
    OnConnectedPeer.Raise(peer, code);
}

void LiteNetEntity::OnPeerDisconnected(const UdpPeerPtr& peer, Engine::DisconnectInfo& info) {
    Log("[LiteNetEntity].OnPeerDisconnected");
    // Raised before the refresh, so handlers still see the lists from the previous event.
    OnDisconnectedPeer.Raise(peer, info);
    UpdatePeerLists();
}

void LiteNetEntity::OnNetworkReceive(const UdpPeerPtr& peer, Engine::DataReader& reader, Engine::DeliveryMethod) {
    try {
        // Thrown inside the try, so it ends as an error line below, as does an exception from a
        // handler, and the poll goes on.
        if (!peer) {
            throw std::invalid_argument("[LiteNetEntity] OnNetworkReceive Null p_peer");
        }
        // This is a shared pointer of its own, so the encryptor outlives the call even if a
        // handler unregisters it.
        if (const auto encryptor = EncryptorOf(peer)) {
            ReceiveEncrypted(peer, *encryptor, reader);
        } else {
            OnReceive.Raise(peer, reader);
        }
    } catch (const std::exception& exception) {
        Log(fmt::format("[LiteNetEntity] OnNetworkReceive throw an Exception: {}", exception.what()),
            NetLogLevel::Error);
    }
}

void LiteNetEntity::OnNetworkError(const std::optional<Engine::EndPoint>& endPoint, Engine::SocketError error) {
    Log("[LiteNetEntity].OnNetworkError " + Engine::ToString(error));
    OnError.Raise(endPoint, static_cast<int>(error));
    UpdatePeerLists();
}

Engine::UdpHost& LiteNetEntity::StartManager(int port) {
    if (!_netManager) {
        throw std::logic_error("The link entity is not configured");
    }
    _netManager->Start(port);
    // The reference holds until Stop or the next ConfigureEntity; copy NetManager() to keep the
    // host longer.
    return *_netManager;
}

void LiteNetEntity::RegisterCode(const Engine::EndPoint& endPoint, const ConnectionCode& code) {
    Log(fmt::format("[LiteNetEntity].RegisterCode {}", code ? c_MaskedSecret : "null"));
    if (code) {
        // A later code from the same address replaces the earlier one.
        _acceptedRequestCodes[endPoint] = *code;
    }
}

void LiteNetEntity::Log(const std::string& text, NetLogLevel level) {
    WriteNet(level, text, {});
}

void LiteNetEntity::UpdatePeerLists() {
    using enum Engine::PeerState;
    _peers.clear();
    _connectedPeers.clear();
    if (_netManager) {
        // Peers still connecting or closing count here but not in the second list: one outgoing
        // and one connected peer give two entries here and one below.
        _peers = _netManager->Peers({Outgoing, Connected, ShutdownRequested});
        _connectedPeers = _netManager->Peers({Connected});
    }
    RefreshFirstPeer();
}

void LiteNetEntity::AddCodes(std::span<const ConnectionCode> codes, bool clearOnConnection,
                             const std::string& logPrefix) {
    // One flag serves the whole entity, so the last call decides for earlier codes too: after
    // setting "A" with true and adding "B" with false, neither is erased on connection.
    _clearAcceptedCodesOnSuccessfulConnection = clearOnConnection;
    for (const ConnectionCode& code : codes) {
        // Null codes are skipped, and a code already in the set is not logged again.
        if (code && _acceptedCodes.insert(*code).second) {
            Log(logPrefix + c_MaskedSecret);
        }
    }
}

// The line to log for a request that must be refused; null for one that may come in.
const char* LiteNetEntity::FindRefusal(Engine::ConnectionRequest& request) {
    if (!_acceptIncomingConnections) {
        return "[LiteNetEntity].OnConnectionRequest rejected, Entity don't accept incoming connexions.";
    }
    // Must precede the loop, which dereferences the host.
    if (!_netManager) {
        return "[LiteNetEntity].OnConnectionRequest rejected, null NetManager, please call Configure first.";
    }
    // The first control that refuses decides, and later ones are not asked; an empty list lets the
    // request through.
    for (const Engine::Ref<IRequestControl>& control : _requestControl) {
        if (!control->Accept(*_netManager, request)) {
            return "[LiteNetEntity].OnConnectionRequest rejected, an IRequestControl object rejected the request.";
        }
    }
    // Applies on top of the controls, so a request may need to satisfy both.
    if (_checkConnectionCodes && !_acceptedCodes.contains(request.Data().PeekText())) {
        return "[LiteNetEntity].OnConnectionRequest rejected, wrong Connexion code.";
    }
    return nullptr;
}

void LiteNetEntity::ReceiveEncrypted(const UdpPeerPtr& peer, IEncryptor& encryptor, const Engine::DataReader& reader) {
    // Even a message without payload carries its type byte, so an empty one has nothing to
    // decrypt.
    if (reader.AtEnd()) {
        Log("[LiteNetEntity] Gniehhhh? ", NetLogLevel::Warning);
        return;
    }
    std::optional<Engine::Bytes> plain;
    try {
        plain = encryptor.Decrypt(reader.Remaining(), 0, static_cast<int>(reader.Available()));
    } catch (const std::exception& exception) {
        Log(fmt::format("[LiteNetEntity] OnNetworkReceive IDecryptor.Decrypt throw an Exception: {}", exception.what()),
            NetLogLevel::Error);
    }
    // After a throw, plain is still empty, so that failure logs an error and then this warning,
    // and OnReceive is not raised.
    if (!plain) {
        Log("[LiteNetEntity] received or failed to decrypt incoming datas", NetLogLevel::Warning);
        return;
    }
    // The decrypted bytes begin with the type byte, just as SendFrame wrote them. The reader is
    // reused for the next encrypted message, so handlers must not keep it.
    _tempDataReader.SetSource(std::move(*plain));
    OnReceive.Raise(peer, _tempDataReader);
}

}  // namespace Quorvel::LiteNetNetworking
