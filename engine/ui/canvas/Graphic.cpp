/*
 * Handles the tint, material and layout notices shared by everything a canvas draws. A tint change
 * either lands at once through SetTint or runs as a routine that moves m_Tint to m_TintGoal frame
 * by frame. Both paths stop the running fade first, so two fades never write the tint together.
 */
#include "engine/ui/canvas/Graphic.h"

#include "engine/core/time/Time.h"
#include "engine/graphics/materials/Material.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasPicture.h"
#include "engine/ui/canvas/Canvases.h"

namespace Engine {
namespace {

const Registered<Graphic> c_GraphicType;

}  // namespace

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Property("color", &Graphic::GetColor, &Graphic::SetColor);
    type.Derived("alpha", &Graphic::Alpha, &Graphic::SetAlpha);
    type.Property("material", &Graphic::GetMaterial, &Graphic::SetMaterial);
    type.Field("raycast", &Graphic::m_RaycastTarget);
    type.Field("raycastPadding", &Graphic::m_RaycastPadding);
}

void Graphic::SetTint(Color tint) {
    m_Fade.Stop();
    m_TintGoal = tint;
    Change(m_Tint, tint);
}

void Graphic::CrossFadeColor(Color tint, float duration) {
    // A fade towards another colour may be running even when the tint already matches, and SetTint
    // stops it too.
    if (duration <= 0.0f || !IsActiveAndEnabled() || tint == m_Tint) {
        SetTint(tint);
        return;
    }
    m_Fade.Stop();
    // Fade reads its goal from this field, so it is set before the routine starts.
    m_TintGoal = tint;
    m_Fade = StartRoutine(Fade(m_Tint, duration));
}

void Graphic::SetMaterial(Ref<Material> material) {
    m_Material = std::move(material);
    SetVisualsDirty();
}

Ref<Canvas> Graphic::GetCanvas() const {
    return GetComponentInParent<Canvas>(true);
}

void Graphic::OnDisable() {
    // Finishes a fade that is under way, so the graphic does not come back with a half-way tint.
    SetTint(m_TintGoal);
    // Goes to Canvases directly, because SetLayoutDirty does nothing unless the graphic is active
    // and enabled.
    Canvases::MarkLayoutDirty(*GetRectTransform());
}

void Graphic::SetLayoutDirty() {
    if (IsActiveAndEnabled()) {
        Canvases::MarkLayoutDirty(*GetRectTransform());
    }
}

void Graphic::Join(CanvasNode& node) {
    node.Painter = this;
}

Routine Graphic::Fade(Color from, float duration) {
    // Starting at one frame's delta makes the first pass move already. With a duration of 1 and
    // deltas of 0.25 the fractions are 0.25, 0.5 and 0.75, and then the line after the loop sets
    // the exact goal.
    for (float elapsed = Time::UnscaledDelta(); elapsed < duration; elapsed += Time::UnscaledDelta()) {
        Change(m_Tint, Color::Lerp(from, m_TintGoal, elapsed / duration));
        co_await NextFrame();
    }
    Change(m_Tint, m_TintGoal);
}

void GraphicShade::Join(CanvasNode& node) {
    node.Shade = this;
}

}  // namespace Engine
