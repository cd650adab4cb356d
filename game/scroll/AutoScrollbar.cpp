/*
 * Turns the content's size and position into the size and position of a thumb along one axis.
 * InitQv has to supply the view and the axis first; until then updates return at once. Each update
 * takes one fresh snapshot, lets the overflow decide whether the bar is active, and only then lays
 * out the thumb.
 */
#include "game/scroll/AutoScrollbar.h"

#include "game/scroll/AutoScrollRect.h"

namespace Quorvel {
namespace {

const Engine::Registered<AutoScrollbar> c_AutoScrollbarType("AutoScrollbar");

}  // namespace

AutoScrollbar::Data::Data(const AutoScrollRect& view, const Engine::RectTransform& bar, int axis)
    : m_ContentSize(view.Content()->Size()[axis]),
      m_ViewportSize(view.Viewport()->Size()[axis]),
      m_BarSize(bar.Size()[axis]),
      m_ScrollPosition(view.Content()->AnchoredPosition()[axis]),
      m_Pivot(view.Content()->Pivot()),
      m_AnchorMin(view.Content()->AnchorMin()),
      m_AnchorMax(view.Content()->AnchorMax()) {}

void AutoScrollbar::Describe(Engine::TypeBuilder<AutoScrollbar>& type) {
    type.Field("handle", &AutoScrollbar::m_Handle);
}

void AutoScrollbar::InitQv(AutoScrollRect* view, Engine::RectTransform::Axis axis) {
    m_Bar = Engine::RectTransform::Of(this);
    m_AutoScroll = view;
    m_Axis = static_cast<int>(axis);
    m_Init = true;
}

void AutoScrollbar::UpdateQv() {
    if (!m_Init || !m_AutoScroll || !m_Bar) {
        return;
    }
    const Data data(*m_AutoScroll, *m_Bar, m_Axis);
    if (Show(data.Delta() > 0.0f)) {
        SetSize(data);
        SetPosition(data);
    }
}

bool AutoScrollbar::Show(bool show) {
    m_IsShown = show;
    GetGameObject()->SetActive(show);
    return show;
}

void AutoScrollbar::SetSize(const Data& data) {
    const auto along = static_cast<Engine::RectTransform::Axis>(m_Axis);
    const auto across = static_cast<Engine::RectTransform::Axis>(1 - m_Axis);
    // The thumb takes the viewport's share of the bar: content 400, viewport 100 and bar 200 give
    // a ratio of 2 and a thumb of 50.
    m_Handle->SetSizeWithCurrentAnchors(along, data.ViewportSize() / data.Ratio());
    m_Handle->SetSizeWithCurrentAnchors(across, m_Bar->Size()[1 - m_Axis]);
}

void AutoScrollbar::SetPosition(const Data& data) {
    // Sharing the content's pivot and anchors comes first, since the anchored position is measured
    // from them; scaling and negating the scroll is then enough.
    m_Handle->SetPivot(data.Pivot());
    m_Handle->SetAnchors(data.AnchorMin(), data.AnchorMax());
    Engine::Vector2 position = m_Handle->AnchoredPosition();
    position[m_Axis] = -data.ScrollPosition() / data.Ratio();
    m_Handle->SetAnchoredPosition(position);
}

}  // namespace Quorvel
