#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/mixer/Channel.h"
#include "engine/audio/mixer/ChannelGroup.h"
#include "engine/audio/mixer/Recording.h"

namespace Engine::Audio {

/// Mixes channels through groups into stereo blocks. It knows no device: an output calls Mix from its own thread, and
/// the main thread calls everything else.
///
/// There are two roots. Files, sound events and recordings play below Master; the scene's audio sources play below
/// Sources. What listens to or silences the one leaves the other alone, so a tap's click is heard on the phone and not
/// sent to the console with the voice.
class Mixer {
public:
    /// `now` gives seconds on a steady clock, to any thread.
    explicit Mixer(std::function<double()> now);

    const std::shared_ptr<ChannelGroup>& Master() const { return m_Master; }
    const std::shared_ptr<ChannelGroup>& Sources() const { return m_Sources; }

    /// A null parent or group stands for Master.
    std::shared_ptr<ChannelGroup> CreateGroup(std::string name, const std::shared_ptr<ChannelGroup>& parent = nullptr);
    /// Null for a null sound. Start it paused to set it up before its first block.
    std::shared_ptr<Channel> Play(std::shared_ptr<Sound> sound, const std::shared_ptr<ChannelGroup>& group = nullptr,
                                  bool paused = false);
    /// Channels that are started on the sound while the recording runs follow its writer.
    std::shared_ptr<Recording> BeginRecording(std::shared_ptr<SampleSound> sound, bool loop);

    double Now() const { return m_State->Now(); }
    std::uint64_t DspClock() const { return m_State->Frames; }
    /// Keeps the mixer between two blocks, so that several changes take effect together. Hold it briefly.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> Hold() const { return std::unique_lock(m_State->Mutex); }

    /// Whether the next block would have a gap because a capture device is late.
    bool IsStarving() const;
    /// Mixes the next block, limited to full scale.
    void Mix(Block& output);

private:
    const std::shared_ptr<MixState> m_State = std::make_shared<MixState>();
    const std::shared_ptr<ChannelGroup> m_Master;
    const std::shared_ptr<ChannelGroup> m_Sources;
    std::vector<std::shared_ptr<Recording>> m_Recordings;
};

}  // namespace Engine::Audio
