#pragma once

#include "avatar/personalization/zr2024/UnlockablePersonalization.h"
#include "engine/core/object/Ref.h"

namespace Engine {
class AnimatorOverrideController;
}  // namespace Engine

namespace Quorvel::ZR2024 {

/// Dance moves that replace those of a song genre.
class PersonalizableAnimation : public UnlockablePersonalization {
public:
    static void Describe(Engine::TypeBuilder<PersonalizableAnimation>& type);

    Engine::Ref<Engine::AnimatorOverrideController> animatorOverride;
};

}  // namespace Quorvel::ZR2024
