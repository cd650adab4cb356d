/*
 * Builds small interfaces from text and asks what a tap at a point meets first and what colour is
 * drawn there, since sorting and masks must treat both alike. Groups are checked for their alpha
 * and for blocking taps. Further tests cover when a canvas records its picture again, canvases
 * seen through a camera, and drawing into a texture.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/graphics/textures/RenderTexture.h"
#include "engine/ui/canvas/CanvasPicture.h"
#include "engine/ui/canvas/Canvases.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "tests/support/engine/EngineFixture.h"

namespace Engine {
namespace {

class CanvasTest : public Testing::EngineFixture {
protected:
    // The middle of a screen of 1080 by 2340 pixels.
    static constexpr Vector2 c_Middle{540.0f, 1170.0f};

    static std::string TopmostAt(Vector2 point) {
        std::vector<GraphicHit> hits;
        Canvases::Raycast(point, hits);
        // The hits come with the frontmost first; an empty name means that the tap meets nothing.
        return hits.empty() ? "" : hits.front().Target->Name();
    }

    static std::string HexAt(Vector2 point) { return PixelAt(point).ToHexRgb(); }
};

TEST_F(CanvasTest, WhatIsDrawnOnTopTakesTheTap) {
    Build(R"(
RectTransform: stretch
children:
  - {name: Lifted, Canvas: {overrideSorting: true, sortingOrder: 5}, Image: {color: "#FF0000"}}
  - {name: Layered, Canvas: {overrideSorting: true, sortingOrder: -9, sortingLayer: UI}, Image: {color: "#00FF00"}}
  - {name: Last, Image: {color: "#0000FF"}}
)");
    // The sorting layer counts before the order within it, so Layered wins with -9 against
    // Lifted's 5. Name and colour are joined so that one comparison covers the tap and the pixel.
    EXPECT_EQ(TopmostAt(c_Middle) + HexAt(c_Middle), "Layered00FF00");
    Get<Canvas>("Layered")->SetEnabled(false);
    EXPECT_EQ(TopmostAt(c_Middle) + HexAt(c_Middle), "LiftedFF0000");
    Get<Canvas>("Lifted")->SetOverrideSorting(false);
    // Without its own sorting, Lifted falls back to its place among its siblings, where Last is
    // drawn after it.
    EXPECT_EQ(TopmostAt(c_Middle) + HexAt(c_Middle), "Last0000FF");
    DestroyImmediate(Find("Last"));
    EXPECT_EQ(TopmostAt(c_Middle) + HexAt(c_Middle), "LiftedFF0000");
    Find("Lifted")->AddComponent<GraphicRaycaster>()->SetEnabled(false);
    // A disabled raycaster takes the canvas's graphics out of the search for taps.
    EXPECT_EQ(TopmostAt(c_Middle), "");
}

TEST_F(CanvasTest, MasksCutBothPixelsAndTaps) {
    // The second mask hides its own faint image and takes no taps itself, yet the image's shape
    // must still cut the child.
    for (const std::string mask :
         {"RectMask2D: {}", "Image: {raycast: false, alpha: 0.1}\nMask: {showGraphic: false}"}) {
        const Ref<GameObject> object = Build(mask + R"(
children:
  - {name: Large, RectTransform: {size: [600, 600]}, Image: {color: "#FF0000"}}
)");
        EXPECT_EQ(TopmostAt(c_Middle) + HexAt(c_Middle), "LargeFF0000") << mask;
        // This point lies outside the mask but still within Large, which spans 600 units, so it is
        // the mask that leaves black and no hit.
        EXPECT_EQ(TopmostAt(c_Middle + 70.0f) + HexAt(c_Middle + 70.0f), "000000") << mask;
        // The next round builds at the same place, where this object would still be drawn and
        // tapped.
        DestroyImmediate(object);
    }
}

TEST_F(CanvasTest, GroupsReachIntoCanvasesThatSortThemselves) {
    const Ref<GameObject> outer = Build(R"(
CanvasGroup: {alpha: 0.5}
children:
  - {name: Inner, Canvas: {overrideSorting: true}, CanvasGroup: {alpha: 0.5}, Image: {}}
)");
    // The alphas multiply across the nested canvas: 0.5 times 0.5 leaves a quarter of the white
    // image over black.
    EXPECT_NEAR(PixelAt(c_Middle).r, 0.25f, 0.01f);
    outer->GetComponent<CanvasGroup>()->SetAlpha(1.0f);
    outer->GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_NEAR(PixelAt(c_Middle).r, 0.5f, 0.01f);
    // Blocking is inherited in the same way, although Inner's own group still allows taps.
    EXPECT_EQ(TopmostAt(c_Middle), "");
    Get<CanvasGroup>("Inner")->SetIgnoreParentGroups(true);
    EXPECT_EQ(TopmostAt(c_Middle), "Inner");
}

TEST_F(CanvasTest, RecordsAgainAfterEveryKindOfChangeAndNeverWhileIdle) {
    OpenGalleryScene("kit/Controls");
    Wait(1.0);
    CanvasPicture& picture = Get<Canvas>("Controls")->Picture();
    // The changes are applied in turn to the same scene and are not undone.
    const std::function<void()> changes[] = {
        [] { Get<Text>("Shuffle")->SetText("Mix"); },
        [] { Get<Image>("Shuffle")->SetAlpha(0.3f); },
        [] { Get<Image>("Shuffle")->SetEnabled(false); },
        [] { Find("Header")->GetTransform()->SetLocalScale(Vector3(2.0f)); },
        [] { Find("Like")->SetActive(false); },
    };
    // Brings the picture up to date first, so that the loop starts with nothing left to record.
    picture.Refresh();
    for (const auto& change : changes) {
        Step(2);
        // Refresh tells whether it had to record. Idle frames must give false, or the true below
        // would prove nothing about the change.
        EXPECT_FALSE(picture.Refresh());
        change();
        Step();
        EXPECT_TRUE(picture.Refresh());
    }
}

TEST_F(CanvasTest, CameraAndWorldCanvasesAreSeenAndTappedThroughTheCamera) {
    OpenGalleryScene("kit/World");
    const Rect backdrop = RectTransformUtility::ScreenRect(*Get<RectTransform>("Backdrop"));
    EXPECT_NEAR(backdrop.XMin(), 0.0f, 0.1f);
    EXPECT_NEAR(backdrop.YMax(), 2340.0f, 0.1f);

    const RectTransform& slide = *Get<RectTransform>("Level/Slide");
    // Goes from nine tenths of the slide's width to a point in the world and then through the
    // canvas's camera to the screen, so the tap must set the slider to 0.9.
    const Vector3 point = slide.TransformPoint({slide.GetRect().NormalizedToPoint({0.9f, 0.5f}), 0.0f});
    TapAt(RectTransformUtility::WorldToScreenPoint(RectTransformUtility::CameraOf(slide), point));
    EXPECT_NEAR(Get<Slider>("Level")->Value(), 0.9f, 0.01f);
    EXPECT_GT(PixelAt(PointOf("Sing", {0.1f, 0.5f})).r, 0.7f);
}

TEST_F(CanvasTest, RendersIntoATargetOfAnotherSize) {
    const Ref<GameObject> card = Build(R"(
RectTransform: {size: [200, 300]}
children:
  - {name: Corner, RectTransform: {anchor: top-right}, Canvas: {overrideSorting: true}, Image: {color: "#00FF00"}}
)");
    // Twice the card's size in both directions, so one unit of the card covers two pixels.
    const Ref<RenderTexture> target = RenderTexture::Create(400, 600);
    card->AddComponent<Canvas>()->RenderTo(*target, Color::Red());
    // Rows count from the bottom. Corner fills the upper right from x = 200 and y = 400, so (201,
    // 401) lies just inside it and (198, 401) shows the red background. Corner's own sorting
    // canvas must be drawn into the target as well.
    EXPECT_EQ(target->Read(201, 401, 1, 1).Bytes, (std::vector<uint8_t>{0, 255, 0, 255}));
    EXPECT_EQ(target->Read(198, 401, 1, 1).Bytes, (std::vector<uint8_t>{255, 0, 0, 255}));
}

}  // namespace
}  // namespace Engine
