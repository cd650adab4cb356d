#pragma once

#include "game/binding/events/GameEvent.h"
#include "game/jobs/Job.h"

namespace Quorvel {

/// Raises its game event when it is destroyed, and whenever `Do` runs. Main thread only.
class GameEventRaiseOnDestroy : public Job {
public:
    static void Describe(Engine::TypeBuilder<GameEventRaiseOnDestroy>& type);

    void Do() override { m_GameEvent->Raise(); }

protected:
    void OnDestroy() override { Do(); }

private:
    Engine::Ref<Event::GameEvent> m_GameEvent;
};

}  // namespace Quorvel
