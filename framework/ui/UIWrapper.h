#pragma once

#include <functional>
#include <string>

#include "engine/core/object/Event.h"
#include "engine/scene/Transform.h"

namespace ZADidaz {

/// A multicast callback with a result: every handler runs, and the last one's answer counts.
template <class Result, class... Arguments>
class QuerySlot {
public:
    /// The subscription ends with its owner, which may be null.
    Engine::SubscriptionId Subscribe(const Engine::Owner* owner, std::function<Result(Arguments...)> handler) {
        return m_Handlers.Subscribe(owner, [handler = std::move(handler)](Result& result, Arguments... arguments) {
            result = handler(arguments...);
        });
    }

    void Unsubscribe(Engine::SubscriptionId id) { m_Handlers.Unsubscribe(id); }
    bool IsEmpty() const { return m_Handlers.IsEmpty(); }

    /// The result's default without a handler.
    Result Ask(Arguments... arguments) const {
        Result result{};
        m_Handlers.Raise(result, arguments...);
        return result;
    }

private:
    Engine::Event<Result&, Arguments...> m_Handlers;
};

/// What the framework asks the app about its UI. The app fills the slots once, at start-up.
class UIWrapper {
public:
    static QuerySlot<bool>& IsPointerOverSceneObject();
    /// The same for one touch's finger number.
    static QuerySlot<bool, int>& IsPointerOverSceneObjectWithParam();
    /// Translates the object's text, or shows the translation of the given text id when that is not empty.
    static Engine::Event<Engine::GameObject*, const std::string&>& LocalizeText();
    /// The first vertical layout group on the object or below it.
    static QuerySlot<Engine::Ref<Engine::Transform>, Engine::GameObject*>& GetVerticalLayoutGroupContainer();
    static QuerySlot<bool>& CurrentEventSystemIsNull();
};

}  // namespace ZADidaz
