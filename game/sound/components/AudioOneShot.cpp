/*
 * Plays one sound event at a position built from the first parameter values, either on a direct
 * call or through OnEventRaised. The names and values are parallel lists, matched by index.
 * Parameters turns them into a map for callers; PlayOneShot does not use that map.
 */
#include "game/sound/components/AudioOneShot.h"

#include <stdexcept>

#include "engine/audio/events/SoundEvents.h"

namespace Quorvel {
namespace {

const Engine::Registered<AudioOneShot> c_AudioOneShotType("Quorvel.AudioOneShot");

float ValueAt(const std::vector<float>& values, size_t index) {
    // Covers lists of unequal length: with values {1, 2}, index 2 reads as 0, so ParametersV3
    // gives (1, 2, 0).
    return index < values.size() ? values[index] : 0.0f;
}

}  // namespace

void AudioOneShot::Describe(Engine::TypeBuilder<AudioOneShot>& type) {
    type.Field("_SoundEvent", &AudioOneShot::_SoundEvent);
    type.Field("ParametersNames", &AudioOneShot::ParametersNames);
    type.Field("ParametersValues", &AudioOneShot::ParametersValues);
    type.Method("PlayOneShot", &AudioOneShot::PlayOneShot);
}

void AudioOneShot::PlayOneShot() {
    const Engine::Vector3 position = GetEdition() == Engine::Edition::ZR2024 ? Engine::Vector3(0.0f) : ParametersV3();
    Engine::Audio::SoundEvents::Instance().PlayOneShot(_SoundEvent, position);
}

Engine::Vector3 AudioOneShot::ParametersV3() {
    m_ParametersV3 =
        Engine::Vector3(ValueAt(ParametersValues, 0), ValueAt(ParametersValues, 1), ValueAt(ParametersValues, 2));
    return m_ParametersV3;
}

const std::map<std::string, float>& AudioOneShot::Parameters() {
    // An empty map counts as not yet built. Once it is filled, later changes to the two lists do
    // not show in it.
    if (m_Parameters.empty()) {
        for (size_t i = 0; i < ParametersNames.size(); ++i) {
            if (!m_Parameters.emplace(ParametersNames[i], ValueAt(ParametersValues, i)).second) {
                // Emptied before the throw so that the next call builds again and reports the
                // repeated name again, instead of returning half a map.
                m_Parameters.clear();
                throw std::invalid_argument("The parameter name '" + ParametersNames[i] + "' is repeated");
            }
        }
    }
    return m_Parameters;
}

}  // namespace Quorvel
