#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/animation/timelines/TimelineAsset.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/BoundEvent.h"

namespace Engine {

enum class PlayState { Paused, Playing };

/// What happens at the end: stay there playing, begin again, or stop. Animated fields keep their last values.
enum class DirectorWrapMode { Hold, Loop, None };

/// Plays a timeline, after the updates of every frame. Disabling it stops it.
class PlayableDirector : public Behaviour {
public:
    static void Describe(TypeBuilder<PlayableDirector>& type);

    Ref<TimelineAsset> Timeline() const { return m_Timeline; }
    /// Stops the one before.
    void SetTimeline(TimelineAsset* timeline);

    PlayState State() const { return m_State; }
    double Duration() const { return m_Timeline ? m_Timeline->Duration() : 0.0; }
    double Time() const { return m_Time; }
    void SetTime(double seconds) { m_Time = seconds; }

    /// Where a play begins.
    void SetInitialTime(double seconds) { m_InitialTime = seconds; }
    void SetPlayOnAwake(bool play) { m_PlayOnAwake = play; }
    void SetWrapMode(DirectorWrapMode mode) { m_WrapMode = mode; }

    /// Goes on after a pause; begins again after a stop or the end.
    void Play();
    void Pause();
    void Stop();

    /// Applies the present time now. No clip is entered and no signal is sent.
    void Evaluate();

    /// What is bound to the track's name, or null.
    Ref<Object> GetGenericBinding(const TrackAsset& track) const;
    void SetGenericBinding(const TrackAsset& track, Object* object) { m_Bindings[track.Name()] = object; }

    /// The scene object of the binding; the director's own when there is none.
    Ref<GameObject> BoundObject(const TrackAsset& track) const;

    /// Runs the calls that content has bound to a signal; false when there are none.
    bool React(const std::string& signal) const;

    Event<PlayableDirector&> OnStopped;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct RunningClip {
        TrackAsset::Span span;
        bool entered = false;
    };
    using Graph = std::vector<RunningClip>;

    void BuildGraph();
    void EvaluateGraph(bool isPlaying);
    void LeaveClips();
    void OnAnimationPhase();
    void Advance(double seconds);

    Ref<TimelineAsset> m_Timeline;
    std::map<std::string, Ref<Object>> m_Bindings;
    std::map<std::string, BoundEvent<>> m_Signals;
    DirectorWrapMode m_WrapMode = DirectorWrapMode::None;
    double m_InitialTime = 0.0;
    bool m_PlayOnAwake = false;
    bool m_UnscaledTime = false;

    std::shared_ptr<Graph> m_Graph;  // shared, since a signal may stop the play that sends it
    PlayState m_State = PlayState::Paused;
    double m_Time = 0.0;
    bool m_IsFirstFrame = false;
};

}  // namespace Engine
