#pragma once

#include "engine/ui/layout/LayoutBehaviour.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace Engine {

/// Keeps its rectangle's width at `ratio` times its height. The two parent modes also stretch and centre it.
class AspectRatioFitter : public LayoutBehaviour, public ILayoutSelfController {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    static void Describe(TypeBuilder<AspectRatioFitter>& type);

    AspectMode Mode() const { return m_Mode; }
    void SetMode(AspectMode mode);
    float AspectRatio() const { return m_Ratio; }
    void SetAspectRatio(float ratio);

    void SetLayoutHorizontal() override { Fit(); }
    void SetLayoutVertical() override { Fit(); }

protected:
    void OnEnable() override;
    void OnRectTransformDimensionsChange() override { Fit(); }

private:
    void Fit();
    void FitToParent(RectTransform& rect, Vector2 room) const;

    AspectMode m_Mode = AspectMode::None;
    float m_Ratio = 1.0f;
    bool m_IsFitting = false;
};

}  // namespace Engine
