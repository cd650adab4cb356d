/*
 * Turns a timeline's tracks into a list of clip behaviours and moves one play time through them.
 * Play builds the list, the animation phase of each frame advances the time and hands it to the
 * behaviours, and Stop takes the list down. Behaviours and event handlers may call back into the
 * director during a pass, so the loops hold their own reference to the list they walk.
 */
#include "engine/animation/timelines/PlayableDirector.h"

#include "engine/core/log/Log.h"
#include "engine/core/object/Frame.h"
#include "engine/core/time/Time.h"

namespace Engine {
namespace {

const Registered<PlayableDirector> c_PlayableDirectorType;

}  // namespace

void PlayableDirector::Describe(TypeBuilder<PlayableDirector>& type) {
    using Self = PlayableDirector;
    type.Property("timeline", &Self::Timeline, &Self::SetTimeline);
    type.Field("bindings", &Self::m_Bindings).Field("signals", &Self::m_Signals);
    type.Field("wrapMode", &Self::m_WrapMode).Field("initialTime", &Self::m_InitialTime);
    type.Field("playOnAwake", &Self::m_PlayOnAwake).Field("unscaledTime", &Self::m_UnscaledTime);
    type.Method("Play", &Self::Play).Method("Pause", &Self::Pause).Method("Stop", &Self::Stop);
}

void PlayableDirector::SetTimeline(TimelineAsset* timeline) {
    if (timeline != m_Timeline) {
        Stop();
        m_Timeline = timeline;
    }
}

void PlayableDirector::Play() {
    if (!m_Timeline || !GetGameObject()->ActiveInHierarchy()) {
        return;
    }
    // Zero counts as not begun: paused at 2 of 5 seconds, a play goes on from 2, while at 0 or 5
    // it starts at the initial time.
    if (m_Time == 0.0 || m_Time >= Duration()) {
        m_Time = m_InitialTime;
    }
    BuildGraph();
    // Makes the next advance one of zero seconds, so that the starting time itself is evaluated.
    // Play during a play changes nothing here.
    m_IsFirstFrame = m_IsFirstFrame || m_State != PlayState::Playing;
    m_State = PlayState::Playing;
}

void PlayableDirector::Pause() {
    m_State = PlayState::Paused;
    LeaveClips();
}

// The state is read before Pause overwrites it, and clips are left before they are destroyed. The
// list is detached before the callbacks, so a Stop from within one finds nothing to destroy twice.
// A stop from a pause raises no event.
void PlayableDirector::Stop() {
    const bool wasPlaying = m_State == PlayState::Playing;
    Pause();
    m_Time = 0.0;
    if (const std::shared_ptr<Graph> graph = std::exchange(m_Graph, nullptr)) {
        for (const RunningClip& clip : *graph) {
            clip.span.behaviour->OnPlayableDestroy();
        }
    }
    if (wasPlaying) {
        OnStopped.Raise(*this);
    }
}

void PlayableDirector::Evaluate() {
    BuildGraph();
    EvaluateGraph(false);
}

Ref<Object> PlayableDirector::GetGenericBinding(const TrackAsset& track) const {
    const auto found = m_Bindings.find(track.Name());
    return found != m_Bindings.end() ? found->second : nullptr;
}

Ref<GameObject> PlayableDirector::BoundObject(const TrackAsset& track) const {
    const Ref<Object> bound = GetGenericBinding(track);
    if (const Ref<Component> component = bound.As<Component>()) {
        return component->GetGameObject();
    }
    return bound.As<GameObject>() ? bound.As<GameObject>().Get() : GetGameObject();
}

// The answer tells whether the signal has an entry; SignalTrack falls back to a message only on
// false.
bool PlayableDirector::React(const std::string& signal) const {
    const auto found = m_Signals.find(signal);
    if (found != m_Signals.end()) {
        found->second.Raise();
    }
    return found != m_Signals.end();
}

void PlayableDirector::OnEnable() {
    Frame::On(FramePhase::Animation).Subscribe(this, &PlayableDirector::OnAnimationPhase);
    if (m_PlayOnAwake) {
        Play();
    }
}

void PlayableDirector::OnDisable() {
    Frame::On(FramePhase::Animation).Unsubscribe(this, &PlayableDirector::OnAnimationPhase);
    Stop();
}

void PlayableDirector::BuildGraph() {
    // An existing list is kept, so tracks added during a play take part only after a Stop.
    if (m_Graph || !m_Timeline) {
        return;
    }
    m_Graph = std::make_shared<Graph>();
    for (const Ref<TrackAsset>& track : m_Timeline->tracks) {
        for (TrackAsset::Span& span : track->CreatePlayables(*this)) {
            span.behaviour->OnPlayableCreate();
            m_Graph->push_back({std::move(span)});
        }
    }
}

void PlayableDirector::EvaluateGraph(bool isPlaying) {
    const std::shared_ptr<Graph> graph = m_Graph;
    const double time = m_Time;
    // The pass ends once a callback has stopped or restarted the play. Holding the old list keeps
    // its address taken, so a new list cannot be mistaken for it.
    for (size_t index = 0; graph && graph == m_Graph && index < graph->size(); ++index) {
        RunningClip& clip = (*graph)[index];
        PlayableBehaviour& behaviour = *clip.span.behaviour;
        // The end is excluded: with clips from 1 to 3 and 3 to 5, time 3 belongs to the second
        // alone.
        const bool isInside = time >= clip.span.start && time < clip.span.end;
        if (isPlaying && isInside && !std::exchange(clip.entered, true)) {
            behaviour.OnBehaviourPlay();
        }
        if (isInside) {
            behaviour.ProcessFrame(time - clip.span.start, isPlaying);
        } else if (std::exchange(clip.entered, false)) {
            behaviour.OnBehaviourPause();
        }
    }
}

void PlayableDirector::LeaveClips() {
    const std::shared_ptr<Graph> graph = m_Graph;
    for (size_t index = 0; graph && index < graph->size(); ++index) {
        if (std::exchange((*graph)[index].entered, false)) {
            (*graph)[index].span.behaviour->OnBehaviourPause();
        }
    }
}

void PlayableDirector::OnAnimationPhase() {
    if (m_State == PlayState::Playing) {
        const float seconds = m_UnscaledTime ? Engine::Time::UnscaledDelta() : Engine::Time::Delta();
        Log::Guarded([&] { Advance(std::exchange(m_IsFirstFrame, false) ? 0.0f : seconds); }, this);
    }
}

void PlayableDirector::Advance(double seconds) {
    const std::shared_ptr<Graph> graph = m_Graph;
    const double duration = Duration();
    const double reached = m_Time + seconds;
    // The end itself is evaluated before any wrap: from 4.9 of 5 seconds, a step of 0.3 evaluates
    // 5 and, when looping, then 0.2.
    m_Time = std::min(reached, duration);
    EvaluateGraph(true);

    // A signal may have stopped the play or begun another.
    if (reached < duration || graph != m_Graph || m_Time != duration) {
        return;
    }
    if (m_WrapMode == DirectorWrapMode::None) {
        Stop();
    } else if (m_WrapMode == DirectorWrapMode::Loop && duration > 0.0) {
        // Clips still entered at the end are left, so that the new round enters them again.
        LeaveClips();
        m_Time = std::fmod(reached, duration);
        EvaluateGraph(true);
    }
}

}  // namespace Engine
