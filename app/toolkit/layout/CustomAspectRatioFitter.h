#pragma once

#include "engine/ui/canvas/DrivenRectTransformTracker.h"
#include "engine/ui/layout/LayoutBehaviour.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace QBGame::UI::Utils {

/// Keeps its rectangle at an aspect ratio, as the engine's fitter does, but keeps the controlled side inside the
/// parent less `m_Offset` on each side. It follows every size change while enabled.
class CustomAspectRatioFitter : public Engine::LayoutBehaviour, public Engine::ILayoutSelfController {
public:
    enum class AspectMode {
        None = 0,
        WidthControlsHeight = 1,
        HeightControlsWidth = 2,
        FitInParent = 3,
        EnvelopeParent = 4
    };

    static void Describe(Engine::TypeBuilder<CustomAspectRatioFitter>& type);

    AspectMode aspectMode() const { return m_AspectMode; }
    float aspectRatio() const { return m_AspectRatio; }
    bool limitInParent() const { return m_LimitInParent; }
    float Offset() const { return m_Offset; }

    void SetAspectMode(AspectMode mode);
    void SetAspectRatio(float ratio);
    void SetOffset(float offset);

    /// The fit is done in `UpdateRect`, so the layout passes have nothing to do.
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

private:
    void UpdateRect();

    AspectMode m_AspectMode = AspectMode::None;
    float m_AspectRatio = 1.0f;
    bool m_LimitInParent = true;  // read by nothing: the parent limit always applies
    float m_Offset = 0.0f;
    Engine::DrivenRectTransformTracker m_Tracker;
    bool m_Updating = false;
};

}  // namespace QBGame::UI::Utils
