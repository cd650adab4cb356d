#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace Engine {

class UdpListener;

using UdpEvent = std::function<void(UdpListener&)>;

/// An event and when the host's thread queued it, which for a message is when it could be delivered in order.
struct QueuedUdpEvent {
    UdpEvent Deliver;
    std::chrono::steady_clock::time_point Time;
    std::size_t Bytes = 0;  // of the message that it carries
};

/// Carries events from a host's thread to the thread that polls. It has its own lock, so polling never delays a send.
class UdpEventQueue {
public:
    /// `bytes` are those of a message that the event carries, which count until it is taken.
    void Push(UdpEvent event, std::size_t bytes = 0);
    /// The oldest event; an empty one when there is none.
    QueuedUdpEvent Take();
    std::size_t Size() const;
    std::size_t Bytes() const;
    void Wait(std::chrono::milliseconds timeout);
    void Clear();

private:
    mutable std::mutex m_Mutex;
    std::condition_variable m_Pushed;
    std::deque<QueuedUdpEvent> m_Events;
    std::size_t m_Bytes = 0;
};

}  // namespace Engine
