#pragma once

#include <initializer_list>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/net/udp/UdpListener.h"

namespace Engine {

/// One reliable-UDP socket, client or server. Its own thread resends, keeps connections alive and queues events;
/// Poll hands those to the listener. Start, Stop and Poll belong to one thread. Peers send from any.
class UdpHost {
public:
    explicit UdpHost(UdpListener& listener, UdpOptions options = {});
    UdpHost(const UdpHost&) = delete;
    UdpHost& operator=(const UdpHost&) = delete;
    ~UdpHost();

    /// Changes count from the next Start.
    UdpOptions& Options() { return m_Options; }

    /// Opens the port, or any free one for 0. False when it cannot be opened or the host already runs.
    bool Start(int port = 0);
    /// Says goodbye to every peer and drops the events that were not polled yet.
    void Stop();
    bool IsRunning() const { return m_Transport != nullptr; }
    int LocalPort() const;

    /// Ends in OnPeerConnected or OnPeerDisconnected. Throws SocketException when the host is not running or is full.
    UdpPeerPtr Connect(const EndPoint& endPoint, std::string_view key);
    /// Sends one datagram outside any connection.
    bool SendUnconnected(const EndPoint& endPoint, std::span<const std::uint8_t> message, bool broadcast = false);

    /// Delivers the queued events. When the listener throws, the rest wait for the next call.
    void Poll();
    /// While Poll delivers an event: when the host's thread had it ready, which for a message is the moment that it
    /// was received and every message before it too.
    std::chrono::steady_clock::time_point EventTime() const { return m_EventTime; }
    /// For a thread without frames: sleeps until there is something to poll. Threads that share the host under a
    /// lock pass it, to have it released for the sleep.
    void WaitForEvents(std::chrono::milliseconds timeout, std::unique_lock<std::mutex>* lock = nullptr);

    /// The oldest peer that is connected or on its way in or out; null without one.
    UdpPeerPtr FirstPeer() const;
    int ConnectedPeerCount() const;
    std::vector<UdpPeerPtr> Peers(std::initializer_list<PeerState> states) const;

private:
    UdpListener& m_Listener;
    UdpOptions m_Options;
    std::shared_ptr<UdpTransport> m_Transport;
    std::chrono::steady_clock::time_point m_EventTime;
};

}  // namespace Engine
