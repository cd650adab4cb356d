/*
 * Tracks the wanted event in `m_Event` and the joined one in `m_RegisteredEvent`; a difference
 * between them makes `Resync` act.
 */
#include "game/binding/events/ListenerRegistration.h"

namespace Quorvel::Event {

void ListenerRegistration::Enable(IEventListener& listener) {
    if (m_Event) {
        m_Event->RegisterListener(&listener);
        m_RegisteredEvent = m_Event;
    }
}

void ListenerRegistration::Disable(IEventListener& listener) {
    if (m_Event) {
        m_Event->UnregisterListener(&listener);
    }
    m_RegisteredEvent = nullptr;
}

void ListenerRegistration::SetEvent(GameEvent* event, IEventListener& listener, bool running) {
    if (running) {
        // The old list is left through `m_RegisteredEvent`, since after an outside edit `m_Event`
        // already names the new event.
        if (m_RegisteredEvent) {
            m_RegisteredEvent->UnregisterListener(&listener);
        }
        m_RegisteredEvent = nullptr;
        if (event != nullptr) {
            event->RegisterListener(&listener);
            m_RegisteredEvent = event;
        }
    }
    // Stored for a stopped owner too, so that the next `Enable` registers with it.
    m_Event = event;
}

void ListenerRegistration::Resync(IEventListener& listener, bool running) {
    if (m_Event.Get() != m_RegisteredEvent.Get()) {
        SetEvent(m_Event.Get(), listener, running);
    }
}

}  // namespace Quorvel::Event
