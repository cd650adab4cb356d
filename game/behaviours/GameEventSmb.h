#pragma once

#include "engine/animation/controllers/StateMachineBehaviour.h"
#include "game/binding/events/GameEvent.h"

namespace Quorvel {

/// Raises a game event when its animator state is left. Content must set the event. Main thread only.
class GameEventSmb : public Engine::StateMachineBehaviour {
public:
    static void Describe(Engine::TypeBuilder<GameEventSmb>& type);

    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layerIndex) override;

private:
    Engine::Ref<Event::GameEvent> m_ExitEvent;
};

}  // namespace Quorvel
