#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/events/EventReference.h"
#include "engine/scene/Behaviour.h"

namespace Engine::Audio {
class EventInstance;
}

namespace Quorvel {

/// Plays music through global parameters: it keeps one instance of each music event running and lifts the global
/// music mute on every successful change. It becomes the instance when it is created. Main thread only.
class MusicManager : public Engine::Behaviour {
public:
    /// A music event and the global parameter value that selects what it plays; set on scenes.
    struct FmodParameter {
        static void Describe(Engine::TypeBuilder<FmodParameter>& type);

        Engine::Audio::EventReference eventref;
        std::string param;
        float value = 0.0f;
    };

    static void Describe(Engine::TypeBuilder<MusicManager>& type);

    static MusicManager* Instance();

    void SetParams(const std::string& param, float value);
    /// Starts the event unless it plays already; a failed change neither unmutes nor starts it.
    void SetParams(const FmodParameter& parameter);
    /// Sets `forceParam`, or "Global_MusicMute" when it is absent, to 1 or 0.
    void Mute(bool mute, const std::optional<std::string>& forceParam = std::nullopt);
    /// Stops the playing instances with their fade-out; they stay cached.
    void Stop();

    const std::map<Engine::Audio::EventReference, std::shared_ptr<Engine::Audio::EventInstance>>& Events() const {
        return m_Events;
    }

protected:
    void Awake() override;

private:
    std::map<Engine::Audio::EventReference, std::shared_ptr<Engine::Audio::EventInstance>> m_Events;
};

}  // namespace Quorvel
