#pragma once

#include <string>
#include <string_view>

#include "engine/content/Asset.h"

namespace Engine {

class Animator;

/// Where an animator stands in a state.
struct AnimatorStateInfo {
    bool IsName(std::string_view other) const { return name == other; }

    std::string name;
    int shortNameHash = 0;
    float length = 0.0f;          ///< seconds
    float normalizedTime = 0.0f;  ///< the number of plays, so it goes beyond 1
    bool loop = false;
};

/// Code on a state of a controller. Every animator has a copy of its own.
class StateMachineBehaviour : public DataAsset {
public:
    /// When the blend into the state begins.
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {}
    /// When the blend out of the state is over.
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {}
};

}  // namespace Engine
