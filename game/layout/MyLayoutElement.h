#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Quorvel {

/// Caps the preferred width of a layout element at `maxWidth` when asked to, from a bound event.
class MyLayoutElement : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<MyLayoutElement>& type);

    /// True caps the width when the rectangle is wider than the limit; false hands the width back to the layout.
    /// Either way the rectangle is marked for a layout rebuild.
    void SetDirty(bool isDirty);

private:
    Engine::Ref<Engine::LayoutElement> m_LayoutElement;
    float m_MaxWidth = 0.0f;
};

}  // namespace Quorvel
