#pragma once

#include "game/binding/events/GameEvent.h"
#include "game/jobs/Job.h"

namespace Quorvel {

/// Raises its game event when it is disabled, and whenever `Do` runs. Main thread only.
class GameEventRaiseOnDisable : public Job {
public:
    static void Describe(Engine::TypeBuilder<GameEventRaiseOnDisable>& type);

    void Do() override { m_GameEvent->Raise(); }

protected:
    void OnDisable() override { Do(); }

private:
    Engine::Ref<Event::GameEvent> m_GameEvent;
};

}  // namespace Quorvel
