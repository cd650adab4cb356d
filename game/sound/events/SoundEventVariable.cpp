/*
 * A sound asset that builds its SoundEvent on first need and reuses it from then on. SetParameter
 * and Play go through Event, which creates the sound; Stop and the getters only look at m_Sound,
 * and do nothing or report zeros while it is empty.
 */
#include "game/sound/events/SoundEventVariable.h"

#include "game/sound/events/SoundEvent.h"

namespace Quorvel {
namespace {

const Engine::Registered<SoundParameters> c_SoundParametersType("Quorvel.DataAssets.Variables.SoundParameters");
const Engine::Registered<SoundEventVariable> c_SoundEventVariableType(
    "Quorvel.DataAssets.Variables.SoundEventVariable");

}  // namespace

void SoundParameters::Describe(Engine::TypeBuilder<SoundParameters>& type) {
    type.Field("GameScreen", &SoundParameters::GameScreen);
    type.Field("ParameterString", &SoundParameters::ParameterString);
    type.Field("ParameterValue", &SoundParameters::ParameterValue);
}

void SoundEventVariable::Describe(Engine::TypeBuilder<SoundEventVariable>& type) {
    // The described name differs from the member's, so renaming the member must leave this string
    // alone.
    type.Field("_soundevent", &SoundEventVariable::EventPath);
    type.Field("Parameters", &SoundEventVariable::Parameters);
    type.Method("Play", &SoundEventVariable::Play);
    type.Method("Stop", &SoundEventVariable::Stop);
}

SoundEventVariable::~SoundEventVariable() = default;

SoundEvent& SoundEventVariable::Event() {
    if (!m_Sound) {
        // Sound fixes its edition from CreationEdition when it is constructed, so the asset's own
        // edition has to be in force around the next line.
        const Engine::EditionScope edition(GetEdition());
        // If the constructor throws, m_Sound stays empty and the next call tries again. If the
        // error was only logged, the empty handle is kept and reused.
        m_Sound = std::make_shared<SoundEvent>(EventPath, false);
    }
    return *m_Sound;
}

void SoundEventVariable::SetParameter(const std::string& name, std::int32_t value) {
    Event().SetParameterValue(name, static_cast<float>(value));
}

void SoundEventVariable::GetParameterValue(const std::string& name, float& value, float& finalValue) const {
    if (!m_Sound) {
        value = 0.0f;
        finalValue = 0.0f;
        return;
    }
    m_Sound->GetParameterValue(name, value, finalValue);
}

void SoundEventVariable::Play() {
    SoundEvent& sound = Event();
    // This flag is set by Play and cleared by Stop, so a second Play without a Stop between them
    // does not restart the sound.
    if (!sound.IsPlaying()) {
        sound.Play(false, nullptr, false);
    }
}

void SoundEventVariable::Stop() {
    if (m_Sound && m_Sound->IsPlaying()) {
        m_Sound->Stop();
    }
}

bool SoundEventVariable::GetBeatTime(float& sinceLastBeat, float& beforeNextBeat) {
    if (!m_Sound) {
        sinceLastBeat = 0.0f;
        beforeNextBeat = 0.0f;
        return false;
    }
    return m_Sound->GetBeatTime(sinceLastBeat, beforeNextBeat);
}

}  // namespace Quorvel
