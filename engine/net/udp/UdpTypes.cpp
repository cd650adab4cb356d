/*
 * Gives an enumerator's own name as text, or the number of a value that has no name.
 */
#include "engine/net/udp/UdpTypes.h"

namespace Engine {

std::string ToString(PeerState state) {
    switch (state) {
        case PeerState::Incoming:
            return "Incoming";
        case PeerState::Outgoing:
            return "Outgoing";
        case PeerState::Connected:
            return "Connected";
        case PeerState::ShutdownRequested:
            return "ShutdownRequested";
        case PeerState::Disconnected:
            return "Disconnected";
    }
    // Reached only by a value that matches no enumerator, such as one cast from an integer:
    // static_cast<PeerState>(9) gives 9. The switch has no default, so a compiler that checks enum
    // switches can point out a missing case.
    return std::to_string(static_cast<int>(state));
}

std::string ToString(DisconnectCause cause) {
    switch (cause) {
        case DisconnectCause::ConnectionFailed:
            return "ConnectionFailed";
        case DisconnectCause::Timeout:
            return "Timeout";
        case DisconnectCause::RemoteConnectionClose:
            return "RemoteConnectionClose";
        case DisconnectCause::DisconnectPeerCalled:
            return "DisconnectPeerCalled";
        case DisconnectCause::ConnectionRejected:
            return "ConnectionRejected";
    }
    return std::to_string(static_cast<int>(cause));
}

}  // namespace Engine
