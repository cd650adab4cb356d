/*
 * Checks layout components by their resulting rectangles: panels and borders that follow the
 * device's safe area, aspect ratio fitting, sliced image borders and scrolling an item into view.
 * Most tests build a tree from text, run one frame so that the components lay themselves out, and
 * then compare offsets or sizes with figures worked out by hand. The screen insets live in a
 * shared device profile that the components read, so a test that needs a notch sets it before
 * building.
 */
#include <gmock/gmock.h>

#include "app/toolkit/layout/CustomAspectRatioFitter.h"
#include "app/toolkit/layout/ImageAdaptPixelsPerUnitMultiplier.h"
#include "app/toolkit/layout/RectTransformUtilityExtension.h"
#include "app/toolkit/layout/SafeAreaUI.h"
#include "app/toolkit/layout/UnsafeAreaBorderUI.h"
#include "engine/core/device/Device.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/graphics/Image.h"
#include "tests/support/engine/EngineFixture.h"

namespace QBGame::UI::Utils {
namespace {

class SafeAreaTest : public Testing::EngineFixture {
protected:
    // Gives the lower left and upper right corners relative to the anchors. On a stretched
    // rectangle a positive minimum or a negative maximum moves the edge inwards, and the opposite
    // signs reach beyond the parent.
    static std::pair<Engine::Vector2, Engine::Vector2> Offsets(Engine::GameObject* object) {
        const auto* rect = Engine::RectTransform::Of(object);
        return {rect->OffsetMin(), rect->OffsetMax()};
    }
};

/// A notch of 240 at the top and a bar of 100 at the bottom: the safe area (0, 100, 1080, 2000).
constexpr const char* c_Panel = R"(
name: Safe
RectTransform: {anchor: stretch}
SafeAreaUI: {margin: ~Margin}
children:
  - {name: Margin, RectTransform: {anchor: stretch, left: 50, bottom: 150, top: 48}}
  - {name: Top, RectTransform: {}, UnsafeAreaBorderUI: {unsafeAreaSide: Top}}
  - {name: Bottom, RectTransform: {}, UnsafeAreaBorderUI: {unsafeAreaSide: Bottom}}
)";

TEST_F(SafeAreaTest, PanelsAndBordersFollowTheSafeArea) {
    Engine::Device::Profile().Insets = {.Left = 0, .Bottom = 100, .Right = 0, .Top = 240};
    const auto panel = Build(c_Panel);
    Step();
    using Engine::Vector2;
    EXPECT_EQ(Offsets(panel), std::pair(Vector2(0, 100), Vector2(0, -240)));
    const auto child = [&](const char* name) { return panel->GetTransform()->Find(name)->GetGameObject(); };
    // The borders lie outside the shrunken panel and fill the strips it gave up: 240 upwards from
    // its top edge and 100 downwards from its bottom edge.
    EXPECT_EQ(Offsets(child("Top")), std::pair(Vector2(0, 0), Vector2(0, 240)));
    EXPECT_EQ(Offsets(child("Bottom")), std::pair(Vector2(0, -100), Vector2(0, 0)));
    // The bottom inset already gives 100 of the 150, the top one more than the 48.
    EXPECT_EQ(Offsets(child("Margin")), std::pair(Vector2(50, 50), Vector2(0, 0)));
}

TEST_F(SafeAreaTest, AScreenWithoutNotchChangesNothing) {
    // The insets are not set here, so the test relies on starting with a profile that has none.
    const auto panel = Build(c_Panel);
    Step();
    EXPECT_EQ(Offsets(panel), std::pair(Engine::Vector2(0), Engine::Vector2(0)));
    const auto top = panel->GetTransform()->Find("Top")->GetGameObject();
    EXPECT_EQ(Engine::RectTransform::Of(top)->Size().y, 0.0f);
}

TEST_F(SafeAreaTest, AspectFitsStayInsideTheParent) {
    const auto parent = Build(R"(
name: Parent
RectTransform: {size: [800, 600]}
children:
  - name: Short
    RectTransform: {size: [800, 300]}
    children:
      - {name: Wide, RectTransform: {size: [800, 100]}, CustomAspectRatioFitter: {aspectMode: WidthControlsHeight, aspectRatio: 2, offset: 10}}
  - {name: Fit, RectTransform: {}, CustomAspectRatioFitter: {aspectMode: FitInParent, aspectRatio: 1}}
  - {name: Envelope, RectTransform: {}, CustomAspectRatioFitter: {aspectMode: EnvelopeParent, aspectRatio: 1}}
)");
    Step();
    const auto rect = [&](const char* name) {
        return Engine::RectTransform::Of(parent->GetTransform()->Find(name).Get());
    };
    // The width asks for 800 / 2 = 400, more than the parent's height of 300. The height is
    // therefore capped at 300 less the offset of 10 at both ends, 280.
    EXPECT_FLOAT_EQ(rect("Short/Wide")->Size().y, 280.0f);
    // Both squares are measured against the 800 x 600 parent, and the size delta is the difference
    // from it. Fitting inside gives 600 x 600, so -200 in width; enveloping gives 800 x 800, so
    // 200 more in height.
    EXPECT_EQ(rect("Fit")->SizeDelta(), Engine::Vector2(-200, 0));
    EXPECT_EQ(rect("Envelope")->SizeDelta(), Engine::Vector2(0, 200));
    rect("Short/Wide")->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, 400.0f);
    Step();
    // Now 400 / 2 = 200 is below the cap of 280, so the ratio alone decides and the offset is not
    // subtracted.
    EXPECT_FLOAT_EQ(rect("Short/Wide")->Size().y, 200.0f);
}

