#pragma once

#include "engine/core/math/Color.h"
#include "engine/ui/canvas/Insets.h"
#include "engine/ui/canvas/UIBehaviour.h"

namespace Engine {

class Canvas;
class Material;
struct CornerColors;
struct PaintContext;

/// Base of all that a canvas draws. One to an object. What it shows is its colour, times its tint, times a gradient
/// beside it, faded by the canvas groups above it.
class Graphic : public UIBehaviour {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { Change(m_Color, color); }
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { SetColor(m_Color.WithAlpha(alpha)); }

    /// A second colour for passing states such as "pressed". It is neither authored nor cloned.
    Color Tint() const { return m_Tint; }
    void SetTint(Color tint);
    /// Moves the tint there in unscaled seconds; at once while not active and enabled.
    void CrossFadeColor(Color tint, float duration);
    void CrossFadeAlpha(float alpha, float duration) { CrossFadeColor(m_Tint.WithAlpha(alpha), duration); }

    /// Null for the standard look.
    Ref<Material> GetMaterial() const { return m_Material; }
    void SetMaterial(Ref<Material> material);

    /// Whether it takes taps. True for pictures, false for text, icons and lines.
    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool target) { m_RaycastTarget = target; }
    /// Negative values make the tappable area larger than the rectangle.
    Insets RaycastPadding() const { return m_RaycastPadding; }
    void SetRaycastPadding(Insets padding) { m_RaycastPadding = padding; }

    /// The nearest one on or above the object.
    Ref<Canvas> GetCanvas() const;

    /// Adds the geometry, in local space. Called only when something on the canvas changed.
    virtual void Paint(const PaintContext& context) = 0;

protected:
    explicit Graphic(bool raycastTarget = true) : m_RaycastTarget(raycastTarget) {}

    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override;

    /// What it asks of the layout has changed.
    void SetLayoutDirty();

private:
    void Join(CanvasNode& node) override;
    Routine Fade(Color from, float duration);

    Color m_Color = Color::White();
    Color m_Tint = Color::White();
    Color m_TintGoal = Color::White();
    Ref<Material> m_Material;
    bool m_RaycastTarget;
    Insets m_RaycastPadding;
    RoutineHandle m_Fade;
};

/// Base of the gradients: colours the graphic beside it, corner by corner.
class GraphicShade : public UIBehaviour {
public:
    virtual CornerColors Corners() const = 0;

private:
    void Join(CanvasNode& node) override;
};

}  // namespace Engine
