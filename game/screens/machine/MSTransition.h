#pragma once

#include <vector>

#include "engine/core/object/Event.h"
#include "engine/scene/Behaviour.h"
#include "game/screens/machine/MSTBehaviour.h"

namespace Quorvel::ZR2024 {

class MSState;

/// A way out of a state: it decides by itself when it fires, runs its behaviours while it lasts, and raises
/// OnTransitionEnd when it is over. A plain one ends in its first update. Main thread only.
class MSTransition : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<MSTransition>& type);

    /// Whether it fires now.
    virtual bool TestIf() = 0;
    virtual void IsFinish();
    virtual void StartQv();
    virtual void UpdateQv();
    virtual void StopQv();

    Engine::Ref<MSState> NextState() const { return nextState; }

    Engine::Ref<MSState> nextState;
    std::vector<Engine::Ref<MSTBehaviour>> behaviours;
    using TRANSITIONEND = Engine::Event<>;
    TRANSITIONEND OnTransitionEnd;
};

}  // namespace Quorvel::ZR2024
