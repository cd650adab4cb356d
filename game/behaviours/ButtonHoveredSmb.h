#pragma once

#include <memory>

#include "engine/animation/controllers/StateMachineBehaviour.h"
#include "engine/scene/BoundEvent.h"

namespace Quorvel {

/// Fires an event bound in content when its animator state is entered; without one nothing happens. Main thread only.
class ButtonHoveredSmb : public Engine::StateMachineBehaviour {
public:
    static void Describe(Engine::TypeBuilder<ButtonHoveredSmb>& type);

    const std::shared_ptr<Engine::BoundEvent<>>& EngineEvent() const { return m_EngineEvent; }
    void SetEngineEvent(std::shared_ptr<Engine::BoundEvent<>> engineEvent) { m_EngineEvent = std::move(engineEvent); }

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layerIndex) override;

private:
    std::shared_ptr<Engine::BoundEvent<>> m_EngineEvent;
};

}  // namespace Quorvel
