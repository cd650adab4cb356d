/*
 * Converts positions between rectangles by way of screen space, counts the corners that are on
 * screen, and scrolls a list item into view. The two visibility tests are thresholds on the same
 * corner count, and the scrolling builds on the position conversion. Nothing is stored between
 * calls; `SnapTo` is the one function here that moves anything.
 */
#include "app/toolkit/layout/RectTransformUtilityExtension.h"

#include "engine/core/device/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Canvases.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace QBGame::UI::Utils {

Engine::Vector2 RectTransformUtilityExtension::SwitchToRectTransform(const Engine::RectTransform& from,
                                                                     const Engine::RectTransform& to,
                                                                     const Engine::Camera* camera) {
    const Engine::Vector2 screen = Engine::RectTransformUtility::WorldToScreenPoint(camera, from.Position());
    // When the screen point cannot be converted, the result is (0, 0), which a caller cannot tell
    // from a true origin.
    return Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(to, screen, camera)
        .value_or(Engine::Vector2(0.0f));
}

int RectTransformUtilityExtension::CountCornersVisibleFrom(const Engine::RectTransform& rect,
                                                           const Engine::Camera* camera) {
    const Engine::Vector2 screen(Engine::Device::Profile().ScreenSize);
    int visible = 0;
    for (const Engine::Vector3& corner : rect.WorldCorners()) {
        // Without a camera the corner's world x and y are taken as pixels directly.
        const Engine::Vector2 point = camera ? Engine::RectTransformUtility::WorldToScreenPoint(camera, corner)
                                             : Engine::Vector2(corner.x, corner.y);
        // The lower edges are inclusive and the upper ones exclusive: on a screen 1080 wide, x = 0
        // counts and x = 1080 does not.
        if (point.x >= 0 && point.x < screen.x && point.y >= 0 && point.y < screen.y) {
            ++visible;
        }
    }
    return visible;
}

bool RectTransformUtilityExtension::IsFullyVisibleFrom(const Engine::RectTransform& rect,
                                                       const Engine::Camera* camera) {
    return rect.GetGameObject()->ActiveInHierarchy() && CountCornersVisibleFrom(rect, camera) == 4;
}

bool RectTransformUtilityExtension::IsVisibleFrom(const Engine::RectTransform& rect, const Engine::Camera* camera) {
    // One corner on the screen is enough, but an inactive object or one under an inactive parent
    // is never visible.
    return rect.GetGameObject()->ActiveInHierarchy() && CountCornersVisibleFrom(rect, camera) > 0;
}

void ScrollUtilityExtension::SnapTo(Engine::ScrollRect& scroll, const Engine::RectTransform& target) {
    // Pending layout has to be applied first, because the positions and sizes read below would
    // otherwise be those from before the last change.
    Engine::Canvases::ForceUpdate();
    Engine::RectTransform* content = scroll.Content();
    Engine::RectTransform* view = Engine::RectTransform::Of(&scroll);
    if (content == nullptr || view == nullptr) {
        return;
    }
    const Engine::Ref<Engine::LayoutGroup> group = content->GetGameObject()->GetComponent<Engine::LayoutGroup>();
    if (!group) {
        return;
    }
    const Engine::Insets pad = group->Padding();
    // The arithmetic below treats `p` as the target's centre measured from the view's centre, so
    // it relies on both pivots being in the middle.
    const Engine::Vector2 p = RectTransformUtilityExtension::SwitchToRectTransform(target, *view, nullptr);
    const Engine::Vector2 viewSize = view->Size();
    const Engine::Vector2 targetSize = target.Size();
    Engine::Vector2 position = content->AnchoredPosition();
    if (scroll.Vertical()) {
        // Negative when the item's top is above the padded top of the view. With a view 100 high,
        // padding 5 and an item 20 high at y = 45, this is 50 - 5 - 55 = -10, and the content
        // moves down by 10.
        const float overTop = viewSize.y / 2 - pad.Top - (p.y + targetSize.y / 2);
        if (overTop < 0) {
            position.y += overTop;
        }
        // The mirror case: the same item at y = -48 has its bottom at -58, so 5 - 50 + 58 = 13 and
        // the content moves up by 13.
        const float underBottom = pad.Bottom - viewSize.y / 2 - (p.y - targetSize.y / 2);
        if (underBottom > 0) {
            position.y += underBottom;
        }
    }
    if (scroll.Horizontal()) {
        // The horizontal axis follows the same scheme, with the right edge in the place of the top
        // and the left edge in that of the bottom.
        const float overRight = viewSize.x / 2 - pad.Right - (p.x + targetSize.x / 2);
        if (overRight < 0) {
            position.x += overRight;
        }
        const float underLeft = pad.Left - viewSize.x / 2 - (p.x - targetSize.x / 2);
        if (underLeft > 0) {
            position.x += underLeft;
        }
    }
    content->SetAnchoredPosition(position);
}

}  // namespace QBGame::UI::Utils
