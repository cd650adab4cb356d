#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"

namespace Quorvel {

class SoundEvent;

/// The parameter values that a screen gives a sound event.
struct SoundParameters {
    static void Describe(Engine::TypeBuilder<SoundParameters>& type);

    std::string GameScreen;
    std::vector<std::string> ParameterString;
    std::vector<std::int32_t> ParameterValue;
};

/// A shared asset naming one sound event, which it makes on first use and keeps. Main thread only.
class SoundEventVariable : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<SoundEventVariable>& type);

    ~SoundEventVariable() override;

    void SetParameter(const std::string& name, std::int32_t value);
    /// Both 0 before the event was made; asking does not make it.
    void GetParameterValue(const std::string& name, float& value, float& finalValue) const;
    /// Once, not looping, unless it plays already.
    void Play();
    void Stop();
    bool GetBeatTime(float& sinceLastBeat, float& beforeNextBeat);

    const std::shared_ptr<SoundEvent>& Sound() const { return m_Sound; }

    std::string EventPath;
    std::vector<SoundParameters> Parameters;

private:
    SoundEvent& Event();

    std::shared_ptr<SoundEvent> m_Sound;
};

}  // namespace Quorvel
