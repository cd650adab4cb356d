/*
 * Owns the two root groups and drives them one block at a time. CreateGroup and Play attach new
 * nodes below a group, while Mix opens a block on the shared changes, updates the clock, sums both
 * roots, limits the result and closes the block. The state must be declared before the groups in
 * the class, since their initializers use it.
 */
#include "engine/audio/mixer/Mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine::Audio {

Mixer::Mixer(std::function<double()> now)
    : m_Master(std::make_shared<ChannelGroup>(m_State, "Master")),
      m_Sources(std::make_shared<ChannelGroup>(m_State, "Sources")) {
    m_State->Now = std::move(now);
}

Mixer::~Mixer() {
    // The changes on their way hold nodes that hold the state.
    m_State->Changes.Close();
}

std::shared_ptr<ChannelGroup> Mixer::CreateGroup(std::string name, const std::shared_ptr<ChannelGroup>& parent) {
    auto group = std::make_shared<ChannelGroup>(m_State, std::move(name));
    (parent ? parent : m_Master)->Add(group);
    return group;
}

std::shared_ptr<Channel> Mixer::Play(std::shared_ptr<Sound> sound, const std::shared_ptr<ChannelGroup>& group,
                                     bool paused) {
    if (!sound) {
        return nullptr;
    }
    // Finished recordings stay in the list until the next BeginRecording, hence the check that
    // this one still runs.
    const auto found = std::ranges::find_if(
        m_Recordings, [&](const auto& recording) { return recording->IsRunning() && recording->Target() == sound; });
    auto channel = std::make_shared<Channel>(m_State, std::move(sound), found != m_Recordings.end() ? *found : nullptr);
    // Paused before it joins the group, so that a channel started paused does not sound first.
    channel->SetPaused(paused);
    (group ? group : m_Master)->Add(channel);
    return channel;
}

std::shared_ptr<Recording> Mixer::BeginRecording(std::shared_ptr<SampleSound> sound, bool loop,
                                                 double paceGraceSeconds) {
    std::erase_if(m_Recordings, [](const auto& recording) { return !recording->IsRunning(); });
    return m_Recordings.emplace_back(std::make_shared<Recording>(std::move(sound), loop, paceGraceSeconds));
}

void Mixer::Mix(Block& output, std::optional<double> time) {
    const std::scoped_lock mixing(m_Mixing);
    // When no block may begin, the output is silence, the frame count stands still and EndBlock is
    // not called.
    if (!m_State->Changes.BeginBlock()) {
        output.fill(0.0f);
        return;
    }
    // The clock is told the count as it will be after this block; Frames itself moves on after
    // mixing, because the nodes read it as the block's start.
    const std::int64_t mixed = m_State->Frames + c_BlockFrames;
    if (std::exchange(m_Paced, time.has_value()) != time.has_value()) {
        // The other side's callbacks come at other moments: what the clock learnt from them would mislead it.
        m_State->Clock.Restart(mixed, time.value_or(Now()));
    } else {
        m_State->Clock.Tick(mixed, time.value_or(Now()));
    }
    output.fill(0.0f);
    m_Master->MixInto(output);
    m_Sources->MixInto(output);
    for (float& sample : output) {
        // NaN needs its own case, as clamp would pass it on to the device.
        sample = std::isnan(sample) ? 0.0f : std::clamp(sample, -1.0f, 1.0f);
    }
    m_State->Frames += c_BlockFrames;
    m_State->Changes.EndBlock();
}

}  // namespace Engine::Audio
