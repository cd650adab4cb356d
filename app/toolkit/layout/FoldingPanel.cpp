#include "app/toolkit/layout/FoldingPanel.h"

#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace QBGame::UI::Utils {
namespace {

const Engine::Registered<FoldingPanel> c_FoldingPanelType;

}  // namespace

void FoldingPanel::Describe(Engine::TypeBuilder<FoldingPanel>& type) {
    type.Field("m_Content", &FoldingPanel::m_Content);
}

void FoldingPanel::CalculateLayoutInputVertical() {
    if (!m_Content) {
        return;
    }
    // The content's own sizes are worked out before the panel's, children first.
    const float asked = Engine::LayoutUtility::GetPreferredSize(*m_Content, 1);
    if (asked == m_ContentHeight) {
        return;
    }
    m_ContentHeight = asked;
    GetRectTransform()->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, asked);
}

// The size delta, which a size animation sets: the panel's anchors do not stretch it vertically, so that is its height.
float FoldingPanel::OwnHeight() const {
    const Engine::RectTransform* rect = GetRectTransform();
    return rect ? rect->SizeDelta().y : 0.0f;
}

}  // namespace QBGame::UI::Utils
