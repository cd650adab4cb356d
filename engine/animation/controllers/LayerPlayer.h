#pragma once

#include <optional>
#include <vector>

#include "engine/animation/clips/ClipMixer.h"
#include "engine/animation/controllers/AnimatorController.h"

namespace Engine {

/// Plays one layer of a controller for one animator. A blend can be interrupted only by an any-state transition.
class LayerPlayer {
public:
    LayerPlayer(Animator& animator, RuntimeAnimatorController& controller, int layerIndex);
    ~LayerPlayer();
    LayerPlayer(const LayerPlayer&) = delete;
    LayerPlayer& operator=(const LayerPlayer&) = delete;

    void Advance(float seconds);

    /// Goes to the state at the next advance; false when there is none of that name.
    bool Request(std::string_view state, float normalizedTime);

    /// Back to the first state, without any exit hook.
    void Rewind();
    void RestoreRestPose() { m_Mixer.Apply(true); }

    /// During a blend, the state that is being left.
    AnimatorStateInfo CurrentState() const { return InfoOf(m_Leaving.value_or(m_Current)); }
    bool IsBlending() const { return m_Leaving.has_value(); }

    std::vector<Ref<StateMachineBehaviour>> Behaviours() const;

private:
    using Hook = void (StateMachineBehaviour::*)(Animator&, const AnimatorStateInfo&, int);

    struct Playing {
        size_t state = 0;
        float time = 0.0f;
    };

    const AnimatorLayer& Layer() const;
    float LengthOf(size_t state) const;
    AnimatorStateInfo InfoOf(const Playing& playing) const;

    const AnimatorTransition* FindTransition();
    bool IsOpen(const AnimatorTransition& transition) const;
    void Enter(Playing next, float blendSeconds);
    void EndBlend();
    void Notify(Playing playing, Hook hook);
    void Sample(const Playing& playing, float weight);

    Animator& m_Animator;
    Ref<RuntimeAnimatorController> m_Controller;
    int m_LayerIndex;
    ClipMixer m_Mixer;
    std::vector<std::vector<Ref<StateMachineBehaviour>>> m_Behaviours;  // by state

    Playing m_Current;
    std::optional<Playing> m_Leaving;
    std::optional<Playing> m_Requested;
    float m_BlendTime = 0.0f;
    float m_BlendLength = 0.0f;
    bool m_Entered = false;
};

}  // namespace Engine
