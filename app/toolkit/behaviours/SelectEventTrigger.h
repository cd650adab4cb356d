#pragma once

#include "engine/core/object/Event.h"
#include "engine/ui/events/EventHandlers.h"
#include "framework/object/QBBehaviour.h"

namespace QBGame {

/// Tells when its object gets the UI selection.
class SelectEventTrigger : public ZADidaz::QBBehaviour, public Engine::ISelectHandler {
public:
    using OnSelectHandler = Engine::Event<Engine::BaseEventData&>;

    void OnSelect(Engine::BaseEventData& event) override { OnSelectEvent.Raise(event); }

    OnSelectHandler OnSelectEvent;
};

}  // namespace QBGame
