#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/mixer/MixChange.h"

namespace Engine::Audio {

/// The changes to the mix on their way from the main thread to the thread that mixes, so that the mixer never waits
/// for the main thread: a bounded queue with one writer and one reader. The main thread sends; at the start of each
/// block the mixer applies what was released, swapping the lists that a change carries with its own; the main thread
/// then frees what the applied changes hold, so that the mixer frees nothing.
///
/// While a hold is kept, changes gather and are released together when it ends, so that they begin in the same block;
/// its end then waits until no block that began before it is being mixed. The main thread may so wait for the block in
/// progress; the mixer never waits.
class MixChanges {
public:
    MixChanges();

    // Main thread.

    /// `settle`: unless a hold is kept, waits until no block that began before the change is being mixed.
    void Send(MixChange change, bool settle = false);
    void BeginHold() { ++m_Holds; }
    void EndHold();
    /// How many changes were sent, and how many of them the mixer has applied.
    std::uint64_t Sent() const { return m_Sent; }
    std::uint64_t Applied() const { return m_Applied.load(std::memory_order_acquire); }
    /// Frees what the changes hold and takes no more, once nothing mixes any longer.
    void Close();

    // The thread that mixes.

    /// Applies the released changes to a block about to be mixed. False if the main thread is applying them itself
    /// (see MakeRoom): then the block must leave the graph alone.
    bool BeginBlock();
    void EndBlock();

private:
    static constexpr std::size_t c_Capacity = 2048;
    // How long a full queue waits for a mixer before the main thread takes it for a mixer that has stopped.
    static constexpr double c_StalledSeconds = 0.1;

    void Release(bool settle);
    void Reclaim();
    void MakeRoom();
    void ApplyReleased();
    void WaitForBlockInProgress() const;

    std::vector<MixChange> m_Slots;
    // Main thread only.
    int m_Holds = 0;
    bool m_Closed = false;
    std::uint64_t m_Sent = 0;
    std::uint64_t m_Reclaimed = 0;
    // Shared with the thread that mixes.
    std::atomic<std::uint64_t> m_Released = 0;
    std::atomic<std::uint64_t> m_Applied = 0;
    std::atomic<bool> m_Busy = false;         // a block is mixed, or the main thread applies in the mixer's stead
    std::atomic<std::uint32_t> m_Blocks = 0;  // blocks mixed, for the main thread to wait on
};

}  // namespace Engine::Audio
