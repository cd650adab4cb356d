#pragma once

#include "engine/ui/layout/LayoutBehaviour.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace Engine {

/// Gives its rectangle the size that the text or the group beside it asks for. It grows around its pivot.
class ContentSizeFitter : public LayoutBehaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    static void Describe(TypeBuilder<ContentSizeFitter>& type);

    FitMode HorizontalFit() const { return m_HorizontalFit; }
    void SetHorizontalFit(FitMode mode) { SetProperty(m_HorizontalFit, mode); }
    FitMode VerticalFit() const { return m_VerticalFit; }
    void SetVerticalFit(FitMode mode) { SetProperty(m_VerticalFit, mode); }

    void SetLayoutHorizontal() override { Fit(0, m_HorizontalFit); }
    void SetLayoutVertical() override { Fit(1, m_VerticalFit); }

private:
    void Fit(int axis, FitMode mode);

    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
};

}  // namespace Engine
