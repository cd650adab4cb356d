#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/mixer/MixNode.h"
#include "engine/audio/mixer/Recording.h"
#include "engine/audio/mixer/Sound.h"

namespace Engine::Audio {

/// One play of a sound, made by the mixer and controlled from the main thread. A mono sound reaches both sides at
/// full level; of more than two channels the first two are heard.
///
/// A channel on a sound that is being recorded starts just ahead of the reported record position and never passes the
/// writer: it waits.
class Channel : public MixNode {
public:
    Channel(std::shared_ptr<MixState> state, std::shared_ptr<Sound> sound, std::shared_ptr<Recording> recording);

    const std::shared_ptr<Sound>& CurrentSound() const { return m_Sound; }

    /// True until the sound has ended or was stopped, also while paused.
    bool IsPlaying() const { return !HasEnded(); }
    void Stop() override { MarkStopped(); }

    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    /// Frames of the sound played per second; at first the sound's own rate.
    float Frequency() const { return m_Frequency; }
    void SetFrequency(float frequency);

    /// In frames. Behind a recording it advances with the clock between blocks, as the record position does. A
    /// position that was set answers until the mixer has taken it.
    std::uint32_t Position();
    /// From the next block on.
    Result SetPosition(std::uint32_t frame);
    std::uint32_t PositionMs();
    Result SetPositionMs(std::uint32_t milliseconds);

private:
    void Render(Block& block) override;
    void Apply(MixChange& change) override;
    bool HasPlayedOut() const override { return m_Ended; }

    void RenderSound(Block& block);
    void RenderRecording(Block& block);
    void AlignWithRecording(double step);
    bool HasFramesFor(double step) const;
    void Resample(Block& block, double step);
    void Fetch(std::int64_t first, std::int64_t count);
    double Step() const { return static_cast<double>(m_Frequency) / c_MixRate; }

    const std::shared_ptr<Sound> m_Sound;
    const std::shared_ptr<Recording> m_Recording;
    std::atomic<bool> m_Ended = false;  // the sound has played to its end
    std::atomic<bool> m_Loop;
    std::atomic<float> m_Frequency;
    std::atomic<double> m_Cursor = 0.0;  // behind a recording it runs on past the end of the sound
    std::vector<float> m_Fetched;
    bool m_HasLooped = false;

    bool m_Aligned = false;
    std::atomic<bool> m_Waiting = false;  // out of frames, at the writer
    std::array<float, c_MixChannels> m_LastFrame{};
    // The cursor less the recorded frames that the mixer's clock stands for: one number, so that it reads in one piece.
    std::atomic<double> m_CursorOffset = 0.0;
    std::atomic<bool> m_Flowing = false;
    std::int64_t m_Reported = 0;

    // Main thread: the position last set, until the change that carries it is applied.
    std::uint32_t m_SetPosition = 0;
    std::uint64_t m_SetPositionChange = 0;
};

}  // namespace Engine::Audio
