/*
 * Raises listeners straight from a list of object links, without the value and target table that
 * the other holders use. Each raise sorts the list in place and then calls the entries in turn,
 * finding the listener interface by a cast each time.
 */
#include "game/binding/links/LinkableEvent.h"

#include <algorithm>

#include "game/binding/events/IEventListener.h"

namespace Quorvel::Link {
namespace {

const Engine::Registered<LinkableEvent> c_LinkableEventType("Quorvel.Link.LinkableEvent");

// Null for an empty link as well as for an object that does not implement the interface.
Event::IEventListener* AsListener(const Engine::Ref<Engine::Object>& entry) {
    return dynamic_cast<Event::IEventListener*>(entry.Get());
}

}  // namespace

void LinkableEvent::Describe(Engine::TypeBuilder<LinkableEvent>& type) {
    type.Field("links", &LinkableEvent::links);
}

int LinkableEvent::CompareListenerOrder(const Engine::Ref<Engine::Object>& listenerA,
                                        const Engine::Ref<Engine::Object>& listenerB) {
    const Event::IEventListener* first = AsListener(listenerA);
    const Event::IEventListener* second = AsListener(listenerB);
    if (first == nullptr) {
        // Two non-listeners compare as equal, which keeps the ordering consistent, as the sort
        // requires.
        return second == nullptr ? 0 : 1;
    }
    if (second == nullptr) {
        return -1;
    }
    // With orders 1 and 5 the result is 1 - 0 = 1, so the second listener goes first.
    const int orderA = first->Order();
    const int orderB = second->Order();
    // Compared rather than subtracted, so that extreme orders cannot overflow.
    return (orderB > orderA) - (orderB < orderA);
}

void LinkableEvent::Raise() {
    // Stable, so listeners of equal order keep their linked sequence.
    std::stable_sort(links.begin(), links.end(),
                     [](const auto& a, const auto& b) { return CompareListenerOrder(a, b) < 0; });
    // By index: a reaction may run a nested raise of this list.
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (Event::IEventListener* listener = AsListener(links[i])) {
            listener->OnEventRaised();
        }
    }
}

}  // namespace Quorvel::Link
