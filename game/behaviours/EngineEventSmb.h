#pragma once

#include <memory>

#include "engine/animation/controllers/StateMachineBehaviour.h"
#include "engine/scene/BoundEvent.h"

namespace Quorvel {

/// Fires an event bound in content when its animator state is left; without one it logs an error. Main thread only.
class EngineEventSmb : public Engine::StateMachineBehaviour {
public:
    static void Describe(Engine::TypeBuilder<EngineEventSmb>& type);

    const std::shared_ptr<Engine::BoundEvent<>>& EngineEvent() const { return m_EngineEvent; }
    void SetEngineEvent(std::shared_ptr<Engine::BoundEvent<>> engineEvent) { m_EngineEvent = std::move(engineEvent); }

    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layerIndex) override;

private:
    std::shared_ptr<Engine::BoundEvent<>> m_EngineEvent;
};

}  // namespace Quorvel
