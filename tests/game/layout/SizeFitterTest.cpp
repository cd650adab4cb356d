/*
 * Checks the layout components that take a size from elsewhere: from children, a list of targets,
 * content, a ratio, a model or a driver rectangle. A test builds a small scene from YAML text,
 * triggers the component by a direct call, a forced layout pass or a frame, then compares the
 * size, reported layout value or mode. Starting sizes such as 10 are kept apart from the sizes to
 * be fitted, so an axis that should stay alone shows it when it is written.
 */
#include <gtest/gtest.h>

#include "engine/ui/layout/LayoutRebuilder.h"
#include "game/layout/AspectRatioLayoutElement.h"
#include "game/layout/ChildrenSizeFitter.h"
#include "game/layout/ClampMinSize.h"
#include "game/layout/ClampToRect.h"
#include "game/layout/ClampedContentSizeFitter.h"
#include "game/layout/MyLayoutElement.h"
#include "game/layout/TargetsSizeFitter.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

class SizeFitterTest : public Testing::EngineFixture {};

TEST_F(SizeFitterTest, LargestFittersCountOnlyTargetsThatAreSwitchedOn) {
    Build(R"(
RectTransform: {anchor: stretch}
children:
  - name: Panel
    RectTransform: {size: [10, 10]}
    ChildrenSizeFitter: {axis: Both}
    children:
      - {name: A, RectTransform: {size: [50, 90]}}
      - {name: B, RectTransform: {size: [80, 10]}, active: false}
      - name: Closed
        active: false
        children:
          - {name: C, RectTransform: {size: [60, 20]}}
  - name: Badge
    RectTransform: {size: [10, 10]}
    TargetsSizeFitter: {axis: Horizontal}
)");
    // A alone decides the result. B is wider at 80 but inactive, and C would also beat A's 50 with
    // its 60 if the search went down into Closed.
    Find("Panel")->GetComponent<ChildrenSizeFitter>()->Fit();
    EXPECT_EQ(Engine::RectTransform::Of(Find("Panel").Get())->Size(), Engine::Vector2(50, 90));

    // A target below an inactive parent counts, since only its own flag is read.
    const auto badge = Find("Badge")->GetComponent<TargetsSizeFitter>();
    // The path lookup reaches C although its parent is inactive. It yields a plain Transform, so
    // the next line has to cast it down for SetTargets.
    const Engine::Ref<Engine::Transform> closed = Find("Panel")->GetTransform()->Find("Closed/C");
    badge->SetTargets({Engine::RectTransform::Of(Find("A").Get()), dynamic_cast<Engine::RectTransform*>(closed.Get())});
    badge->Fit();
    // Widths 50 and 60 give 60. The height stays 10 although A is 90 high, because the axis is
    // Horizontal.
    EXPECT_EQ(badge->Size(), Engine::Vector2(60, 10));

    // An empty list does not keep the 60 of the last fit: the width is written as 0, and the
    // height is again left alone.
    badge->SetTargets({});
    badge->Fit();
    EXPECT_EQ(badge->Size(), Engine::Vector2(0, 10)) << "no target at all fits to nothing";
}

TEST_F(SizeFitterTest, ClampedContentFitterHoldsTheContentBetweenItsBounds) {
    // The content prefers 400 by 300, and -1 switches a bound off. In the first case the height is
    // cut from 300 to 100; in the second the width is raised from 400 to 500. With no bounds given
    // the size falls to 0 by 0, so leaving maxSize out is not the same as setting it to -1.
    const struct {
        const char* Bounds;
        Engine::Vector2 Expected;
    } cases[] = {
        {"maxSize: [-1, 100]", {400, 100}},
        {"minSize: [500, -1], maxSize: [-1, -1]", {500, 300}},
        {"enabled: true", {0, 0}},
    };
    for (const auto& each : cases) {
        // Doubled braces come out of fmt::format as single YAML braces; the one plain pair is
        // replaced by the bounds of the case.
        const auto root = Build(fmt::format(R"(
RectTransform: {{anchor: center}}
ClampedContentSizeFitter: {{horizontal: PreferredSize, vertical: PreferredSize, {}}}
LayoutElement: {{preferredWidth: 400, preferredHeight: 300}}
)",
                                            each.Bounds));
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Engine::RectTransform::Of(root.Get()));
        EXPECT_EQ(Engine::RectTransform::Of(root.Get())->Size(), each.Expected) << each.Bounds;
    }
}

