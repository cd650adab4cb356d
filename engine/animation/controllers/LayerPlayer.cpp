/*
 * Plays one layer of a controller: it keeps the current state, the state being left during a
 * blend, and a requested jump. Each advance moves the times on, finishes a blend that is over,
 * takes at most one jump or transition, then samples one or two clips into the mixer and applies
 * them. State behaviours are told of entering, updating and leaving along the way. These are
 * copies made for this player, which destroys them with itself.
 */
#include "engine/animation/controllers/LayerPlayer.h"

#include <algorithm>

#include "engine/animation/controllers/Animator.h"
#include "engine/core/log/Log.h"
#include "engine/scene/Instantiate.h"

namespace Engine {

LayerPlayer::LayerPlayer(Animator& animator, RuntimeAnimatorController& controller, int layerIndex)
    : m_Animator(animator), m_Controller(&controller), m_LayerIndex(layerIndex), m_Mixer(animator.GetTransform()) {
    for (const AnimatorState& state : Layer().states) {
        // One entry per state, even if empty, since `Notify` indexes this list by state.
        std::vector<Ref<StateMachineBehaviour>>& copies = m_Behaviours.emplace_back();
        for (const Ref<StateMachineBehaviour>& behaviour : state.behaviours) {
            copies.push_back(Instantiate(behaviour));
        }
    }
}

LayerPlayer::~LayerPlayer() {
    for (const Ref<StateMachineBehaviour>& behaviour : Behaviours()) {
        DestroyImmediate(behaviour);
    }
}

void LayerPlayer::Advance(float seconds) {
    if (Layer().states.empty()) {
        return;
    }
    // True for the first advance after construction or `Rewind`. The state then gets its enter
    // call instead of an update, and all fields are written, even those that match the last
    // written value.
    const bool isFirst = !std::exchange(m_Entered, true);
    if (isFirst) {
        Notify(m_Current, &StateMachineBehaviour::OnStateEnter);
    }

    m_Current.time += seconds * Layer().states[m_Current.state].speed;
    // The state being left keeps playing while it fades out.
    if (m_Leaving) {
        m_Leaving->time += seconds * Layer().states[m_Leaving->state].speed;
        m_BlendTime += seconds;
    }
    if (m_BlendTime >= m_BlendLength) {
        EndBlend();
    }

    // A request goes before any transition and cuts in without a blend. Exchanging it makes sure
    // that it is used once.
    if (const std::optional<Playing> requested = std::exchange(m_Requested, std::nullopt)) {
        Enter(*requested, 0.0f);
    } else if (const AnimatorTransition* transition = FindTransition()) {
        for (const AnimatorCondition& condition : transition->when) {
            // Cleared before `Enter`, so a trigger that a state behaviour sets during the change
            // is kept for a later transition.
            m_Animator.ConsumeTrigger(condition.parameter);
        }
        Enter({static_cast<size_t>(Layer().IndexOf(transition->to))}, transition->duration);
    } else if (!isFirst) {
        Notify(m_Current, &StateMachineBehaviour::OnStateUpdate);
    }

    // 0.1 s into a blend of 0.25 s the new state weighs 0.4 and the old one 0.6. The length cannot
    // be zero here, because `Enter` ends such a blend at once.
    const float weight = m_Leaving ? m_BlendTime / m_BlendLength : 1.0f;
    if (m_Leaving) {
        Sample(*m_Leaving, 1.0f - weight);
    }
    Sample(m_Current, weight);
    m_Mixer.Apply(isFirst);
}

bool LayerPlayer::Request(std::string_view state, float normalizedTime) {
    const int index = Layer().IndexOf(state);
    if (index >= 0) {
        // Turns the normalised time into seconds: 0.5 of a 2 s clip is 1 s. A second request
        // before the next advance replaces the first.
        m_Requested = Playing{static_cast<size_t>(index), normalizedTime * LengthOf(static_cast<size_t>(index))};
    }
    return index >= 0;
}

// Sends no exit calls. The mixer is left alone and so keeps its rest values.
void LayerPlayer::Rewind() {
    m_Current = {};
    m_Leaving.reset();
    m_Requested.reset();
    m_Entered = false;
}

std::vector<Ref<StateMachineBehaviour>> LayerPlayer::Behaviours() const {
    std::vector<Ref<StateMachineBehaviour>> all;
    for (const auto& ofState : m_Behaviours) {
        all.insert(all.end(), ofState.begin(), ofState.end());
    }
    return all;
}

const AnimatorLayer& LayerPlayer::Layer() const {
    return m_Controller->Graph()->layers[static_cast<size_t>(m_LayerIndex)];
}

float LayerPlayer::LengthOf(size_t state) const {
    const AnimationClip* clip = m_Controller->ClipOf(Layer().states[state]);
    // Never zero or less, so callers can divide by it and wrap with it.
    return clip != nullptr && clip->Length() > 0.0f ? clip->Length() : 1.0f;
}

AnimatorStateInfo LayerPlayer::InfoOf(const Playing& playing) const {
    if (Layer().states.empty()) {
        return {};
    }
    const AnimatorState& state = Layer().states[playing.state];
    const AnimationClip* clip = m_Controller->ClipOf(state);
    const float length = LengthOf(playing.state);
    // The reported length includes the speed: a 2 s clip at speed 2 lasts 1 s. Normalised time is
    // not wrapped, so a loop 3 s into a 2 s clip reports 1.5.
    return {state.name, Animator::StringToHash(state.name), length / std::abs(state.speed), playing.time / length,
            clip != nullptr && clip->loop};
}

const AnimatorTransition* LayerPlayer::FindTransition() {
    const AnimatorState& state = Layer().states[m_Current.state];
    for (const AnimatorTransition& transition : Layer().anyState) {
        // Without the check on the name, a condition that stays true would restart the state at
        // every advance.
        if (transition.to != state.name && IsOpen(transition)) {
            return &transition;
        }
    }
    for (const AnimatorTransition& transition : state.transitions) {
        // The state's own transitions wait for the blend to end; those from any state may
        // interrupt it.
        if (!m_Leaving && IsOpen(transition)) {
            return &transition;
        }
    }
    return nullptr;
}

bool LayerPlayer::IsOpen(const AnimatorTransition& transition) const {
    const float exitTime = transition.exitTime.value_or(transition.when.empty() ? 1.0f : 0.0f);
    const auto holds = [this](const AnimatorCondition& condition) {
        return condition.Holds(m_Animator.ValueOf(condition.parameter));
    };
    // The absolute value lets states with negative speed reach their exit time too. An exit time
    // of 0.75 on a 2 s clip opens at 1.5 s. The last test keeps an index of -1 from reaching
    // `Enter`.
    return std::abs(m_Current.time) >= exitTime * LengthOf(m_Current.state) &&
           std::ranges::all_of(transition.when, holds) && Layer().IndexOf(transition.to) >= 0;
}

void LayerPlayer::Enter(Playing next, float blendSeconds) {
    // At most two states mix. If C is entered while A still fades into B, A gets its exit call now
    // and B becomes the one that fades out.
    EndBlend();
    m_Leaving = std::exchange(m_Current, next);
    m_BlendTime = 0.0f;
    m_BlendLength = blendSeconds;
    if (blendSeconds <= 0.0f) {
        // Without a blend the old state's exit call comes before the new state's enter call; with
        // one it comes when the blend ends.
        EndBlend();
    }
    Notify(next, &StateMachineBehaviour::OnStateEnter);
}

void LayerPlayer::EndBlend() {
    if (const std::optional<Playing> left = std::exchange(m_Leaving, std::nullopt)) {
        Notify(*left, &StateMachineBehaviour::OnStateExit);
    }
}

void LayerPlayer::Notify(Playing playing, Hook hook) {
    for (const Ref<StateMachineBehaviour>& behaviour : m_Behaviours[playing.state]) {
        Log::Guarded([&] { ((*behaviour).*hook)(m_Animator, InfoOf(playing), m_LayerIndex); }, behaviour);
    }
}

void LayerPlayer::Sample(const Playing& playing, float weight) {
    if (AnimationClip* clip = m_Controller->ClipOf(Layer().states[playing.state])) {
        // `glm::mod` rounds down, so time running backwards loops as well: -0.5 in a 2 s clip
        // becomes 1.5. A state without a clip adds nothing, which leaves its share of the weight
        // to the rest pose.
        m_Mixer.Add(*clip, clip->loop ? glm::mod(playing.time, LengthOf(playing.state)) : playing.time, weight);
    }
}

}  // namespace Engine
