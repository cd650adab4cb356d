/*
 * Anchors its rectangle to one edge of the parent and extends it outward to the edge of the
 * screen. The four insets are computed in pixels and divided by the canvas scale as they are
 * applied. It writes absolute anchors and offsets, so placing it again gives the same result for
 * the same screen.
 */
#include "app/toolkit/layout/UnsafeAreaBorderUI.h"

#include "app/toolkit/layout/ScreenArea.h"
#include "engine/ui/canvas/RectTransform.h"

namespace QBGame::UI::Utils {
namespace {

const Engine::Registered<UnsafeAreaBorderUI> c_UnsafeAreaBorderUIType;

}  // namespace

void UnsafeAreaBorderUI::Describe(Engine::TypeBuilder<UnsafeAreaBorderUI>& type) {
    type.Field("m_UnsafeAreaSide", &UnsafeAreaBorderUI::m_UnsafeAreaSide);
}

void UnsafeAreaBorderUI::Start() {
    QBBehaviour::Start();
    Place();
}

void UnsafeAreaBorderUI::Place() {
    Engine::RectTransform* rect = Engine::RectTransform::Of(this);
    if (rect == nullptr) {
        return;
    }
    const ScreenArea area = ScreenArea::Of(*this);
    const float x = area.safeArea.x;
    const float y = area.safeArea.y;
    // What remains beyond the far sides: a screen 2000 high with the safe area at y = 60 and
    // height 1840 leaves 100 at the top.
    const float right = area.screen.x - x - area.safeArea.width;
    const float top = area.screen.y - y - area.safeArea.height;
    using Engine::Vector2;
    switch (m_UnsafeAreaSide) {
        case EUnsafeAreaSide::Top:
            // Both anchors lie on the parent's top edge, so the offsets alone give the band its
            // height: 100 pixels at scale 2 make 50 units. It also reaches sideways over the left
            // and right insets, and the side bands likewise reach over the top and bottom ones, so
            // the corners are covered.
            rect->SetAnchors({0, 1}, {1, 1});
            rect->SetPivot({0.5f, 1});
            rect->SetOffsets(Vector2(-x, 0) / area.scale, Vector2(right, top) / area.scale);
            break;
        case EUnsafeAreaSide::Left:
            rect->SetAnchors({0, 0}, {0, 1});
            rect->SetPivot({0, 0.5f});
            rect->SetOffsets(Vector2(-x, -y) / area.scale, Vector2(0, top) / area.scale);
            break;
        case EUnsafeAreaSide::Right:
            rect->SetAnchors({1, 0}, {1, 1});
            rect->SetPivot({1, 0.5f});
            rect->SetOffsets(Vector2(0, -y) / area.scale, Vector2(right, top) / area.scale);
            break;
        case EUnsafeAreaSide::Bottom:
            rect->SetAnchors({0, 0}, {1, 0});
            rect->SetPivot({0.5f, 0});
            rect->SetOffsets(Vector2(-x, -y) / area.scale, Vector2(right, 0) / area.scale);
            break;
    }
}

}  // namespace QBGame::UI::Utils
