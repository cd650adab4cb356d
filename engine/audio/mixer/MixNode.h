#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/mixer/Dsp.h"
#include "engine/audio/mixer/MixState.h"

namespace Engine::Audio {

/// What channels and groups have in common: a pause, a fader with fade points, and a chain of processors.
/// The signal runs through the chain from its tail to its head, index 0; the fader is one of the links.
class MixNode {
public:
    static constexpr int c_Head = 0;
    static constexpr int c_Tail = -1;

    explicit MixNode(std::shared_ptr<MixState> state) : m_State(std::move(state)) {}
    virtual ~MixNode() = default;

    /// Ends a channel, or every channel below a group.
    virtual void Stop() = 0;

    bool Paused() const { return m_Paused; }
    void SetPaused(bool paused) { m_Paused = paused; }
    /// A change glides over one block, so that it does not click.
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    bool Mute() const { return m_Mute; }
    void SetMute(bool mute) { m_Mute = mute; }
    /// From -1 (left only) to 1 (right only).
    float Pan() const { return m_Pan; }
    void SetPan(float pan);

    /// The mixer frame at which the next block starts.
    std::uint64_t DspClock() const { return m_State->Frames; }
    /// Fade points scale the volume: in a line between two of them, and like the nearest before and after them all.
    void AddFadePoint(std::uint64_t clock, float volume);
    void ClearFadePoints();
    float FadeVolumeAt(std::uint64_t clock) const;

    /// A processor that is in the chain already is moved.
    Result AddDsp(int index, std::shared_ptr<Dsp> dsp);
    /// Once this returns, the processor is not running and will not run again.
    Result RemoveDsp(const std::shared_ptr<Dsp>& dsp);
    /// The processors from head to tail.
    std::vector<std::shared_ptr<Dsp>> Dsps() const;

protected:
    friend class ChannelGroup;
    friend class Mixer;

    /// Adds this node's next block to `output`.
    void MixInto(Block& output);
    /// Writes the signal that enters the chain into a silent block.
    virtual void Render(Block& block) = 0;
    virtual bool HasEnded() const = 0;
    /// Whether the next block needs frames that a running recording has not delivered yet.
    virtual bool IsStarving() const = 0;

    const std::shared_ptr<MixState> m_State;

private:
    struct FadePoint {
        std::uint64_t Clock;
        float Volume;
    };

    void ApplyFader(Block& block);
    void ApplyFadePoints(Block& block);
    float InterpolateFade(std::uint64_t clock) const;

    std::atomic<bool> m_Paused = false;
    std::atomic<bool> m_Mute = false;
    std::atomic<float> m_Volume = 1.0f;
    std::atomic<float> m_Pan = 0.0f;
    std::array<float, c_MixChannels> m_Gains{};
    std::int64_t m_GainsValidAt = -1;
    std::vector<FadePoint> m_FadePoints;
    std::vector<std::shared_ptr<Dsp>> m_Chain{nullptr};  // the null entry is the fader
};

}  // namespace Engine::Audio
