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
///
/// The main thread keeps the node's shape (chain, fade points, pause, stop) and answers from it at once; each change
/// reaches the mixer's own copy through the state's changes, at the start of a block.
class MixNode : public std::enable_shared_from_this<MixNode> {
public:
    static constexpr int c_Head = 0;
    static constexpr int c_Tail = -1;

    explicit MixNode(std::shared_ptr<MixState> state) : m_State(std::move(state)) {}
    virtual ~MixNode() = default;

    /// Ends a channel, or every channel below a group, from the next block on. Under a hold, no block plays it once
    /// the hold has ended.
    virtual void Stop() = 0;

    bool Paused() const { return m_Paused; }
    void SetPaused(bool paused);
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
    /// Once this returns, the processor is not running and will not run again; under a hold, once the hold ends. It
    /// may wait for the block in progress, never for a block to come.
    Result RemoveDsp(const std::shared_ptr<Dsp>& dsp);
    /// The processors from head to tail.
    std::vector<std::shared_ptr<Dsp>> Dsps() const;

protected:
    friend class ChannelGroup;
    friend class MixChanges;
    friend class Mixer;

    /// Adds this node's next block to `output`. Mixer thread.
    void MixInto(Block& output);
    /// Writes the signal that enters the chain into a silent block. Mixer thread.
    virtual void Render(Block& block) = 0;
    /// Takes a change in the mixer's copy, handing back what it replaces in `change`. Mixer thread.
    virtual void Apply(MixChange& change);
    /// A channel whose sound has ended; any thread.
    virtual bool HasPlayedOut() const { return false; }

    /// Ended as the main thread sees it: stopped, or played out.
    bool HasEnded() const { return m_Stopped || HasPlayedOut(); }
    /// Ended as the mixer sees it.
    bool IsOverForMixer() const { return m_MixStopped || HasPlayedOut(); }
    /// Ends this node for good.
    void MarkStopped();
    MixChange Change(MixChange::Kind what) { return {.What = what, .Node = shared_from_this()}; }

    const std::shared_ptr<MixState> m_State;

private:
    void SendFadePoints();
    void SendChain(bool settle);
    void ApplyFader(Block& block);
    void ApplyFadePoints(Block& block);

    std::atomic<bool> m_Mute = false;
    std::atomic<float> m_Volume = 1.0f;
    std::atomic<float> m_Pan = 0.0f;

    // The main thread's shape.
    std::atomic<bool> m_Paused = false;
    std::atomic<bool> m_Stopped = false;
    std::vector<FadePoint> m_FadePoints;
    std::vector<std::shared_ptr<Dsp>> m_Chain{nullptr};  // the null entry is the fader

    // The mixer's.
    bool m_MixPaused = false;
    bool m_MixStopped = false;
    std::vector<FadePoint> m_MixFadePoints;
    std::vector<std::shared_ptr<Dsp>> m_MixChain{nullptr};
    std::array<float, c_MixChannels> m_Gains{};
    std::int64_t m_GainsValidAt = -1;
};

}  // namespace Engine::Audio
