/*
 * Exposes the listener's fields to content under fixed names and turns a raise of its event into a
 * call of `Responds`.
 */
#include "game/binding/events/GameEventListener.h"

namespace Quorvel::Event {
namespace {

const Engine::Registered<GameEventListener> c_GameEventListenerType("Quorvel.Event.GameEventListener");

}  // namespace

void GameEventListener::Describe(Engine::TypeBuilder<GameEventListener>& type) {
    // Goes through `SetEvent` rather than to a plain field, so that an assignment also moves a
    // running listener's registration.
    type.Property(
        "_Event", [](GameEventListener& listener) { return Engine::Ref<GameEvent>(listener.Event()); },
        [](GameEventListener& listener, const Engine::Ref<GameEvent>& event) { listener.SetEvent(event.Get()); });
    type.Field("order", &GameEventListener::m_Order);
    type.Field("Responds", &GameEventListener::Responds);
}

void GameEventListener::OnEventRaised() {
    Responds.Raise();
}

}  // namespace Quorvel::Event
