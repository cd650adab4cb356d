#pragma once

#include "engine/core/object/Ref.h"
#include "game/binding/links/Linkable.h"

namespace Engine {
class Animator;
}

namespace Quorvel::Link {

/// Hands an animator to the animator parameter setters linked to it. The toolkit that owns those setters adds
/// their kind to `Table`; until then nothing is driven. Main thread only.
class LinkableAnimator : public Linkable<Engine::Ref<Engine::Animator>> {
public:
    using Handle = Engine::Ref<Engine::Animator>;

    static void Describe(Engine::TypeBuilder<LinkableAnimator>& type);

    LinkableAnimator() : Linkable(&Table) {}

    /// For the subsystems that own a kind of target; while types register.
    static Targets& Table();
};

}  // namespace Quorvel::Link
