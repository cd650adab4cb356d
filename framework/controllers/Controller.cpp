/*
 * Maps actions to ordered lists of listeners and calls them when a subclass triggers an action.
 * Registration does not depend on the enabled flag, and triggering does not check it.
 */
#include "framework/controllers/Controller.h"

#include <algorithm>

#include "framework/checks/Validity.h"

namespace ZADidaz {

void Controller::RegisterListener(const ReferenceKey& action, const Reaction& reaction) {
    if (!EngineExtensions::IsValid(action, "Controller.RegisterListener.action")) {
        return;
    }
    // Duplicates are kept: a reaction registered twice is called twice.
    m_Events[action].push_back(reaction);
}

void Controller::UnRegisterListener(const ReferenceKey& action, const Reaction& reaction) {
    if (!EngineExtensions::IsValid(action, "Controller.UnRegisterListener.action")) {
        return;
    }
    const auto listeners = m_Events.find(action);
    if (listeners == m_Events.end()) {
        return;
    }
    // Compares pointers, not functions, and removes just the first match; a new reaction made from
    // the same function is not found.
    const auto found = std::find(listeners->second.begin(), listeners->second.end(), reaction);
    if (found != listeners->second.end()) {
        listeners->second.erase(found);
    }
}

void Controller::SetEnabled(bool enabled) {
    if (enabled == m_Enabled) {
        return;
    }
    // Set before the callbacks, so Enabled() already gives the new value inside them.
    m_Enabled = enabled;
    if (enabled) {
        OnEnable();
    } else {
        OnDisable();
    }
}

void Controller::TrigAction(const ReferenceKey& action, const ArrayList& args) {
    const auto listeners = m_Events.find(action);
    if (listeners == m_Events.end()) {
        return;
    }
    // From a copy, so that a listener may register or remove listeners.
    const std::vector<Reaction> reactions = listeners->second;
    // A listener removed during this round is still called in it, and one added waits for the next
    // trigger.
    for (const Reaction& reaction : reactions) {
        // Calling an empty std::function would throw, so null pointers and empty functions are
        // passed over.
        if (reaction && *reaction) {
            (*reaction)(args);
        }
    }
}

}  // namespace ZADidaz
