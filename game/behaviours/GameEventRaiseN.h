#pragma once

#include "game/binding/events/GameEvent.h"
#include "game/jobs/Job.h"

namespace Quorvel {

/// Raises its game event on `Iteration` frames in a row, counting down, and then idles until content sets a new
/// count. `Do` raises once more without touching the count. Main thread only.
class GameEventRaiseN : public Job {
public:
    static void Describe(Engine::TypeBuilder<GameEventRaiseN>& type);

    void Do() override { m_GameEvent->Raise(); }

    int Iteration() const { return m_Iteration; }
    void SetIteration(int iteration) { m_Iteration = iteration; }

protected:
    void Update() override;

private:
    Engine::Ref<Event::GameEvent> m_GameEvent;
    int m_Iteration = 0;
};

}  // namespace Quorvel
