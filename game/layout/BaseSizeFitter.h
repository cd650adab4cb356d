#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Quorvel {

/// Sizes its own UI rectangle from a set of other rectangles when `Fit` is called, from a bound event as a rule.
/// Main thread only.
class BaseSizeFitter : public Engine::Behaviour {
public:
    enum class FitAxis : std::int32_t { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

    static void Describe(Engine::TypeBuilder<BaseSizeFitter>& type);

    FitAxis Axis() const { return m_Axis; }
    void SetAxis(FitAxis axis) { m_Axis = axis; }

    /// The own rectangle's width and height; zero without one.
    Engine::Vector2 Size() const;

    virtual void Fit() = 0;

protected:
    /// The rectangles to fit to. Missing ones are skipped.
    virtual const std::vector<Engine::Ref<Engine::RectTransform>>& GetTargets() = 0;

private:
    FitAxis m_Axis = FitAxis::None;
};

}  // namespace Quorvel
