#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Quorvel {

/// Copies the width, the height or both of another rectangle onto its own, every frame, and only when they differ.
class RectTransformSizeFitter : public Engine::Behaviour {
public:
    enum class FitMode : std::int32_t { Unconstrained = 0, RectTransformSize = 1 };

    static void Describe(Engine::TypeBuilder<RectTransformSizeFitter>& type);

protected:
    void Update() override;

private:
    void FitAxis(Engine::RectTransform& own, int axis, FitMode mode);

    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
    Engine::Ref<Engine::RectTransform> m_DrivingRectTransform;
    Engine::Ref<Engine::RectTransform> m_Rect;
};

}  // namespace Quorvel
