#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/events/EventReference.h"
#include "engine/core/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "game/binding/events/IEventListener.h"

namespace Quorvel {

/// Plays a sound event once whenever the game event it listens to is raised. Its first three parameter values are
/// the place it plays at; the 2024 one always plays at the origin. Main thread only.
class AudioOneShot : public Engine::Behaviour, public Event::IEventListener {
public:
    static void Describe(Engine::TypeBuilder<AudioOneShot>& type);

    void PlayOneShot();
    /// x, y and z from the first three values, 0 where the list is shorter.
    Engine::Vector3 ParametersV3();
    /// Names to values, filled on the first read; a repeated name throws std::invalid_argument.
    const std::map<std::string, float>& Parameters();

    int Order() const override { return 0; }
    void OnEventRaised() override { PlayOneShot(); }

    Engine::Audio::EventReference _SoundEvent;
    std::vector<std::string> ParametersNames;
    std::vector<float> ParametersValues;

private:
    std::map<std::string, float> m_Parameters;
    Engine::Vector3 m_ParametersV3{0.0f};
};

}  // namespace Quorvel
