#pragma once

#include "avatar/animation/IAvatarAnimations.h"
#include "engine/animation/controllers/Animator.h"
#include "engine/scene/Behaviour.h"

namespace Quorvel {

/// The animations component of an avatar body: it remembers the situation the body is in (`T`, an enumeration of
/// states) and lets the concrete kind pick the animator controller for it. Starts in state 0. Main thread only.
template <class T>
class BaseAvatarAnimations : public Engine::Behaviour, public IAvatarAnimations {
public:
    Engine::Ref<Engine::Animator> Animator() const override { return animator; }
    void SetAnimator(Engine::Animator* value) { animator = value; }

    T CurrentState() const { return m_CurrentState; }

    /// Setting the state that it already has runs the change again.
    void SetState(T state) {
        m_CurrentState = state;
        OnStateChange(state);
    }

protected:
    virtual void OnStateChange(T state) = 0;

    Engine::Ref<Engine::Animator> animator;

private:
    T m_CurrentState{};
};

}  // namespace Quorvel
