#pragma once

#include <type_traits>
#include <vector>

#include "engine/core/log/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/events/EventHandlers.h"

/// Delivers UI events: `ExecuteEvents::Execute(object, event, &ISubmitHandler::OnSubmit)`. A missing object gets none.
namespace Engine::ExecuteEvents {

/// The component as a `Handler`, if it is one and is running.
template <class Handler>
Handler* AsHandler(Component* component) {
    const auto* behaviour = dynamic_cast<Behaviour*>(component);
    return behaviour && behaviour->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

template <class Handler>
Handler* FirstHandler(const GameObject& object) {
    for (Component* component : object.Components()) {
        if (Handler* handler = AsHandler<Handler>(component)) {
            return handler;
        }
    }
    return nullptr;
}

/// The nearest object at or above `start` that has a `Handler`.
template <class Handler>
GameObject* GetEventHandler(GameObject* start) {
    for (Transform* node = start ? start->GetTransform() : nullptr; node; node = node->ParentOrNull()) {
        if (FirstHandler<Handler>(*node->GetGameObject())) {
            return node->GetGameObject();
        }
    }
    return nullptr;
}

/// Calls every handler on the object and logs what they throw. False when it has none.
template <class Handler, class Data>
bool Execute(GameObject* target, std::type_identity_t<Data>& event, void (Handler::*method)(Data&)) {
    if (!target || !FirstHandler<Handler>(*target)) {
        return false;
    }
    // By index, since a handler may add or destroy components; a destroyed object's memory lasts the frame.
    for (size_t index = 0; target->IsAlive() && index < target->Components().size(); ++index) {
        if (Handler* handler = AsHandler<Handler>(target->Components()[index])) {
            Log::Guarded([&] { (handler->*method)(event); }, target);
        }
    }
    return true;
}

/// Executes on the nearest object at or above `start` that has a handler, and gives that object.
template <class Handler, class Data>
Ref<GameObject> ExecuteHierarchy(GameObject* start, std::type_identity_t<Data>& event, void (Handler::*method)(Data&)) {
    const Ref<GameObject> target = GetEventHandler<Handler>(start);
    Execute(target, event, method);
    return target;
}

}  // namespace Engine::ExecuteEvents
