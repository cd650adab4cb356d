#pragma once

#include "engine/scene/Behaviour.h"
#include "game/binding/events/GameEvent.h"

namespace Quorvel {

/// Raises its game event at every frame. Main thread only.
class GameEventRaiseUpdate : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<GameEventRaiseUpdate>& type);

protected:
    void Update() override { m_GameEventUpdate->Raise(); }

private:
    Engine::Ref<Event::GameEvent> m_GameEventUpdate;
};

}  // namespace Quorvel
