#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/object/Ref.h"
#include "game/binding/events/IEventListener.h"

namespace Quorvel::Event {

/// A named happening of the game's screens, as a shared asset: raising it calls its registered listeners, lowest
/// order first. Listeners of equal order are called newest registration first. The list lives in memory only and
/// holds listeners weakly: one that is gone is dropped when a raise meets it. Being a listener itself, with order
/// 0, an event placed in another list is raised again with it. Main thread only.
class GameEvent : public Engine::DataAsset, public IEventListener {
public:
    static void Describe(Engine::TypeBuilder<GameEvent>& type);

    /// Registering again moves the listener to the place that its current order gives it.
    void RegisterListener(IEventListener* listener);
    void UnregisterListener(IEventListener* listener);

    /// Walks the live list from its end without copying it, so a listener may unregister itself on the way.
    void Raise();

    int ListenerCount() const { return static_cast<int>(m_Listeners.size()); }

private:
    int Order() const override { return 0; }
    void OnEventRaised() override { Raise(); }

    /// Negative when `a` goes before `b` in the list: the higher order first. A gone listener counts as order 0.
    static int CompareListenerOrder(const Engine::Ref<IEventListener>& a, const Engine::Ref<IEventListener>& b);

    std::vector<Engine::Ref<IEventListener>> m_Listeners;  // highest order at the front
};

}  // namespace Quorvel::Event
