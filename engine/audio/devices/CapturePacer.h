#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>

#include "engine/audio/mixer/MixFormat.h"

namespace Engine::Audio {

/// While a capture device records, the mixer keeps the capture's pace instead of the output's. Each block that the
/// capture delivers has the mixer mix as many frames as it stands for, on the thread that reports it, and the output
/// plays those blocks from a queue. So the recorded voice leaves at exactly the capture's rate and is never trimmed.
///
/// The output's clock may run a few percent from the capture's. Then the output now and then skips a block or plays a
/// silent one, which only the sounds that the phone plays can hear: the voice is not played on it.
///
/// A capture may be late, or hand over its sound in bursts, as a sound server's source with a long fixed latency does.
/// The output then plays silence and never mixes for itself, since every block that the mixer mixes is sent to the
/// console as voice: a block of its own would be a gap in the voice and would make the capture's next block seem late.
///
/// The main thread begins and ends, one thread at a time reports (the thread that mixes for the capture, see
/// CaptureMixThread), and the output's thread plays.
class CapturePacer {
public:
    /// How long after its last block a capture still counts as on time, for the recording's guard (see Recording).
    /// Longer than a busy capture thread is late.
    static constexpr double c_GraceSeconds = 0.2;

    /// Mixes the next block, from either thread, as of the given time.
    using MixFunction = std::function<void(Block&, double time)>;

    explicit CapturePacer(MixFunction mix);

    /// A capture of `rate` frames a second sets the pace from its first block on. Until then the output waits for it
    /// as it would for a late block.
    void Begin(int rate);
    /// The output mixes for itself again.
    void End();

    /// The capture delivered `frames` frames at `time` seconds. Mixes the blocks that they make due, on the calling
    /// thread.
    void Captured(std::int64_t frames, double time);
    /// While a capture sets the pace, fills the block from the queue, or with silence when the capture is late, and
    /// answers true; then the output must not mix.
    bool Play(Block& block);

    /// Blocks that the output skipped or filled with silence so far.
    std::int64_t Skipped() const { return m_Skipped; }
    std::int64_t Missed() const { return m_Missed; }

private:
    static constexpr std::size_t c_QueuedBlocks = 32;
    // An output slower than the capture lets blocks pile up; above this many the oldest one goes.
    static constexpr std::size_t c_MostQueued = 8;
    // After the queue ran dry, the output waits for this many, so that the capture's bursts do not empty it again.
    static constexpr std::size_t c_Cushion = 3;

    const MixFunction m_Mix;
    std::atomic<int> m_Rate = 0;

    std::array<Block, c_QueuedBlocks> m_Queue{};
    std::atomic<std::size_t> m_Written = 0;  // counted by the reporting thread
    std::atomic<std::size_t> m_Read = 0;     // counted by the output's thread
    std::atomic<std::uint64_t> m_Begun = 0;  // captures begun, counted by the main thread
    std::uint64_t m_OwedSince = 0;           // reporting thread: the capture that m_Owed is for
    std::int64_t m_Owed = 0;                 // reporting thread: mixer frames times the capture's rate
    bool m_Priming = true;                   // output thread
    std::atomic<std::int64_t> m_Skipped = 0;
    std::atomic<std::int64_t> m_Missed = 0;
};

}  // namespace Engine::Audio
