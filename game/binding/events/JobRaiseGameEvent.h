#pragma once

#include "engine/core/object/Ref.h"
#include "game/binding/events/GameEvent.h"
#include "game/jobs/Job.h"

namespace Quorvel::Event {

/// Raises its game event whenever its job runs. Main thread only.
class JobRaiseGameEvent : public Job {
public:
    static void Describe(Engine::TypeBuilder<JobRaiseGameEvent>& type);

    /// Throws Engine::NullReferenceError without an event.
    void Do() override { gameEvent->Raise(); }

    Engine::Ref<GameEvent> gameEvent;
};

}  // namespace Quorvel::Event
