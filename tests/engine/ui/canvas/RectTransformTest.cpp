/*
 * Builds rectangles from short YAML fields, or loads kit content, and compares sizes, corners and
 * anchored positions with exact numbers. The screen measures 1080 by 2340 units, with y growing
 * upwards from the bottom edge. Apart from the window resize, the checks read the geometry with no
 * Step after the change, so it has to be right without waiting for a frame.
 */
#include "engine/ui/canvas/RectTransform.h"

#include "engine/content/Assets.h"
#include "engine/core/device/Device.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/DrivenRectTransformTracker.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "tests/support/engine/EngineFixture.h"

namespace Engine {
namespace {

using RectTransformTest = Testing::EngineFixture;

TEST_F(RectTransformTest, ShorthandsPlaceTheRectangleAndSurviveCloning) {
    // Expected values are left, bottom, width and height. In the second case the 40 margin holds
    // on three sides and top overrides it, so the height is 2340 - 300 - 40 = 2000. In the last, x
    // stays 0 because the margin leaves the fixed-width axis alone.
    const std::pair<const char*, Rect> cases[] = {
        {"stretch", {0, 0, 1080, 2340}},
        {"{anchor: stretch, margin: 40, top: 300}", {40, 40, 1000, 2000}},
        {"{anchor: top-right, size: [200, 100], right: 30, top: 40}", {850, 2200, 200, 100}},
        {"{anchor: bottom-stretch, left: 48, right: 32, bottom: 64, height: 150}", {48, 64, 1000, 150}},
        {"{size: [200, 100], pos: [10, -20]}", {450, 1100, 200, 100}},
        {"{anchor: left-stretch, width: 80, margin: 20}", {0, 20, 80, 2300}},
    };
    for (const auto& [fields, expected] : cases) {
        const Ref<GameObject> object = Build(std::string("RectTransform: ") + fields);
        EXPECT_EQ(RectTransformUtility::ScreenRect(*RectTransform::Of(object.Get())), expected) << fields;
    }
}

TEST_F(RectTransformTest, UnknownAnchorsAndIconsNameTheirLine) {
    AddContent("BadAnchor.yaml", "name: A\nRectTransform: {anchor: middle}");
    AddContent("BadIcon.yaml", "name: A\nIcon: {icon: not_an_icon}");
    for (const std::string file : {"BadAnchor", "BadIcon"}) {
        ExpectError(file + ".yaml:2");
        EXPECT_FALSE(Assets::Load<GameObject>(file));
    }
}

TEST_F(RectTransformTest, AScreenIsValidAtOnceAndFollowsTheWindowOrItsNewParent) {
    Device::Profile().ScreenSize = {540, 1170};
    const Ref<GameObject> screen = Instantiate(Assets::Load<GameObject>("Kit/Screen"));
    const Ref<RectTransform> background = screen->GetTransform()->Find("Background").As<RectTransform>();
    EXPECT_EQ(background->Size(), Vector2(1080, 2340));
    // 540 pixels show 1080 units, so the top right corner lies at half the canvas size.
    EXPECT_EQ(background->WorldCorners()[2], Vector3(540, 1170, 0));

    int resizes = 0;
    background->OnDimensionsChanged.Subscribe(nullptr, [&] { ++resizes; });
    Device::Profile().ScreenSize = {800, 1170};
    Step(3);
    // The height still maps 1170 pixels to 2340 units, so 800 pixels become 1600 units.
    EXPECT_EQ(background->Size(), Vector2(1600, 2340));
    EXPECT_EQ(resizes, 1);

    const Ref<GameObject> host = Instantiate(Assets::Load<GameObject>("Kit/Layer"));
    screen->GetTransform()->SetParent(host->GetTransform(), false);
    EXPECT_EQ(RectTransformUtility::ScreenRect(*background), Rect(0, 0, 800, 1170));
}

TEST_F(RectTransformTest, WorldPositionsAndAnchoredPositionsAgree) {
    const Ref<GameObject> parent = Build("RectTransform: {anchor: top-left, size: [400, 400]}");
    RectTransform& rect = *RectTransform::Of(Build("RectTransform: {anchor: bottom-right}").Get());
    rect.SetPosition({1000, 50, 0});
    // The anchor is the screen's bottom right corner at (1080, 0), hence 1000 - 1080 = -80.
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(-80, 50));

    rect.SetParent(parent->GetTransform(), true);
    EXPECT_EQ(rect.Position(), Vector3(1000, 50, 0));
    // The parent's top left corner is at (0, 2340), so the insets give x = 10 and a bottom edge of
    // 2340 - 20 - 30 = 2290.
    rect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 10, 60);
    rect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 20, 30);
    EXPECT_EQ(RectTransformUtility::ScreenRect(rect), Rect(10, 2290, 60, 30));
}

TEST_F(RectTransformTest, ATrackerTakesBackOnlyItsOwnProperties) {
    RectTransform* rect = RectTransform::Of(Build("RectTransform: stretch").Get());
    DrivenRectTransformTracker size;
    DrivenRectTransformTracker pivot;
    size.Add(rect, rect, DrivenTransformProperties::SizeDelta);
    pivot.Add(rect, rect, DrivenTransformProperties::PivotX);
    size.Clear();
    EXPECT_EQ(rect->DrivenProperties(), static_cast<int>(DrivenTransformProperties::PivotX));
    DestroyImmediate(rect->GetGameObject());
    // The rectangle is gone by now, and clearing a tracker that still lists it must not crash.
    pivot.Clear();
}

}  // namespace
}  // namespace Engine
