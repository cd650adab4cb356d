#pragma once

#include <vector>

#include "engine/core/object/Ref.h"
#include "engine/core/reflection/TypeOf.h"

namespace Engine {
class Transform;
}

namespace Quorvel {

class AnimatorParameterSetter;

/// One avatar slot of the manager's stage: where its body stands, the yaw that the last guide gave it, and the
/// setters that bind the shared animation flags to the body's animator.
struct AvatarSetup {
    static void Describe(Engine::TypeBuilder<AvatarSetup>& type);

    Engine::Ref<Engine::Transform> transform;
    float rotation = 0.0f;  // degrees
    std::vector<Engine::Ref<AnimatorParameterSetter>> parameterSetters;
};

}  // namespace Quorvel
