/*
 * Turns a message into one frame, a type byte followed by the payload, and hands it to a peer. The
 * byte overloads end in SendRange and the object templates in SendObject; both continue to
 * SendFrame, which picks a writer, and EncryptAndSend, which passes the frame on. The two writers
 * are shared by all sends, so a frame is built and sent under one hold of _sendLock.
 */
#include <fmt/format.h>

#include "engine/core/log/Log.h"
#include "link/encryption/ByteRange.h"
#include "link/entity/LiteNetEntity.h"

namespace Quorvel::LiteNetNetworking {

bool LiteNetEntity::IsConnected() const {
    return FirstConnectedPeer() != nullptr;
}

bool LiteNetEntity::Send(std::uint8_t msgType) {
    return Send(msgType, Engine::ByteView());
}

bool LiteNetEntity::Send(std::uint8_t msgType, Engine::ByteView bytes) {
    return Send(msgType, bytes, 0, static_cast<int>(bytes.size()));
}

bool LiteNetEntity::Send(std::uint8_t msgType, Engine::ByteView bytes, int startIndex, int length) {
    // Taken before the peer is chosen, because ConnectedFirstPeer returns a reference to a member
    // that RefreshFirstPeer may swap.
    const std::lock_guard lock(_sendLock);
    return SendRange(ConnectedFirstPeer(), msgType, bytes, startIndex, length);
}

bool LiteNetEntity::Send(const UdpPeerPtr& peer, std::uint8_t msgType) {
    return Send(peer, msgType, Engine::ByteView());
}

bool LiteNetEntity::Send(const UdpPeerPtr& peer, std::uint8_t msgType, Engine::ByteView bytes) {
    return Send(peer, msgType, bytes, 0, static_cast<int>(bytes.size()));
}

bool LiteNetEntity::Send(const UdpPeerPtr& peer, std::uint8_t msgType, Engine::ByteView bytes, int startIndex,
                         int length) {
    const std::lock_guard lock(_sendLock);
    return SendRange(peer, msgType, bytes, startIndex, length);
}

// Returns a copy, since the lock ends with the call.
UdpPeerPtr LiteNetEntity::FirstConnectedPeer() const {
    const std::lock_guard lock(_sendLock);
    return ConnectedFirstPeer();
}

const UdpPeerPtr& LiteNetEntity::ConnectedFirstPeer() const {
    // Static, so that the reference returned for "no peer" stays valid.
    static const UdpPeerPtr s_None;
    return _firstPeer && _firstPeer->State() == Engine::PeerState::Connected ? _firstPeer : s_None;
}

void LiteNetEntity::RefreshFirstPeer() {
    // Asked outside the send lock: the host answers under a lock of its own, which its thread holds while it works.
    UdpPeerPtr first = _netManager ? _netManager->FirstPeer() : nullptr;
    const std::lock_guard lock(_sendLock);
    // The old peer moves into first, which was declared before the lock and is therefore released
    // after unlocking.
    _firstPeer.swap(first);
}

std::shared_ptr<IEncryptor> LiteNetEntity::EncryptorOf(const UdpPeerPtr& peer) const {
    const auto found = _encryptors.find(peer);
    return found == _encryptors.end() ? nullptr : found->second;
}

bool LiteNetEntity::SendObject(const UdpPeerPtr& peer, std::uint8_t msgType, const PayloadWriter& writePayload) {
    // Tested before locking, so the warning is logged without the lock. SendFrame tests again, as
    // the state may change in between.
    if (!peer || peer->State() != Engine::PeerState::Connected) {
        const std::string state = peer ? Engine::ToString(peer->State()) : "null";
        Log(fmt::format("[LiteNetEntity] try to send to a {} peer state.", state), Engine::NetLogLevel::Warning);
        return false;
    }
    const std::lock_guard lock(_sendLock);
    return SendFrame(peer, msgType, writePayload);
}

bool LiteNetEntity::SendRange(const UdpPeerPtr& peer, std::uint8_t msgType, Engine::ByteView bytes, int startIndex,
                              int length) {
    const auto writeRange = [&](Engine::DataWriter& writer) {
        // Runs inside SendFrame's try, so a range that makes ByteRange throw turns into a false
        // result.
        writer.WriteBytes(ByteRange(bytes, startIndex, length));
    };
    // By reference, so that an audio packet allocates nothing here.
    return SendFrame(peer, msgType, std::cref(writeRange));
}

bool LiteNetEntity::SendFrame(const UdpPeerPtr& peer, std::uint8_t msgType, const PayloadWriter& writePayload) {
    if (!peer || peer->State() != Engine::PeerState::Connected) {
        return false;
    }
    const std::shared_ptr<IEncryptor> encryptor = EncryptorOf(peer);
    // An encrypted message is first built aside, because _dataWriter will take the ciphertext.
    // Type 7 with payload 1, 2 gives the bytes 7, 1, 2, and the type byte is encrypted with the
    // rest.
    Engine::DataWriter& writer = encryptor ? _tempDataWriter : _dataWriter;
    try {
        // Clears what the previous send, or one that failed halfway, left behind.
        writer.Reset();
        writer.WriteByte(msgType);
        // Runs under the send lock, so an object's Serialize must not send or call IsConnected on
        // this entity.
        writePayload(writer);
    } catch (const std::exception& exception) {
        Engine::Log::Exception(exception);
        return false;
    }
    return EncryptAndSend(*peer, encryptor.get());
}

bool LiteNetEntity::EncryptAndSend(Engine::UdpPeer& peer, IEncryptor* encryptor) {
    try {
        if (encryptor) {
            _dataWriter.Reset();
            _dataWriter.WriteBytes(
                encryptor->Encrypt(_tempDataWriter.Bytes(), 0, static_cast<int>(_tempDataWriter.Length())));
        }
    } catch (const std::exception& exception) {
        Log(fmt::format("[LiteNetEntity].EncryptAndSend thrown an Exception {}", exception.what()),
            Engine::NetLogLevel::Error);
        // A failed encryption ends the send, so the plain bytes do not go out instead.
        return false;
    }
    return peer.Send(_dataWriter.Bytes(), _outgoingDeliveryMethod);
}

}  // namespace Quorvel::LiteNetNetworking
