#pragma once

#include "game/animated/BaseAnimatedTarget.h"
#include "game/layout/ManualLayout.h"

namespace Quorvel {

/// An animated target on a manual layout, which can re-run the layout after each write.
template <class TValue, class TVariable>
class BaseAnimatedManualLayout : public BaseAnimatedTarget<ManualLayout, TValue, TVariable> {
public:
    static void Describe(Engine::TypeBuilder<BaseAnimatedManualLayout>& type) {
        type.Field("rebuildLayout", &BaseAnimatedManualLayout::m_RebuildLayout);
    }

    void SetRebuildLayout(bool rebuild) { m_RebuildLayout = rebuild; }

protected:
    void OnSetValue(ManualLayout& target, const TValue& /*value*/) override {
        if (m_RebuildLayout) {
            target.Rebuild();
        }
    }

private:
    bool m_RebuildLayout = false;
};

}  // namespace Quorvel
