#include "game/binding/events/GameEvent.h"

#include <algorithm>

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::Event {
namespace {

const Engine::Registered<GameEvent> c_GameEventType("Quorvel.Event.GameEvent");

bool SameListener(const Engine::Ref<IEventListener>& entry, const IEventListener* listener) {
    return entry.Get() == listener;
}

}  // namespace

void GameEvent::Describe(Engine::TypeBuilder<GameEvent>&) {}

void GameEvent::RegisterListener(IEventListener* listener) {
    if (listener == nullptr) {
        return;
    }
    std::erase_if(m_Listeners, [listener](const auto& entry) { return SameListener(entry, listener); });
    m_Listeners.emplace_back(listener);
    // Stable, so that a listener ends behind the earlier ones of its order and is raised before them.
    std::stable_sort(m_Listeners.begin(), m_Listeners.end(),
                     [](const auto& a, const auto& b) { return CompareListenerOrder(a, b) < 0; });
}

int GameEvent::CompareListenerOrder(const Engine::Ref<IEventListener>& a, const Engine::Ref<IEventListener>& b) {
    const int orderA = a ? a->Order() : 0;
    const int orderB = b ? b->Order() : 0;
    // Compared rather than subtracted, so that extreme orders cannot overflow.
    return (orderB > orderA) - (orderB < orderA);
}

void GameEvent::UnregisterListener(IEventListener* listener) {
    const auto found = std::find_if(m_Listeners.begin(), m_Listeners.end(),
                                    [listener](const auto& entry) { return SameListener(entry, listener); });
    if (found != m_Listeners.end()) {
        m_Listeners.erase(found);
    }
}

void GameEvent::Raise() {
    for (auto index = static_cast<std::ptrdiff_t>(m_Listeners.size()) - 1; index >= 0; --index) {
        // A reaction may have shortened the list by more than its own entry.
        index = std::min(index, static_cast<std::ptrdiff_t>(m_Listeners.size()) - 1);
        if (index < 0) {
            return;
        }
        IEventListener* listener = m_Listeners[static_cast<std::size_t>(index)].Get();
        if (listener == nullptr) {
            m_Listeners.erase(m_Listeners.begin() + index);
            continue;
        }
        listener->OnEventRaised();
    }
}

}  // namespace Quorvel::Event
