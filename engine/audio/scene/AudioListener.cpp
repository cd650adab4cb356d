/*
 * Turns a world position into a distance and pan for the scene's ears, and keeps the volume and
 * pause that sources share. Enabled listeners stand in one list, whose last entry hears. Volume
 * acts on a "Listener" group beneath the mixer's source group and pause on the source group
 * itself, so sources that ignore the volume still pause.
 */
#include "engine/audio/scene/AudioListener.h"

#include <algorithm>
#include <vector>

#include "engine/audio/devices/AudioSystem.h"
#include "engine/core/object/ProcessState.h"

namespace Engine {
namespace {

const Registered<AudioListener> c_AudioListenerType;

struct ListenerStatics {
    std::shared_ptr<Audio::ChannelGroup> Group =
        Audio::MainMixer().CreateGroup("Listener", Audio::MainMixer().Sources());
    std::vector<AudioListener*> Enabled;
};

}  // namespace

void AudioListener::Describe(TypeBuilder<AudioListener>& type) {
    type.Field("velocityUpdateMode", &AudioListener::m_VelocityUpdateMode);
}

float AudioListener::Volume() {
    return Group(false)->Volume();
}

void AudioListener::SetVolume(float volume) {
    Group(false)->SetVolume(std::clamp(volume, 0.0f, 1.0f));
}

bool AudioListener::Pause() {
    return Group(true)->Paused();
}

void AudioListener::SetPause(bool pause) {
    Group(true)->SetPaused(pause);
}

AudioListener::Bearing AudioListener::BearingOf(Vector3 position) {
    Vector3 right(1.0f, 0.0f, 0.0f);
    if (const auto& enabled = ProcessState<ListenerStatics>().Enabled; !enabled.empty()) {
        position -= enabled.back()->GetTransform()->Position();
        right = enabled.back()->GetTransform()->Right();
    }
    const float distance = glm::length(position);
    // Pan is the cosine between direction and right axis: an offset of (3, 0, 4) with right (1, 0,
    // 0) gives distance 5 and pan 0.6. Distance 0 has no direction and would divide by zero.
    return {distance, distance > 0.0f ? glm::dot(position, right) / distance : 0.0f};
}

std::shared_ptr<Audio::ChannelGroup> AudioListener::Group(bool ignoreVolume) {
    return ignoreVolume ? Audio::MainMixer().Sources() : ProcessState<ListenerStatics>().Group;
}

void AudioListener::OnEnable() {
    ProcessState<ListenerStatics>().Enabled.push_back(this);
}

void AudioListener::OnDisable() {
    // Listeners may leave in any order; the one enabled before the last then hears again.
    std::erase(ProcessState<ListenerStatics>().Enabled, this);
}

}  // namespace Engine
