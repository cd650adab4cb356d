/*
 * Adds a layout step to animated UI rectangles: the base target writes the value, then calls
 * `OnSetValue`, which acts on the stored mode. Derived classes supply the reading and writing and
 * inherit that choice.
 */
#pragma once

#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "game/animated/BaseAnimatedTarget.h"
#include "game/animated/LayoutRebuildMode.h"

namespace Quorvel {

/// An animated target on a UI rectangle, which can have the rectangle's layout rebuilt after each write.
template <class TValue, class TVariable>
class BaseAnimatedRectTransform : public BaseAnimatedTarget<Engine::RectTransform, TValue, TVariable> {
public:
    using LayoutRebuildMode = Quorvel::LayoutRebuildMode;

    static void Describe(Engine::TypeBuilder<BaseAnimatedRectTransform>& type) {
        type.Field("layoutRebuildMode", &BaseAnimatedRectTransform::m_LayoutRebuildMode);
    }

    void SetLayoutRebuildMode(LayoutRebuildMode mode) { m_LayoutRebuildMode = mode; }

protected:
    // Runs after `SetValue`, so a forced rebuild already works with the new value. `Force` does
    // its work on every update, even one that wrote the same value again.
    void OnSetValue(Engine::RectTransform& target, const TValue& /*value*/) override {
        if (m_LayoutRebuildMode == LayoutRebuildMode::Mark) {
            Engine::LayoutRebuilder::MarkLayoutForRebuild(&target);
        } else if (m_LayoutRebuildMode == LayoutRebuildMode::Force) {
            Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(&target);
        }
    }

private:
    LayoutRebuildMode m_LayoutRebuildMode = LayoutRebuildMode::None;
};

}  // namespace Quorvel
