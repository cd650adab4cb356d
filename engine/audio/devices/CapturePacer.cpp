#include "engine/audio/devices/CapturePacer.h"

#include <utility>

namespace Engine::Audio {

CapturePacer::CapturePacer(MixFunction mix) : m_Mix(std::move(mix)) {}

void CapturePacer::Begin(int rate) {
    m_Rate = rate;
    m_Begun.fetch_add(1, std::memory_order_release);
}

void CapturePacer::End() {
    m_Rate = 0;
}

void CapturePacer::Captured(std::int64_t frames, double time) {
    const int rate = m_Rate;
    if (rate <= 0) {
        return;
    }
    // A capture that has just begun owes nothing. The reporting thread clears the count itself, since it may still
    // be reporting the last capture when the main thread begins the next.
    if (const std::uint64_t begun = m_Begun.load(std::memory_order_acquire); begun != m_OwedSince) {
        m_OwedSince = begun;
        m_Owed = 0;
    }
    // In units of one mixer frame times the capture's rate, so that no rounding adds up.
    m_Owed += frames * c_MixRate;
    const std::int64_t blockCost = std::int64_t{c_BlockFrames} * rate;
    while (m_Owed >= blockCost) {
        m_Owed -= blockCost;
        const std::size_t written = m_Written.load(std::memory_order_relaxed);
        if (written - m_Read.load(std::memory_order_acquire) >= c_QueuedBlocks) {
            // The output takes nothing: the voice keeps its pace all the same.
            Block unheard;
            m_Mix(unheard, time);
            continue;
        }
        m_Mix(m_Queue[written % c_QueuedBlocks], time);
        m_Written.store(written + 1, std::memory_order_release);
    }
}

bool CapturePacer::Play(Block& block) {
    if (m_Rate <= 0) {
        m_Priming = true;
        return false;
    }
    std::size_t read = m_Read.load(std::memory_order_relaxed);
    const std::size_t written = m_Written.load(std::memory_order_acquire);
    if (written - read > c_MostQueued) {
        ++read;
        ++m_Skipped;
    }
    m_Priming = m_Priming ? written - read < c_Cushion : written == read;
    if (m_Priming) {
        block.fill(0.0f);
        ++m_Missed;
    } else {
        block = m_Queue[read % c_QueuedBlocks];
        ++read;
    }
    m_Read.store(read, std::memory_order_release);
    return true;
}

}  // namespace Engine::Audio
