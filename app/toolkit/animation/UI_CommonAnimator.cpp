/*
 * Turns one progress value into colour, scale and position. Awake gathers the graphics and canvas
 * groups with their start colours, InitStartValues captures the rest scale and anchored position,
 * and UpdateSpecificAnimation then evaluates the curve of each channel in use and writes the
 * result through the setters. The captured start values are the shared state: frames are worked
 * out from them and not from the frame before, so changes don't add up over time.
 */
#include "app/toolkit/animation/UI_CommonAnimator.h"

#include <algorithm>

#include "engine/core/math/EaseCurves.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/RectTransform.h"

namespace QBGame {
namespace {

const Engine::Registered<UI_CommonAnimator> c_UI_CommonAnimatorType;

}  // namespace

void UI_CommonAnimator::Describe(Engine::TypeBuilder<UI_CommonAnimator>& type) {
    type.Field("m_ColorGradient", &UI_CommonAnimator::m_ColorGradient);
    type.Field("m_ColorCurve", &UI_CommonAnimator::m_ColorCurve);
    type.Field("m_UseColorAnim", &UI_CommonAnimator::m_UseColorAnim);
    type.Field("m_UseAlphaColorOnly", &UI_CommonAnimator::m_UseAlphaColorOnly);
    type.Field("m_ScaleAnimMultiplicator", &UI_CommonAnimator::m_ScaleAnimMultiplicator);
    type.Field("m_ScaleCurve", &UI_CommonAnimator::m_ScaleCurve);
    type.Field("m_UseScaleAnim", &UI_CommonAnimator::m_UseScaleAnim);
    type.Field("m_UseXOnly", &UI_CommonAnimator::m_UseXOnly);
    type.Field("m_UseYOnly", &UI_CommonAnimator::m_UseYOnly);
    type.Field("m_PosXAnimScale", &UI_CommonAnimator::m_PosXAnimScale);
    type.Field("m_AddObjectScaleX", &UI_CommonAnimator::m_AddObjectScaleX);
    type.Field("m_AnchoredPosXCurve", &UI_CommonAnimator::m_AnchoredPosXCurve);
    type.Field("m_UseAnchoredPosXAnim", &UI_CommonAnimator::m_UseAnchoredPosXAnim);
    type.Field("m_PosYAnimScale", &UI_CommonAnimator::m_PosYAnimScale);
    type.Field("m_AddObjectScaleY", &UI_CommonAnimator::m_AddObjectScaleY);
    type.Field("m_AnchoredPosYCurve", &UI_CommonAnimator::m_AnchoredPosYCurve);
    type.Field("m_UseAnchoredPosYAnim", &UI_CommonAnimator::m_UseAnchoredPosYAnim);
    type.Field("m_UseStartColorAsGradientLeftColor", &UI_CommonAnimator::m_UseStartColorAsGradientLeftColor);
    type.Field("m_UseFetchedAlphaColor", &UI_CommonAnimator::m_UseFetchedAlphaColor);
    type.Field("m_FetchScaleAtAwake", &UI_CommonAnimator::m_FetchScaleAtAwake);
    type.Field("m_ApplyOnChildren", &UI_CommonAnimator::m_ApplyOnChildren);
    type.Method("ResetStartColors", &UI_CommonAnimator::ResetStartColors);
}

// The colour channel also needs a gradient, which has no default: switching it on without
// SetColorGradient or a gradient from the content leaves it silent.
UI_CommonAnimator::UI_CommonAnimator()
    : m_ScaleCurve(Engine::EaseCurves::Bump(0.1f, 1.0f)),
      m_ColorCurve(Engine::EaseCurves::FromEase(Engine::Ease::InOutSine)),
      m_AnchoredPosXCurve(Engine::EaseCurves::FromEase(Engine::Ease::InOutSine)),
      m_AnchoredPosYCurve(Engine::EaseCurves::FromEase(Engine::Ease::InOutSine)) {}

// Only the two key lists are replaced; anything else an existing gradient holds stays as it was.
void UI_CommonAnimator::SetColorGradient(const Engine::Gradient& gradient) {
    if (!m_ColorGradient) {
        m_ColorGradient.emplace();
    }
    m_ColorGradient->colorKeys = gradient.colorKeys;
    m_ColorGradient->alphaKeys = gradient.alphaKeys;
}

// Keeps one colour for each entry of m_Graphics, at the same index; a null graphic gets
// transparent black to hold its place. Called in the middle of a colour animation, it takes the
// half-animated colours as the new start.
void UI_CommonAnimator::ResetStartColors() {
    m_GraphicsColors.assign(m_Graphics.size(), Engine::Color(0, 0, 0, 0));
    for (size_t i = 0; i < m_Graphics.size(); ++i) {
        if (m_Graphics[i]) {
            m_GraphicsColors[i] = m_Graphics[i]->GetColor();
        }
    }
}

void UI_CommonAnimator::Awake() {
    Engine::GameObject* object = GetGameObject();
    // The switch is read only here, so SetApplyOnChildren has no effect once Awake has run.
    if (m_ApplyOnChildren) {
        m_Graphics = object->GetComponentsInChildren<Engine::Graphic>(false);
        m_CanvasGroups = object->GetComponentsInChildren<Engine::CanvasGroup>(false);
    } else {
        // Without a graphic the list still has one entry, a null one, which is why the setters
        // test each entry. Without a canvas group m_CanvasGroups stays empty.
        m_Graphics = {object->GetComponent<Engine::Graphic>()};
        if (const Engine::Ref<Engine::CanvasGroup> group = object->GetComponent<Engine::CanvasGroup>()) {
            m_CanvasGroups = std::vector{group};
        }
    }
    // Has to follow the gathering above, since it sizes the colours by m_Graphics.
    ResetStartColors();
    // Fixes the rest scale at creation; otherwise the scale found at the first play counts,
    // including any change made in between.
    if (m_FetchScaleAtAwake) {
        m_StartScale = GetTransform()->LocalScale();
    }
    UI_BaseAnimator::Awake();
}

void UI_CommonAnimator::InitStartValues(Engine::Transform* anchor) {
    // The move comes before the captures below, so at the first play the anchor's place becomes
    // the rest position.
    if (anchor != nullptr) {
        GetTransform()->SetPosition(anchor->Position());
    }
    // Captured only while still empty: a replay that starts halfway through a bump would otherwise
    // take the swollen scale as its rest scale.
    if (!m_StartScale) {
        m_StartScale = GetTransform()->LocalScale();
    }
    if (!m_StartAnchoredPos) {
        if (const Engine::RectTransform* rect = Engine::RectTransform::Of(this)) {
            m_StartAnchoredPos = Engine::Vector3(rect->AnchoredPosition(), 0.0f);
        }
    }
}

void UI_CommonAnimator::UpdateSpecificAnimation(float t) {
    // The curve's value picks the colour. At 0.25, the start colour mode takes each graphic a
    // quarter of the way from its own start colour to the gradient's right end, while the other
    // modes read the gradient itself at 0.25. The start colour mode wins over m_UseAlphaColorOnly
    // when both are set.
    if (m_UseColorAnim && m_ColorCurve.Length() > 0 && m_ColorGradient) {
        const float v = m_ColorCurve.Evaluate(t);
        if (m_UseStartColorAsGradientLeftColor) {
            SetVariableColor(v, m_ColorGradient->Evaluate(1.0f));
        } else {
            const Engine::Color c = m_ColorGradient->Evaluate(v);
            if (m_UseAlphaColorOnly) {
                SetAlpha(c.a);
            } else {
                SetColor(c);
            }
        }
    }
    if (m_UseScaleAnim && m_ScaleCurve.Length() > 0) {
        // A factor on the rest scale, not on the present one: a start of (2, 2, 1) with a curve
        // value of 1.1 and a multiplicator of 1 gives (2.2, 2.2, 1.1).
        const float k = m_ScaleCurve.Evaluate(t) * m_ScaleAnimMultiplicator;
        const Engine::Vector3 start = m_StartScale.value_or(Engine::Vector3(1.0f));
        const Engine::Vector3 current = GetTransform()->LocalScale();
        // The axes left out keep their present scale, so something else may drive them. X wins
        // when both switches are set.
        if (m_UseXOnly) {
            GetTransform()->SetLocalScale({start.x * k, current.y, current.z});
        } else if (m_UseYOnly) {
            GetTransform()->SetLocalScale({current.x, start.y * k, current.z});
        } else {
            GetTransform()->SetLocalScale(start * k);
        }
    }
    // Both axes are written together: one that is switched off gets an offset of 0 and so is put
    // back to its start, not left where it is.
    if (m_UseAnchoredPosXAnim || m_UseAnchoredPosYAnim) {
        const Engine::RectTransform* rect = Engine::RectTransform::Of(this);
        const Engine::Vector2 size = rect ? rect->Size() : Engine::Vector2(0.0f);
        // The size is added before the curve multiplies. With a curve value of 0.5, a setting of
        // 10 and a width of 200, the offset is 105 with the size added and 5 without.
        const float x = m_UseAnchoredPosXAnim
                            ? m_AnchoredPosXCurve.Evaluate(t) * AxisDistance(m_PosXAnimScale, m_AddObjectScaleX, size.x)
                            : 0.0f;
        const float y = m_UseAnchoredPosYAnim
                            ? m_AnchoredPosYCurve.Evaluate(t) * AxisDistance(m_PosYAnimScale, m_AddObjectScaleY, size.y)
                            : 0.0f;
        SetAnchoredPosition({x, y, 0.0f});
    }
}

// The colour and scale tests are the reverse of the conditions in UpdateSpecificAnimation; change
// them together, or a channel that is skipped there goes unreported here.
std::vector<std::string_view> UI_CommonAnimator::SilentChannels() const {
    std::vector<std::string_view> silent;
    if (m_UseColorAnim && (m_ColorCurve.Length() == 0 || !m_ColorGradient)) {
        silent.emplace_back("colour");
    }
    if (m_UseScaleAnim && m_ScaleCurve.Length() == 0) {
        silent.emplace_back("scale");
    }
    if (m_UseAnchoredPosXAnim && m_AnchoredPosXCurve.Length() == 0) {
        silent.emplace_back("position X");
    }
    if (m_UseAnchoredPosYAnim && m_AnchoredPosYCurve.Length() == 0) {
        silent.emplace_back("position Y");
    }
    return silent;
}

float UI_CommonAnimator::AxisDistance(float setting, bool addSize, float size) const {
    return addSize ? setting + size : setting;
}

void UI_CommonAnimator::SetAlpha(float a) {
    for (size_t i = 0; i < m_Graphics.size() && i < m_GraphicsColors.size(); ++i) {
        if (Engine::Graphic* graphic = m_Graphics[i]) {
            // Scaling from the start alpha keeps the graphics' relative transparency: a start of
            // 0.5 with `a` at 0.4 gives 0.2, where the plain mode gives 0.4.
            const float alpha = m_UseFetchedAlphaColor ? m_GraphicsColors[i].a * a : a;
            graphic->SetColor(graphic->GetColor().WithAlpha(alpha));
        }
    }
    // Groups take `a` as it is, since no start alpha is captured for them.
    if (m_CanvasGroups) {
        for (const Engine::Ref<Engine::CanvasGroup>& group : *m_CanvasGroups) {
            if (group) {
                group->SetAlpha(a);
            }
        }
    }
}

void UI_CommonAnimator::SetColor(Engine::Color c) {
    for (size_t i = 0; i < m_Graphics.size() && i < m_GraphicsColors.size(); ++i) {
        if (Engine::Graphic* graphic = m_Graphics[i]) {
            // Multiplies by the captured alpha; using the graphic's present alpha would make it
            // shrink further with every frame.
            graphic->SetColor(m_UseFetchedAlphaColor ? c.WithAlpha(c.a * m_GraphicsColors[i].a) : c);
        }
    }
}

void UI_CommonAnimator::SetVariableColor(float t, Engine::Color finalColor) {
    // A curve may overshoot its range; 1.2 counts as 1 here, so the blend ends exactly at the
    // final colour.
    const float blend = std::clamp(t, 0.0f, 1.0f);
    for (size_t i = 0; i < m_Graphics.size() && i < m_GraphicsColors.size(); ++i) {
        if (Engine::Graphic* graphic = m_Graphics[i]) {
            graphic->SetColor(Engine::Color::Lerp(m_GraphicsColors[i], finalColor, blend));
        }
    }
}

// Takes an offset from the captured start, not an absolute position: a start of (100, 50) with an
// offset of (105, 0) lands at (205, 50). The z part is ignored, and an object without a
// RectTransform is left alone.
void UI_CommonAnimator::SetAnchoredPosition(Engine::Vector3 anchoredPos) {
    Engine::RectTransform* rect = Engine::RectTransform::Of(this);
    if (rect == nullptr) {
        return;
    }
    const Engine::Vector3 start = m_StartAnchoredPos.value_or(Engine::Vector3(0.0f));
    rect->SetAnchoredPosition({start.x + anchoredPos.x, start.y + anchoredPos.y});
}

}  // namespace QBGame
