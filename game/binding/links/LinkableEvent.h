#pragma once

#include <vector>

#include "engine/core/object/Object.h"
#include "engine/core/object/Ref.h"
#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::Link {

/// A list of event listeners that content linked to a component, raised highest order first; unlike a game event it
/// sorts its list at every raise and keeps that order. Entries that are no listener go to the end and are passed
/// over. Main thread only.
class LinkableEvent {
public:
    static void Describe(Engine::TypeBuilder<LinkableEvent>& type);

    void Raise();

    const std::vector<Engine::Ref<Engine::Object>>& Links() const { return links; }
    void SetLinks(std::vector<Engine::Ref<Engine::Object>> targets) { links = std::move(targets); }

private:
    /// Negative when `listenerA` goes first: listeners before the other entries, then the higher order.
    static int CompareListenerOrder(const Engine::Ref<Engine::Object>& listenerA,
                                    const Engine::Ref<Engine::Object>& listenerB);

    std::vector<Engine::Ref<Engine::Object>> links;
};

}  // namespace Quorvel::Link
