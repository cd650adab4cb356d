#pragma once

#include <memory>
#include <vector>

#include "engine/audio/events/SoundBank.h"
#include "engine/audio/mixer/Sound.h"

namespace Engine::Audio {

enum class SampleLoadingState { Unloaded, Loading, Loaded, Error };

/// An event of a loaded bank, with its decoded sounds. Loading is done at once, so its state is never Loading.
class EventDescription {
public:
    explicit EventDescription(EventDefinition definition);

    const EventDefinition& Definition() const { return m_Definition; }
    const std::string& Path() const { return m_Definition.Path; }
    bool IsOneShot() const { return !m_Definition.Loop; }

    /// False once its bank was unloaded.
    bool IsValid() const { return m_Valid; }

    /// Decodes the layers that are not streamed ahead of the first play, which would otherwise do it.
    void LoadSampleData();
    void UnloadSampleData();
    SampleLoadingState GetSampleLoadingState() const { return m_LoadingState; }

    /// The sound for one play of a layer; null, with an error line, if its file is missing or bad.
    std::shared_ptr<Sound> SoundOfLayer(std::size_t layer);

private:
    friend class SoundEvents;

    const EventDefinition m_Definition;
    std::vector<std::shared_ptr<Sound>> m_Samples;
    SampleLoadingState m_LoadingState = SampleLoadingState::Unloaded;
    bool m_Valid = true;
};

}  // namespace Engine::Audio
