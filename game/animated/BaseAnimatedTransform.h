#pragma once

#include "engine/scene/Transform.h"
#include "game/animated/BaseAnimatedTarget.h"

namespace Quorvel {

/// An animated target on a scene transform.
template <class TValue, class TVariable>
class BaseAnimatedTransform : public BaseAnimatedTarget<Engine::Transform, TValue, TVariable> {
public:
    static void Describe(Engine::TypeBuilder<BaseAnimatedTransform>& /*type*/) {}
};

}  // namespace Quorvel
