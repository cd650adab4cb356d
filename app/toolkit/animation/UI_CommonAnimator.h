#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/toolkit/animation/UI_BaseAnimator.h"
#include "engine/core/math/AnimationCurve.h"
#include "engine/core/math/Gradient.h"
#include "engine/core/math/Vector.h"

namespace Engine {
class CanvasGroup;
class Graphic;
}  // namespace Engine

namespace QBGame {

/// The general frame function of the app's named UI animations: along its own curves it animates any mix of the
/// colour (or only the alpha) of the graphics it covers, the local scale and the anchored position of its object.
/// Start values are captured once, at the first play, so that every play moves relative to the same rest state.
class UI_CommonAnimator : public UI_BaseAnimator {
public:
    static void Describe(Engine::TypeBuilder<UI_CommonAnimator>& type);

    UI_CommonAnimator();

    /// Copies the colour and alpha keys of `gradient`.
    void SetColorGradient(const Engine::Gradient& gradient);
    void SetPosXAnimScale(float distance) { m_PosXAnimScale = distance; }
    void SetPosYAnimScale(float distance) { m_PosYAnimScale = distance; }
    /// Takes the present colour of every covered graphic as its start colour.
    void ResetStartColors();

    static Engine::Color GetColorAlpha(Engine::Color c, float a) { return c.WithAlpha(c.a * a); }

    virtual void SetAlpha(float a);
    virtual void SetColor(Engine::Color c);
    virtual void SetVariableColor(float t, Engine::Color finalColor);
    virtual void SetAnchoredPosition(Engine::Vector3 anchoredPos);

    void SetUseColorAnim(bool use) { m_UseColorAnim = use; }
    void SetUseAlphaColorOnly(bool use) { m_UseAlphaColorOnly = use; }
    void SetUseScaleAnim(bool use) { m_UseScaleAnim = use; }
    void SetUseAnchoredPosXAnim(bool use) { m_UseAnchoredPosXAnim = use; }
    void SetUseAnchoredPosYAnim(bool use) { m_UseAnchoredPosYAnim = use; }
    void SetAddObjectScaleX(bool add) { m_AddObjectScaleX = add; }
    void SetUseFetchedAlphaColor(bool use) { m_UseFetchedAlphaColor = use; }
    void SetApplyOnChildren(bool apply) { m_ApplyOnChildren = apply; }
    void SetScaleCurve(Engine::AnimationCurve curve) { m_ScaleCurve = std::move(curve); }
    const Engine::AnimationCurve& ScaleCurve() const { return m_ScaleCurve; }

    /// The channels that are switched on but have no curve or gradient to follow, and so never move: "colour",
    /// "scale", "position X" and "position Y". The content is expected to leave none.
    std::vector<std::string_view> SilentChannels() const;

protected:
    void Awake() override;
    void InitStartValues(Engine::Transform* anchor) override;
    void UpdateSpecificAnimation(float t) override;

    Engine::AnimationCurve m_ScaleCurve;
    bool m_UseColorAnim = false;
    bool m_UseScaleAnim = false;
    bool m_UseAnchoredPosXAnim = false;
    bool m_UseAnchoredPosYAnim = false;

private:
    float AxisDistance(float setting, bool addSize, float size) const;

    std::optional<Engine::Gradient> m_ColorGradient;
    Engine::AnimationCurve m_ColorCurve;
    bool m_UseAlphaColorOnly = false;
    float m_ScaleAnimMultiplicator = 1.0f;
    bool m_UseXOnly = false;
    bool m_UseYOnly = false;
    float m_PosXAnimScale = 1.0f;
    bool m_AddObjectScaleX = false;
    Engine::AnimationCurve m_AnchoredPosXCurve;
    float m_PosYAnimScale = 1.0f;
    bool m_AddObjectScaleY = false;
    Engine::AnimationCurve m_AnchoredPosYCurve;
    bool m_UseStartColorAsGradientLeftColor = false;
    bool m_UseFetchedAlphaColor = false;
    bool m_FetchScaleAtAwake = false;
    bool m_ApplyOnChildren = true;

    std::vector<Engine::Ref<Engine::Graphic>> m_Graphics;  // entries may be null
    std::optional<std::vector<Engine::Ref<Engine::CanvasGroup>>> m_CanvasGroups;
    std::vector<Engine::Color> m_GraphicsColors;
    std::optional<Engine::Vector3> m_StartScale;
    std::optional<Engine::Vector3> m_StartAnchoredPos;
};

}  // namespace QBGame
