#pragma once

#include "engine/ui/canvas/Insets.h"
#include "engine/ui/canvas/UIBehaviour.h"

namespace Engine {

/// Shows what is below its object only where the graphic beside it is opaque. `RectMask2D` is cheaper and smoother.
class Mask : public UIBehaviour {
public:
    static void Describe(TypeBuilder<Mask>& type);

    bool ShowMaskGraphic() const { return m_ShowGraphic; }
    void SetShowMaskGraphic(bool show) { Change(m_ShowGraphic, show); }

private:
    void Join(CanvasNode& node) override;

    bool m_ShowGraphic = true;
};

/// Clips what is below its object, taps included, to its rectangle, which may have round corners and fading edges.
class RectMask2D : public UIBehaviour {
public:
    static void Describe(TypeBuilder<RectMask2D>& type);

    /// In local space.
    Rect Area() const { return m_Padding.Shrink(GetRectTransform()->GetRect()); }

    Insets Padding() const { return m_Padding; }
    void SetPadding(Insets padding) { Change(m_Padding, padding); }
    CornerRadii Radius() const { return m_Radius; }
    void SetRadius(CornerRadii radius) { Change(m_Radius, radius); }
    Vector2 Softness() const { return m_Softness; }
    void SetSoftness(Vector2 softness) { Change(m_Softness, softness); }

private:
    void Join(CanvasNode& node) override;

    Insets m_Padding;
    CornerRadii m_Radius;
    Vector2 m_Softness{0.0f};
};

}  // namespace Engine
