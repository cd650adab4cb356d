#pragma once

#include "engine/core/object/Ref.h"
#include "engine/ui/canvas/ILayoutElement.h"
#include "engine/ui/layout/LayoutBehaviour.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace Engine {
class RectTransform;
}

namespace QBGame::UI::Utils {

/// A panel of a column that a size animation folds. Its height is its own: it takes the height that `m_Content` asks
/// for whenever that changes (a row added or removed), and keeps whatever height it was given otherwise, so that a
/// column above it follows a fold instead of undoing it. The content is clipped by a mask on the panel, not here.
/// Main thread only.
class FoldingPanel : public Engine::LayoutBehaviour, public Engine::ILayoutElement, public Engine::ILayoutGroup {
public:
    static void Describe(Engine::TypeBuilder<FoldingPanel>& type);

    void CalculateLayoutInputVertical() override;

    float PreferredWidth() const override { return -1.0f; }
    float MinHeight() const override { return OwnHeight(); }
    float PreferredHeight() const override { return OwnHeight(); }
    float FlexibleHeight() const override { return 0.0f; }

    /// The content places itself; the panel only sets its own height, while its sizes are read.
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

private:
    float OwnHeight() const;

    Engine::Ref<Engine::RectTransform> m_Content;
    float m_ContentHeight = -1.0f;  // what the content asked for when the panel last took it
};

}  // namespace QBGame::UI::Utils
