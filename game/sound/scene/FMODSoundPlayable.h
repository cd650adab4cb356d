#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/timelines/TimelineAsset.h"
#include "engine/audio/events/EventReference.h"
#include "engine/scene/GameObject.h"

namespace Engine::Audio {
class EventDescription;
class EventInstance;
}  // namespace Engine::Audio

namespace Quorvel {

/// A parameter that a timeline sound clip sets before each start.
struct FmodParameterReference {
    static void Describe(Engine::TypeBuilder<FmodParameterReference>& type);

    std::string Name;
    float Value = 0.0f;
};

/// What a timeline sound clip does while its timeline plays: it starts the event of the StudioSound bound to the
/// track when the clip is entered, a fresh instance each time for a one-shot event. Main thread only.
class FMODSoundPlayableBehavior : public Engine::PlayableBehaviour {
public:
    void OnPlayableCreate() override;
    void OnBehaviourPlay() override { Play(); }
    void OnBehaviourPause() override;
    /// Leaves the instance to play out; only preloaded samples are let go.
    void OnPlayableDestroy() override;

    void Play();
    void Stop();
    bool IsPlaying() const;
    void Lookup();

    const std::shared_ptr<Engine::Audio::EventDescription>& EventDescription() const { return m_EventDescription; }
    const std::shared_ptr<Engine::Audio::EventInstance>& Instance() const { return m_Instance; }

    Engine::Audio::EventReference EventReference;
    std::vector<FmodParameterReference> Params;
    Engine::Ref<Engine::GameObject> TrackTargetObject;
    Engine::TimelineClip* OwningClip = nullptr;
    float CurrentVolume = 1.0f;
    bool StopAtPause = false;
    bool AllowFadeout = true;
    bool TriggerOnce = false;
    bool Preload = false;

private:
    std::shared_ptr<Engine::Audio::EventDescription> m_EventDescription;
    std::shared_ptr<Engine::Audio::EventInstance> m_Instance;
    bool m_HasTriggered = false;
};

/// The clip asset of a timeline sound: it takes its event from the StudioSound of the object bound to its track.
class FMODSoundPlayable : public Engine::PlayableAsset {
public:
    static void Describe(Engine::TypeBuilder<FMODSoundPlayable>& type);

    double Duration() const override;
    std::shared_ptr<Engine::PlayableBehaviour> CreatePlayable(Engine::PlayableDirector& director) override;

    float EventLength = 0.0f;
    Engine::Audio::EventReference EventReference;
    std::vector<FmodParameterReference> Params;
    bool AllowFadeout = true;
    bool TriggerOnce = false;
    bool Preload = false;
    bool StopAtPause = false;
    // Set by the track while it builds the clip's playable.
    Engine::Ref<Engine::GameObject> TrackTargetObject;
    Engine::TimelineClip* OwningClip = nullptr;
};

/// A track of sound clips; the director binds the object whose StudioSound they play.
class FMODSoundTrack : public Engine::TrackAsset {
protected:
    std::shared_ptr<Engine::PlayableBehaviour> CreatePlayable(Engine::PlayableDirector& director,
                                                              Engine::TimelineClip& clip) override;
};

}  // namespace Quorvel
