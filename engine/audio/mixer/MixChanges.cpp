#include "engine/audio/mixer/MixChanges.h"

#include <chrono>
#include <thread>

#include "engine/audio/mixer/MixNode.h"

namespace Engine::Audio {
namespace {

// Set while this thread mixes a block: a processor that changes the graph must not wait for its own block to end.
constinit thread_local bool t_Mixing = false;

}  // namespace

MixChanges::MixChanges() : m_Slots(c_Capacity) {}

void MixChanges::Send(MixChange change, bool settle) {
    if (m_Closed) {
        return;
    }
    Reclaim();
    if (m_Sent - m_Reclaimed == c_Capacity) {
        MakeRoom();
    }
    m_Slots[m_Sent % c_Capacity] = std::move(change);
    ++m_Sent;
    if (m_Holds == 0) {
        Release(settle);
    }
}

void MixChanges::EndHold() {
    if (--m_Holds == 0) {
        Release(true);
    }
}

void MixChanges::Close() {
    m_Closed = true;
    for (MixChange& slot : m_Slots) {
        slot = {};
    }
}

bool MixChanges::BeginBlock() {
    if (m_Busy.exchange(true)) {
        return false;
    }
    ApplyReleased();
    t_Mixing = true;
    return true;
}

void MixChanges::EndBlock() {
    t_Mixing = false;
    m_Busy.store(false);
    m_Blocks.fetch_add(1);
    m_Blocks.notify_all();
}

void MixChanges::Release(bool settle) {
    m_Released.store(m_Sent);
    if (settle) {
        WaitForBlockInProgress();
    }
}

void MixChanges::Reclaim() {
    const std::uint64_t applied = Applied();
    for (; m_Reclaimed < applied; ++m_Reclaimed) {
        m_Slots[m_Reclaimed % c_Capacity] = {};
    }
}

void MixChanges::MakeRoom() {
    // A hold that gathers more changes than there is room for lets the first ones go early, rather than wait for good.
    m_Released.store(m_Sent);
    const auto stalled = std::chrono::steady_clock::now() + std::chrono::duration<double>(c_StalledSeconds);
    while (m_Sent - m_Reclaimed == c_Capacity) {
        bool idle = false;
        if (std::chrono::steady_clock::now() >= stalled && m_Busy.compare_exchange_strong(idle, true)) {
            // Nothing has mixed for a while (no device, or the main thread mixes itself): apply in the mixer's stead.
            // A block that begins meanwhile is silent instead of waiting.
            ApplyReleased();
            m_Busy.store(false);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Reclaim();
    }
}

void MixChanges::ApplyReleased() {
    const std::uint64_t released = m_Released.load();
    std::uint64_t applied = m_Applied.load(std::memory_order_relaxed);
    for (; applied < released; ++applied) {
        MixChange& change = m_Slots[applied % c_Capacity];
        change.Node->Apply(change);
    }
    m_Applied.store(applied, std::memory_order_release);
}

void MixChanges::WaitForBlockInProgress() const {
    // A block that begins after the release applies it first; only one that is already under way can miss it.
    const std::uint32_t blocks = m_Blocks.load();
    if (m_Busy.load() && !t_Mixing) {
        m_Blocks.wait(blocks);
    }
}

}  // namespace Engine::Audio
