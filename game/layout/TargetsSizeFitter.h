#pragma once

#include "game/layout/LargestSizeFitter.h"

namespace Quorvel {

/// Fits its rectangle to the largest of an authored list of rectangles.
class TargetsSizeFitter : public LargestSizeFitter {
public:
    static void Describe(Engine::TypeBuilder<TargetsSizeFitter>& type);

    void SetTargets(std::vector<Engine::Ref<Engine::RectTransform>> targets) { m_Targets = std::move(targets); }

protected:
    /// The authored list itself, not a copy.
    const std::vector<Engine::Ref<Engine::RectTransform>>& GetTargets() override { return m_Targets; }

private:
    std::vector<Engine::Ref<Engine::RectTransform>> m_Targets;
};

}  // namespace Quorvel
