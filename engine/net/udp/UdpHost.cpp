/*
 * Gives the game thread a handle on one UdpTransport, which exists only between Start and Stop.
 * Most calls pass straight to it and fall back to an empty result when there is none. Poll carries
 * the transport's queued events to the listener, on the caller's thread.
 */
#include "engine/net/udp/UdpHost.h"

#include "engine/net/udp/NetLog.h"
#include "engine/net/udp/UdpTransport.h"

namespace Engine {

UdpHost::UdpHost(UdpListener& listener, UdpOptions options) : m_Listener(listener), m_Options(options) {}

UdpHost::~UdpHost() {
    Stop();
}

bool UdpHost::Start(int port) {
    if (m_Transport) {
        return false;
    }
    try {
        // The constructor opens the socket and throws on failure, which leaves m_Transport null,
        // so Start may be tried again.
        m_Transport = std::make_shared<UdpTransport>(port, m_Options);
    } catch (const SocketException& failure) {
        NetLog::Write(NetLogLevel::Error, failure.what());
        return false;
    }
    m_Transport->Start();
    return true;
}

void UdpHost::Stop() {
    if (m_Transport) {
        // Closed explicitly because resetting the pointer may not destroy the transport: a Poll
        // further up the stack can hold it too.
        m_Transport->Close();
        m_Transport.reset();
    }
}

int UdpHost::LocalPort() const {
    return m_Transport ? m_Transport->LocalPort() : 0;
}

UdpPeerPtr UdpHost::Connect(const EndPoint& endPoint, std::string_view key) {
    if (!m_Transport) {
        throw SocketException(SocketError::NotSocket, "The host is not running");
    }
    return m_Transport->Connect(endPoint, key);
}

bool UdpHost::SendUnconnected(const EndPoint& endPoint, std::span<const std::uint8_t> message, bool broadcast) {
    return m_Transport && m_Transport->SendUnconnected(endPoint, message, broadcast);
}

void UdpHost::Poll() {
    // The listener may destroy this host, so nothing touches a member once it has been called.
    const auto transport = m_Transport;
    UdpListener& listener = m_Listener;
    if (!transport) {
        return;
    }
    // Counted first, so that a busy peer cannot hold the frame.
    for (std::size_t left = transport->Events().Size(); left > 0; --left) {
        const QueuedUdpEvent event = transport->Events().Take();
        // Fewer events than counted means that the queue was cleared meanwhile, as when a listener
        // stops the host.
        if (!event.Deliver) {
            return;
        }
        m_EventTime = event.Time;
        event.Deliver(listener);
    }
}

void UdpHost::WaitForEvents(std::chrono::milliseconds timeout, std::unique_lock<std::mutex>* lock) {
    // Copied while the caller's lock is still held, so that another thread may stop the host
    // during the sleep without destroying the queue being waited on.
    const auto transport = m_Transport;
    if (lock) {
        lock->unlock();
    }
    if (transport) {
        transport->Events().Wait(timeout);
    } else {
        std::this_thread::sleep_for(timeout);
    }
    if (lock) {
        lock->lock();
    }
}

UdpPeerPtr UdpHost::FirstPeer() const {
    return m_Transport ? m_Transport->FirstPeer() : nullptr;
}

int UdpHost::ConnectedPeerCount() const {
    return static_cast<int>(Peers({PeerState::Connected}).size());
}

std::vector<UdpPeerPtr> UdpHost::Peers(std::initializer_list<PeerState> states) const {
    return m_Transport ? m_Transport->Peers(states) : std::vector<UdpPeerPtr>();
}

}  // namespace Engine