TEST_F(SizeFitterTest, AspectElementReportsTheControlledSize) {
    const auto root = Build(R"(
RectTransform: {size: [10, 30]}
AspectRatioLayoutElement: {aspectMode: HeightControlsWidth, aspectRatio: 2}
)");
    const auto element = root->GetComponent<AspectRatioLayoutElement>();
    element->CalculateLayoutInputHorizontal();
    element->CalculateLayoutInputVertical();
    // The height of 30 times the ratio of 2 gives 60, reported as both minimum and preferred
    // width. The controlling height itself is reported as 0. The values are read after both layout
    // passes, horizontal first.
    EXPECT_FLOAT_EQ(element->MinWidth(), 60);
    EXPECT_FLOAT_EQ(element->PreferredWidth(), 60);
    EXPECT_FLOAT_EQ(element->PreferredHeight(), 0);
    EXPECT_FLOAT_EQ(element->FlexibleWidth(), 0);
}

TEST_F(SizeFitterTest, SmallComponentsSizeFromTheirModels) {
    Build(R"(
RectTransform: {anchor: stretch}
children:
  - {name: Model, RectTransform: {size: [300, 25]}}
  - name: Clamped
    RectTransform: {size: [120, 80]}
    ClampToRect: {RectTransform: ~Clamped, RectTransformModel: ~Model, ClampHeight: true, MaxHeight: 100, MinHeight: 40}
  - name: Capped
    RectTransform: {size: [200, 50]}
    LayoutElement: {preferredWidth: 500}
    MyLayoutElement: {layoutElement: ~Capped, maxWidth: 250}
  - name: Badge
    RectTransform: {size: [80, 60]}
    Text: {text: "7"}
    AspectRatioFitter: {}
    ClampMinSize: {text: ~Badge, ContentRatioFitter: ~Badge}
)");
    // The model's height of 25 lies under MinHeight and becomes 40. The width keeps its own 120
    // instead of the model's 300, since just ClampHeight is set.
    Find("Clamped")->GetComponent<ClampToRect>()->ClampToSize();
    EXPECT_EQ(Engine::RectTransform::Of(Find("Clamped").Get())->SizeDelta(), Engine::Vector2(120, 40));

    const auto capped = Find("Capped")->GetComponent<MyLayoutElement>();
    // The preference of 500 survives the call with true although it exceeds maxWidth; the call
    // with false replaces it with -1.
    capped->SetDirty(true);
    EXPECT_FLOAT_EQ(Get<Engine::LayoutElement>("Capped")->PreferredWidth(), 500) << "narrower than the limit";
    capped->SetDirty(false);
    EXPECT_FLOAT_EQ(Get<Engine::LayoutElement>("Capped")->PreferredWidth(), -1);

    const auto badge = Find("Badge")->GetComponent<ClampMinSize>();
    const auto ratio = Get<Engine::AspectRatioFitter>("Badge");
    badge->UpdateVariables();
    // One character keeps the badge tied to its height; with the two characters of "12" the ratio
    // is switched off. The mode is read after UpdateVariables, which has to run again once the
    // text has changed.
    EXPECT_EQ(ratio->Mode(), Engine::AspectRatioFitter::AspectMode::HeightControlsWidth);
    Get<Engine::Text>("Badge")->SetText("12");
    badge->UpdateVariables();
    EXPECT_EQ(ratio->Mode(), Engine::AspectRatioFitter::AspectMode::None);
}

TEST_F(SizeFitterTest, ARectangleFollowsTheSizeOfItsDriverOnTheAxesItFits) {
    Build(R"(
RectTransform: {anchor: stretch}
children:
  - {name: Driver, RectTransform: {size: [300, 120]}}
  - name: Wide
    RectTransform: {size: [10, 10]}
    RectTransformSizeFitter: {m_HorizontalFit: RectTransformSize, drivingRectTransform: ~Driver:RectTransform}
  - name: Both
    RectTransform: {size: [10, 10]}
    ZR2024.RectTransformSizeFitter:
      m_HorizontalFit: RectTransformSize
      m_VerticalFit: RectTransformSize
      drivingRectTransform: ~Driver:RectTransform
  - name: Loose
    RectTransform: {size: [10, 10]}
    RectTransformSizeFitter: {m_HorizontalFit: RectTransformSize}
)");
    const auto rect = [](const char* name) { return Engine::RectTransform::Of(Find(name).Get()); };
    Step();
    EXPECT_EQ(rect("Wide")->Size(), Engine::Vector2(300, 10));
    EXPECT_EQ(rect("Both")->Size(), Engine::Vector2(300, 120));
    EXPECT_EQ(rect("Loose")->Size(), Engine::Vector2(10, 10)) << "without a driver nothing changes";

    // The driver goes from 300 by 120 to 500 by 40, so following is tested for growing and
    // shrinking alike, and for a change made after the first fit.
    rect("Driver")->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, 40);
    rect("Driver")->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, 500);
    Step();
    EXPECT_EQ(rect("Wide")->Size(), Engine::Vector2(500, 10));
    EXPECT_EQ(rect("Both")->Size(), Engine::Vector2(500, 40));
}

}  // namespace
}  // namespace Quorvel
