#pragma once

#include "engine/core/object/Ref.h"
#include "game/binding/events/GameEvent.h"

namespace Quorvel::Event {

/// The registration protocol that every listener component follows: registered exactly while it is active and
/// enabled and has an event. Its owner calls the hooks.
class ListenerRegistration {
public:
    GameEvent* Event() const { return m_Event.Get(); }

    void Enable(IEventListener& listener);
    void Disable(IEventListener& listener);
    /// Moves the registration at once when the owner is running, else only stores the event.
    void SetEvent(GameEvent* event, IEventListener& listener, bool running);
    /// After an edit of the field from outside: moves the registration to the event now in the field.
    void Resync(IEventListener& listener, bool running);

private:
    Engine::Ref<GameEvent> m_Event;
    Engine::Ref<GameEvent> m_RegisteredEvent;
};

}  // namespace Quorvel::Event
