/*
 * Reads calls from data, binds each to a target and a member name, and makes them later by
 * reflection. A call is either plain text, which is the method's name, or a map with target,
 * method and argument. ReadBoundCall gathers the candidates and TryBind settles on the first that
 * has the member, reading the argument as the type the member takes. Invoke then makes the stored
 * call, while SendMessage calls a method by name on an object's components without any binding.
 */
#include "engine/scene/BoundEvent.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log/Log.h"
#include "engine/core/reflection/Members.h"
#include "engine/scene/Component.h"

namespace Engine {
namespace {

/// Binds the call to the member of `candidate`; false when it has none of that name.
bool TryBind(BoundCall& call, Object& candidate, const Node* argument, ReadContext& context) {
    std::vector<TypeGetter> parameters;
    for (const Member<MethodInfo>& method : FindMethods(candidate.GetType(), call.method)) {
        // An overload without a parameter cannot take a given argument, so it is left out; with no
        // argument, all overloads count.
        if (argument == nullptr || method->parameter != nullptr) {
            parameters.push_back(method->parameter);
        }
    }
    // The field's type comes after the methods' parameters, so it is tried last.
    if (const Member<FieldInfo> field = FindField(candidate.GetType(), call.method)) {
        parameters.push_back(field->type);
    }

    // The first overload that can read the argument is the one meant.
    for (size_t index = 0; argument != nullptr && index < parameters.size(); ++index) {
        try {
            // A fresh box of the parameter's type for each attempt. With overloads for a number
            // and then a text, an argument that fails to read as a number is read as a text next.
            call.argument = Boxed(parameters[index]());
            context.Read(parameters[index](), call.argument.Data(), *argument);
            break;
        } catch (const DataError&) {
            // Only the failure of the last type is passed on; earlier ones just lead to the next
            // type.
            if (index + 1 == parameters.size()) {
                throw;
            }
        }
    }
    // Set even when nothing matched; the next candidate then overwrites it.
    call.target = &candidate;
    return !parameters.empty();
}

bool ReadBoundCall(BoundCall& call, const Node& node, ReadContext& context) {
    // Outside content the call is left as it is and counted as read.
    if (!context.IsContent()) {
        return true;
    }
    if (node.IsMap()) {
        // An unknown key is an error, so a misspelled "argument" cannot go unnoticed.
        for (const auto& [key, value] : node.Members()) {
            if (key != "target" && key != "method" && key != "argument") {
                value.Fail(fmt::format("a call has no field '{}' (target, method, argument)", key));
            }
        }
    }
    if (!node.IsText() && !node["method"].IsText()) {
        node.Fail("a call needs a method");
    }
    call.method = node.IsText() ? node.AsText() : node["method"].AsText();

    Node self(".");
    self.CopyOrigin(node);
    // Without a target, "." is resolved in its place, carrying the origin of the call's own node.
    Object* target = context.Resolve(node.Find("target") != nullptr ? node["target"] : self, TypeOf<Object>());
    std::vector<Object*> candidates;
    // For a game object its components are searched in their order and the object itself after
    // them. Any other target is the only candidate.
    if (const auto* object = dynamic_cast<GameObject*>(target)) {
        candidates.assign(object->Components().begin(), object->Components().end());
    }
    candidates.push_back(target);

    // A method anywhere on the object goes before a field of a similar name.
    std::ranges::stable_partition(candidates,
                                  [&call](Object* each) { return !FindMethods(each->GetType(), call.method).empty(); });
    for (Object* candidate : candidates) {
        // An argument that fits none of a candidate's types throws out of this loop, so later
        // candidates are not tried.
        if (TryBind(call, *candidate, node.Find("argument"), context)) {
            return true;
        }
    }
    node.Fail(fmt::format("'{}' has no method '{}'", target->Name(), call.method));
}

}  // namespace

void BoundCall::Describe(TypeBuilder<BoundCall>& type) {
    type.Field("target", &BoundCall::target)
        .Field("method", &BoundCall::method)
        .Field("argument", &BoundCall::argument);
    type.Reader(&ReadBoundCall);
}

void BoundCall::Invoke(const Boxed& eventArgument) const {
    // An argument bound in the data goes before the event's own. A call without a target does
    // nothing and logs nothing.
    if (target && !CallMethod(*target, method, argument ? argument : eventArgument)) {
        Log::Error(fmt::format("{}.{} does not take the event's argument", target->GetType().Name(), method), target);
    }
}

// Calls the method on each component that has one of that name, and answers true if at least one
// call was accepted. Components without it are passed over silently.
bool SendMessage(GameObject& object, std::string_view method, const Boxed& argument) {
    bool received = false;
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
        if (component && !FindMethods(component->GetType(), method).empty()) {
            // The call stands left of the "or", since the other way round the first success would
            // keep the remaining components from being called.
            received = CallMethod(*component, method, argument) || received;
        }
    }
    return received;
}

}  // namespace Engine
