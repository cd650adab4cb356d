#include "game/binding/links/LinkableEvent.h"

#include <algorithm>

#include "game/binding/events/IEventListener.h"

namespace Quorvel::Link {
namespace {

Event::IEventListener* AsListener(const Engine::Ref<Engine::Object>& entry) {
    return dynamic_cast<Event::IEventListener*>(entry.Get());
}

}  // namespace

void LinkableEvent::Describe(Engine::TypeBuilder<LinkableEvent>& type) {
    type.Field("links", &LinkableEvent::links);
}

void LinkableEvent::Raise() {
    std::stable_sort(links.begin(), links.end(), [](const auto& a, const auto& b) {
        const Event::IEventListener* first = AsListener(a);
        const Event::IEventListener* second = AsListener(b);
        if (first == nullptr || second == nullptr) {
            return first != nullptr && second == nullptr;
        }
        return first->Order() > second->Order();
    });
    // By index: a reaction may run a nested raise of this list.
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (Event::IEventListener* listener = AsListener(links[i])) {
            listener->OnEventRaised();
        }
    }
}

}  // namespace Quorvel::Link
