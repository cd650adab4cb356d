#pragma once

#include <string>
#include <vector>

#include "engine/core/reflection/Boxed.h"
#include "engine/core/reflection/Serializer.h"
#include "engine/scene/GameObject.h"

namespace Engine {

/// A call that content has bound to an event: `{target: ~Card, method: SetActive, argument: false}`. Without a target
/// it goes to the object itself. The method, or the field to set, is looked for on the target's components and then on
/// the object. Without an argument of its own it gets the event's first, if it takes one.
struct BoundCall {
    static void Describe(TypeBuilder<BoundCall>& type);

    /// Does nothing once the target is gone.
    void Invoke(const Boxed& eventArgument) const;

    Ref<Object> target;
    std::string method;
    Boxed argument;
};

/// An event with two lists: the calls bound in content, which run first, and the subscriptions made at run time.
/// `Clear` removes only the latter. List it as a field to let content bind it.
template <class... Args>
class BoundEvent : public Event<Args...> {
public:
    static void Describe(TypeBuilder<BoundEvent>& type) {
        type.Field("calls", &BoundEvent::m_Calls);
        type.Reader([](BoundEvent& event, const Node& node, ReadContext& context) {
            context.Read(event.m_Calls, node.IsMap() ? Node::List({node}) : node);
            return true;
        });
    }

    const std::vector<BoundCall>& Calls() const { return m_Calls; }
    void Bind(BoundCall call) { m_Calls.push_back(std::move(call)); }

    void Raise(Args... args) const {
        if (!m_Calls.empty()) {
            const Boxed argument = BoxFirst(args...);
            for (const BoundCall& call : std::vector<BoundCall>(m_Calls)) {
                call.Invoke(argument);
            }
        }
        Event<Args...>::Raise(args...);
    }

private:
    static Boxed BoxFirst() { return {}; }

    template <class First, class... Rest>
    static Boxed BoxFirst(const First& first, const Rest&...) {
        if constexpr (std::is_pointer_v<First>) {
            return Boxed::Of(Ref<std::remove_pointer_t<First>>(first));
        } else {
            return Boxed::Of(first);
        }
    }

    std::vector<BoundCall> m_Calls;
};

/// Calls the method on every component of the object that lists it; false when none does.
bool SendMessage(GameObject& object, std::string_view method, const Boxed& argument = {});

}  // namespace Engine
