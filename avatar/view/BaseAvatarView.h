#pragma once

#include "engine/core/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Quorvel {

class IAvatarAnimations;

/// What every rendered avatar has, player avatar or actor: its scene object, its effects and its animations. The
/// loaders place it on the avatar's template. Main thread only.
class BaseAvatarView : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<BaseAvatarView>& type);

    virtual IAvatarAnimations* AvatarAnimations() const = 0;
    virtual void Disable();

    void SetActive(bool active);
    void Enable() { SetActive(true); }

    /// The avatar's particle effects, coloured by its feedback.
    Engine::Ref<Engine::ParticleSystem> AvatarFxs;
};

}  // namespace Quorvel
