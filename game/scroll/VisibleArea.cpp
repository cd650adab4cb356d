/*
 * Tests rectangles against a stored world-space area and reports changes to the elements.
 * InitAreaRect has to store the area first, as the tests read it. Both checks reduce their input
 * to four world corners and share AreCornersVisible; the element check then passes the answer on
 * to the element, while the rectangle check returns it.
 */
#include "game/scroll/VisibleArea.h"

namespace Quorvel {
namespace {

const Engine::Registered<VisibleArea> c_VisibleAreaType("VisibleArea");

// Corners 0 and 2 are taken as the minimum and maximum; z is dropped.
Engine::Rect Spanned(const std::array<Engine::Vector3, 4>& corners) {
    return Engine::Rect::MinMax(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

}  // namespace

void VisibleArea::Describe(Engine::TypeBuilder<VisibleArea>& type) {
    type.Method("InitAreaRect", &VisibleArea::InitAreaRect);
}

void VisibleArea::InitAreaRect() {
    const Engine::RectTransform* own = Engine::RectTransform::Of(this);
    if (own == nullptr) {
        return;
    }
    m_AreaCorners = own->WorldCorners();
    m_Area = Spanned(m_AreaCorners);
}

void VisibleArea::CheckIfElementVisible(IVisibleElement& element, bool shouldBeEntirelyInside) {
    const Engine::RectTransform* rect = element.RectTransform();
    if (rect == nullptr) {
        return;
    }
    m_ElementCorners = rect->WorldCorners();
    SetElementVisible(element, AreCornersVisible(m_ElementCorners, shouldBeEntirelyInside));
}

bool VisibleArea::CheckIfRectVisible(const Engine::Rect& rect, const Engine::Transform& space,
                                     bool shouldBeEntirelyInside) {
    // Listed around the rectangle so that indices 0 and 2 are diagonal, as Spanned needs.
    m_ElementCorners = {
        space.TransformPoint({rect.XMin(), rect.YMin(), 0.0f}), space.TransformPoint({rect.XMin(), rect.YMax(), 0.0f}),
        space.TransformPoint({rect.XMax(), rect.YMax(), 0.0f}), space.TransformPoint({rect.XMax(), rect.YMin(), 0.0f})};
    return AreCornersVisible(m_ElementCorners, shouldBeEntirelyInside);
}

bool VisibleArea::AreCornersVisible(const std::array<Engine::Vector3, 4>& corners, bool shouldBeEntirelyInside) const {
    // For an area from 0 to 100 on both axes, an element spanning 90 to 120 overlaps but is not
    // entirely inside.
    if (!shouldBeEntirelyInside) {
        return Spanned(corners).Overlaps(m_Area);
    }
    for (const Engine::Vector3& corner : corners) {
        if (!m_Area.Contains({corner.x, corner.y})) {
            return false;
        }
    }
    return true;
}

void VisibleArea::SetElementVisible(IVisibleElement& element, bool visible) {
    if (element.IsVisible() == visible) {
        return;
    }
    // The flag is set before the notification, so the element is told its new state first.
    element.SetIsVisible(visible);
    element.SetVisible(visible);
}

}  // namespace Quorvel
