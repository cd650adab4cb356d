#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Quorvel {

/// Hands out its object's UI rectangle, taken on first use and kept from then on. Base of the manual layouts and
/// their elements. Main thread only.
class RectTransformCache : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<RectTransformCache>& type);

    /// Null on an object whose transform is a plain one.
    Engine::RectTransform* RectTransform();

private:
    bool m_Cached = false;
    Engine::Ref<Engine::RectTransform> m_RectTransform;
};

}  // namespace Quorvel
