#pragma once

#include "game/layout/LargestSizeFitter.h"

namespace Quorvel {

/// Fits its rectangle to the largest of its direct children, in child order.
class ChildrenSizeFitter : public LargestSizeFitter {
public:
    static void Describe(Engine::TypeBuilder<ChildrenSizeFitter>& type);

protected:
    /// Collected afresh on every call.
    const std::vector<Engine::Ref<Engine::RectTransform>>& GetTargets() override;

private:
    std::vector<Engine::Ref<Engine::RectTransform>> m_Children;
};

}  // namespace Quorvel
