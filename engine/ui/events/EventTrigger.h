/*
 * Answers each UI event that it handles by raising the matching BoundEvent member, which content
 * or code can listen to.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/BoundEvent.h"
#include "engine/ui/events/EventHandlers.h"

namespace Engine {

/// Turns its object's UI events into events that content can bind: `onPointerDown`, `onSelect` and so on. It takes no
/// drags, so that a scroll view around it keeps working.
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
public:
    static void Describe(TypeBuilder<EventTrigger>& type);

    // The event data stops here: listeners learn neither position nor click count, and the event
    // is not marked as used.
    void OnPointerEnter(PointerEventData&) override { PointerEnter.Raise(); }
    void OnPointerExit(PointerEventData&) override { PointerExit.Raise(); }
    // Handling this makes the object a target for presses at or below it, so an object further up
    // gets no pointer-down from them. Clicks work the same way.
    void OnPointerDown(PointerEventData&) override { PointerDown.Raise(); }
    void OnPointerUp(PointerEventData&) override { PointerUp.Raise(); }
    void OnPointerClick(PointerEventData&) override { PointerClick.Raise(); }
    // As a select handler, the object also keeps its selection when it is pressed while selected;
    // the trigger does not select it.
    void OnSelect(BaseEventData&) override { Select.Raise(); }
    void OnDeselect(BaseEventData&) override { Deselect.Raise(); }
    void OnSubmit(BaseEventData&) override { Submit.Raise(); }
    void OnCancel(BaseEventData&) override { Cancel.Raise(); }

    BoundEvent<> PointerEnter;
    BoundEvent<> PointerExit;
    BoundEvent<> PointerDown;
    BoundEvent<> PointerUp;
    BoundEvent<> PointerClick;
    BoundEvent<> Select;
    BoundEvent<> Deselect;
    BoundEvent<> Submit;
    BoundEvent<> Cancel;
};

}  // namespace Engine
