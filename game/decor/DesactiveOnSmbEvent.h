#pragma once

#include "engine/animation/controllers/Animator.h"
#include "engine/scene/Behaviour.h"

namespace Quorvel {

/// Shows and hides its object through an animation: showing activates the object and sets the animator's "Active",
/// hiding only clears "Active", and the hide animation ends by calling `OnDesactivation`. Main thread only.
class DesactiveOnSmbEvent : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<DesactiveOnSmbEvent>& type);

    /// Whether the object is active in the hierarchy.
    bool Visible() const;
    void SetVisible(bool visible);
    void OnDesactivation();

    Engine::Ref<Engine::GameObject> activeTarget;
    Engine::Ref<Engine::Animator> animator;
};

}  // namespace Quorvel
