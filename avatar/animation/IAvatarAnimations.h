#pragma once

#include "engine/core/object/Ref.h"

namespace Engine {
class Animator;
class RuntimeAnimatorController;
}  // namespace Engine

namespace Quorvel {

/// What the avatar manager and the controllers ask of an avatar's animations component, whatever its kind of body.
class IAvatarAnimations {
public:
    virtual ~IAvatarAnimations() = default;

    virtual Engine::Ref<Engine::Animator> Animator() const = 0;
    /// Puts the controller of the current state on the animator.
    virtual void UpdateAnimator() = 0;
    /// Kept for the in-game states; it takes effect at the next `UpdateAnimator`.
    virtual void SetIngameController(Engine::RuntimeAnimatorController* controller) = 0;
};

}  // namespace Quorvel
