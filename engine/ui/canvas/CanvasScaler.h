#pragma once

#include "engine/ui/canvas/UIBehaviour.h"

namespace Engine {

/// Gives the root canvas beside it its scale, so that layouts are written in reference units. By default the whole
/// reference screen always fits, and a window of another shape adds room on one axis.
class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    static void Describe(TypeBuilder<CanvasScaler>& type);

    float ScaleFor(Vector2 screenPixels) const;

    ScaleMode Mode() const { return m_Mode; }
    void SetMode(ScaleMode mode);
    /// For ConstantPixelSize; on a world canvas, how finely text is rasterised.
    float ScaleFactor() const { return m_ScaleFactor; }
    void SetScaleFactor(float factor);
    Vector2 ReferenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    ScreenMatchMode MatchMode() const { return m_MatchMode; }
    void SetMatchMode(ScreenMatchMode mode);
    /// 0 follows the width, 1 the height.
    float MatchWidthOrHeight() const { return m_Match; }
    void SetMatchWidthOrHeight(float match);

protected:
    void OnEnable() override { Apply(); }

private:
    void Apply();

    ScaleMode m_Mode = ScaleMode::ScaleWithScreenSize;
    float m_ScaleFactor = 1.0f;
    Vector2 m_ReferenceResolution{1080.0f, 2340.0f};
    ScreenMatchMode m_MatchMode = ScreenMatchMode::Expand;
    float m_Match = 0.0f;
};

}  // namespace Engine