TEST_F(SafeAreaTest, SlicedBordersShrinkInASmallRectangle) {
    const auto object = Build("{name: Frame, RectTransform: {size: [60, 200]}, Image: {type: Sliced}}");
    const auto texture = Engine::Texture2D::Create(100, 100);
    const auto sprite =
        Engine::Sprite::Create(texture, Engine::Rect(0, 0, 100, 100), {0.5f, 0.5f}, 100.0f, {40, 0, 40, 0});
    const auto image = object->GetComponent<Engine::Image>();
    image->SetSprite(sprite);
    const auto adapt = object->AddComponent<ImageAdaptPixelsPerUnitMultiplier>();
    adapt->UpdatePixelsPerUnitMultiplier();
    // The left and right borders need 40 + 40 = 80 but the frame is 60 wide. A multiplier of 80 /
    // 60 shrinks them to 30 each, so that they just meet.
    EXPECT_FLOAT_EQ(image->PixelsPerUnitMultiplier(), 80.0f / 60.0f);
    Engine::RectTransform::Of(object)->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, 100.0f);
    Step();
    // At a width of 100 the borders fit. The plain quotient would be 0.8, but the multiplier does
    // not drop below 1, which would enlarge the borders.
    EXPECT_FLOAT_EQ(image->PixelsPerUnitMultiplier(), 1.0f);
}

TEST_F(SafeAreaTest, SnappingScrollsOnlyAnItemOutOfView) {
    const auto list = Build(R"(
name: List
extends: Kit/ScrollList
RectTransform: {anchor: center, size: [800, 600]}
children:
  - name: Viewport/Content
    children:
      - {name: First, RectTransform: {}, LayoutElement: {height: 200}}
      - {name: Second, RectTransform: {}, LayoutElement: {height: 200}}
      - {name: Third, RectTransform: {}, LayoutElement: {height: 200}}
      - {name: Fourth, RectTransform: {}, LayoutElement: {height: 200}}
      - {name: Fifth, RectTransform: {}, LayoutElement: {height: 200}}
)");
    Step();
    auto& scroll = *list->GetComponent<Engine::ScrollRect>();
    const float before = scroll.Content()->AnchoredPosition().y;
    ScrollUtilityExtension::SnapTo(
        scroll, *Engine::RectTransform::Of(list->GetTransform()->Find("Viewport/Content/First").Get()));
    // Compared exactly, because an item already in view must not move the content at all, not even
    // by a rounding error.
    EXPECT_EQ(scroll.Content()->AnchoredPosition().y, before);
    const auto* fifth = Engine::RectTransform::Of(list->GetTransform()->Find("Viewport/Content/Fifth").Get());
    ScrollUtilityExtension::SnapTo(scroll, *fifth);
    EXPECT_GT(scroll.Content()->AnchoredPosition().y, before);
    // Its lower edge now lies the content's bottom padding, 48, above the view's, which is 300 below its centre.
    const auto* view = Engine::RectTransform::Of(&scroll);
    // The point is the item's centre in the view's space. Taking off 100, half the item's height,
    // gives its lower edge, so p.y should be near -152.
    const Engine::Vector2 p = RectTransformUtilityExtension::SwitchToRectTransform(*fifth, *view, nullptr);
    EXPECT_NEAR(p.y - 100.0f, -300.0f + 48.0f, 0.5f);
}

}  // namespace
}  // namespace QBGame::UI::Utils
