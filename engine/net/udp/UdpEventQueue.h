#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace Engine {

class UdpListener;

using UdpEvent = std::function<void(UdpListener&)>;

/// Carries events from a host's thread to the thread that polls. It has its own lock, so polling never delays a send.
class UdpEventQueue {
public:
    void Push(UdpEvent event);
    /// The oldest event; empty when there is none.
    UdpEvent Take();
    std::size_t Size() const;
    void Wait(std::chrono::milliseconds timeout);
    void Clear();

private:
    mutable std::mutex m_Mutex;
    std::condition_variable m_Pushed;
    std::deque<UdpEvent> m_Events;
};

}  // namespace Engine
