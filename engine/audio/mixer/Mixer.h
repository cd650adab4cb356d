#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/mixer/Channel.h"
#include "engine/audio/mixer/ChannelGroup.h"
#include "engine/audio/mixer/MixHold.h"
#include "engine/audio/mixer/Recording.h"

namespace Engine::Audio {

/// Mixes channels through groups into stereo blocks. It knows no device: an output calls Mix from its own thread, and
/// the main thread calls everything else. The thread that mixes never waits for the main thread: changes to the graph
/// reach it at the start of a block (see MixChanges).
///
/// There are two roots. Files, sound events and recordings play below Master; the scene's audio sources play below
/// Sources. What listens to or silences the one leaves the other alone, so a tap's click is heard on the phone and not
/// sent to the console with the voice.
class Mixer {
public:
    /// `now` gives seconds on a steady clock, to any thread.
    explicit Mixer(std::function<double()> now);
    ~Mixer();

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    const std::shared_ptr<ChannelGroup>& Master() const { return m_Master; }
    const std::shared_ptr<ChannelGroup>& Sources() const { return m_Sources; }

    /// A null parent or group stands for Master.
    std::shared_ptr<ChannelGroup> CreateGroup(std::string name, const std::shared_ptr<ChannelGroup>& parent = nullptr);
    /// Null for a null sound. Start it paused to set it up before its first block.
    std::shared_ptr<Channel> Play(std::shared_ptr<Sound> sound, const std::shared_ptr<ChannelGroup>& group = nullptr,
                                  bool paused = false);
    /// Channels that are started on the sound while the recording runs follow its writer. `paceGraceSeconds` is
    /// Recording's: how long after its last block the recording's device still sets the pace, if it does.
    std::shared_ptr<Recording> BeginRecording(std::shared_ptr<SampleSound> sound, bool loop,
                                              double paceGraceSeconds = 0.0);

    double Now() const { return m_State->Now(); }
    std::uint64_t DspClock() const { return m_State->Frames; }
    /// Gathers the changes to the graph until it ends, so that they take effect together, in the same block: channels
    /// started, pauses, stops, positions, fade points and processors. Volumes, pans and frequencies take effect at
    /// once. When it ends, it waits until no block that began before its end is being mixed: then what it stopped or
    /// removed runs no more. Keep it briefly.
    MixHold Hold() const { return MixHold(m_State); }

    /// Mixes the next block, limited to full scale. `time` is when it is asked for, if not now: a capture device that
    /// sets the pace gives the time of its own callback, so that the mixer's clock and the recording's agree. Waits for
    /// nothing but another thread's Mix, while two devices hand the pace over; allocates nothing.
    void Mix(Block& output, std::optional<double> time = std::nullopt);

private:
    const std::shared_ptr<MixState> m_State = std::make_shared<MixState>();
    const std::shared_ptr<ChannelGroup> m_Master;
    const std::shared_ptr<ChannelGroup> m_Sources;
    std::vector<std::shared_ptr<Recording>> m_Recordings;
    std::mutex m_Mixing;   // between the threads that mix; the main thread never takes it
    bool m_Paced = false;  // the last block was mixed at a capture device's time; under m_Mixing
};

}  // namespace Engine::Audio
