/*
 * Passes events from the threads that push them to the one that polls, with one mutex over both
 * the events and the sum of their message bytes.
 */
#include "engine/net/udp/UdpEventQueue.h"

namespace Engine {

void UdpEventQueue::Push(UdpEvent event, std::size_t bytes) {
    const std::lock_guard lock(m_Mutex);
    m_Events.push_back({std::move(event), std::chrono::steady_clock::now(), bytes});
    m_Bytes += bytes;
    m_Pushed.notify_all();
}

QueuedUdpEvent UdpEventQueue::Take() {
    const std::lock_guard lock(m_Mutex);
    if (m_Events.empty()) {
        // The empty Deliver tells the caller that nothing was queued; taking never blocks for an
        // event.
        return {};
    }
    QueuedUdpEvent event = std::move(m_Events.front());
    m_Events.pop_front();
    m_Bytes -= event.Bytes;
    return event;
}

std::size_t UdpEventQueue::Size() const {
    const std::lock_guard lock(m_Mutex);
    return m_Events.size();
}

std::size_t UdpEventQueue::Bytes() const {
    const std::lock_guard lock(m_Mutex);
    return m_Bytes;
}

void UdpEventQueue::Wait(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_Mutex);
    // The predicate is tested before sleeping, so an event pushed before the wait began ends it at
    // once.
    m_Pushed.wait_for(lock, timeout, [this] { return !m_Events.empty(); });
}

void UdpEventQueue::Clear() {
    const std::lock_guard lock(m_Mutex);
    m_Events.clear();
    m_Bytes = 0;
}

}  // namespace Engine
