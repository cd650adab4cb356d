/*
 * Registers the trigger as a component type and gives its events the names that content binds them
 * by, such as onPointerDown for PointerDown; changing a string breaks the content that uses it.
 */
#include "engine/ui/events/EventTrigger.h"

namespace Engine {

const Registered<EventTrigger> c_EventTriggerType;

void EventTrigger::Describe(TypeBuilder<EventTrigger>& type) {
    type.Field("onPointerEnter", &EventTrigger::PointerEnter);
    type.Field("onPointerExit", &EventTrigger::PointerExit);
    type.Field("onPointerDown", &EventTrigger::PointerDown);
    type.Field("onPointerUp", &EventTrigger::PointerUp);
    type.Field("onPointerClick", &EventTrigger::PointerClick);
    type.Field("onSelect", &EventTrigger::Select);
    type.Field("onDeselect", &EventTrigger::Deselect);
    type.Field("onSubmit", &EventTrigger::Submit);
    type.Field("onCancel", &EventTrigger::Cancel);
}

}  // namespace Engine
