#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"

namespace Engine {

namespace Audio {
class ChannelGroup;
}

enum class AudioVelocityUpdateMode { Auto, Fixed, Dynamic };

/// The ears of the scene: positioned sounds are heard from the listener that was enabled last, and from the origin if
/// there is none. Its volume and pause hold for all audio sources, but not for sound events or the microphone.
class AudioListener : public Behaviour {
public:
    /// How a sound at some place reaches the ears.
    struct Bearing {
        float Distance;
        float Pan;  // from -1 (left) to 1 (right)
    };

    static void Describe(TypeBuilder<AudioListener>& type);

    static float Volume();
    static void SetVolume(float volume);
    static bool Pause();
    static void SetPause(bool pause);

    static Bearing BearingOf(Vector3 position);
    /// Where an audio source plays.
    static std::shared_ptr<Audio::ChannelGroup> Group(bool ignoreVolume);

    AudioVelocityUpdateMode VelocityUpdateMode() const { return m_VelocityUpdateMode; }
    void SetVelocityUpdateMode(AudioVelocityUpdateMode mode) { m_VelocityUpdateMode = mode; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AudioVelocityUpdateMode m_VelocityUpdateMode = AudioVelocityUpdateMode::Auto;
};

}  // namespace Engine
