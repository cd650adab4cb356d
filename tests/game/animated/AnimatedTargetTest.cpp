/*
 * The tests drive animated targets by hand, with no clock: a target and an end value are set, Init
 * takes the current state as the start, UpdateValue writes the state for a given progress, and
 * SetToEndValue writes the end. Because Init reads what the target holds at that moment, a second
 * run starts from whatever the run before it left there. Several expected numbers therefore depend
 * on the calls above them, and reordering the steps of a test changes its results. Layouts are
 * built from short YAML texts, so that sizes and anchors can be checked in plain numbers.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas/CanvasGroup.h"
#include "game/animated/ActivateArray.h"
#include "game/animated/AnchorsKeeper.h"
#include "game/animated/AnimatedInt.h"
#include "game/animated/targets/AnimatedAnchoredPositionAxis.h"
#include "game/animated/targets/AnimatedCanvasGroupAlpha.h"
#include "game/animated/targets/AnimatedLayoutElementSize.h"
#include "game/animated/targets/AnimatedManualLayoutPadding.h"
#include "game/animated/targets/AnimatedManualLayoutSpacing.h"
#include "game/animated/targets/AnimatedPosition.h"
#include "game/animated/targets/AnimatedRectTransformCorners.h"
#include "game/animated/targets/AnimatedSizeAxis.h"
#include "game/animated/targets/AnimatedSizeDelta.h"
#include "game/animated/targets/AnimatedTransformFollow.h"
#include "game/layout/HorizontalManualLayout.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

class AnimatedTargetTest : public Testing::EngineFixture {};

// Progress is limited to 0..1 before it is used: 1.5 gives the end value 5 and -1 gives the start
// 0. Two end values are needed to tell rounding to even from rounding up or down, since 2.5 must
// fall to 2 while 3.5 must rise to 4.
TEST_F(AnimatedTargetTest, KindsInterpolateWithClampedProgress) {
    AnimatedInt number;
    number.SetEndValue(5);
    number.Init(0);
    EXPECT_EQ(number.GetValue(0.5f), 2) << "2.5 rounds to even";
    EXPECT_EQ(number.GetValue(1.5f), 5);
    EXPECT_EQ(number.GetValue(-1.0f), 0);
    number.SetEndValue(7);
    EXPECT_EQ(number.GetValue(0.5f), 4) << "3.5 rounds to even";

    AnimatedRectOffset offset;
    offset.SetEndValue({10, 10, 5, 5});
    offset.Init({});
    // Each side is rounded on its own by the same rule: halfway from 0 to 10 is 5, halfway from 0
    // to 5 is 2.5 and becomes 2.
    EXPECT_EQ(offset.GetValue(0.5f), (RectOffset{5, 5, 2, 2}));

    // An easing that rises above 1 is cut at the end value.
    AnimatedFloat eased;
    eased.SetEndValue(10.0f);
    eased.SetLinear(false);
    // The curve climbs from 0 to 2, so progress 0.25 becomes 0.5 and gives 5, where a straight
    // ramp would give 2.5. Progress 0.75 becomes 1.5, which is limited to 1 and gives 10 instead
    // of 15.
    eased.SetCurve(Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f));
    eased.Init(0.0f);
    EXPECT_FLOAT_EQ(eased.GetValue(0.25f), 5.0f);
    EXPECT_FLOAT_EQ(eased.GetValue(0.75f), 10.0f);
}

TEST_F(AnimatedTargetTest, AlphaRunsFromItsStartToTheExactEnd) {
    const auto root = Build("RectTransform: {}\nCanvasGroup: {alpha: 0.2}");
    AnimatedCanvasGroupAlpha alpha;
    alpha.SetTarget(root->GetComponent<Engine::CanvasGroup>().Get());
    alpha.SetEndValue(1.0f);
    alpha.UpdateValue(0.5f);
    EXPECT_FLOAT_EQ(alpha.Target()->Alpha(), 0.5f) << "without Init it starts from 0";

    // Init reads the alpha of 0.5 that the update above has just written, not the 0.2 from the
    // layout text. Halfway from 0.5 to 1 is 0.75.
    alpha.Init();
    alpha.UpdateValue(0.5f);
    EXPECT_FLOAT_EQ(alpha.Target()->Alpha(), 0.75f);
    alpha.SetToEndValue();
    EXPECT_FLOAT_EQ(alpha.Target()->Alpha(), 1.0f);

    // With no target set, each of the three calls must simply return; the test passes here by not
    // crashing.
    AnimatedCanvasGroupAlpha missing;
    missing.Init();
    missing.UpdateValue(0.5f);
    missing.SetToEndValue();
}

TEST_F(AnimatedTargetTest, PaddingRampsStraightOnEveryRun) {
    const auto root = Build(R"(
RectTransform: {anchor: top-left, size: [0, 0]}
HorizontalManualLayout: {padding: {left: 0}}
children:
  - {name: A, RectTransform: {size: [20, 10]}, ManualLayoutElement: {}}
)");
    auto& layout = *root->GetComponent<HorizontalManualLayout>();
    layout.SetDefaultElements({Get<ManualLayoutElement>("A")});
    layout.InitDefaultElements();
    AnimatedManualLayoutPadding padding;
    padding.SetTarget(&layout);
    padding.SetRebuildLayout(true);

    // Each run goes from where the last one ended along a straight ramp, also after the first.
    for (const int end : {40, 0, 20}) {
        // The start is read back from the layout, so the three runs go 0 to 40, 40 to 0 and 0 to
        // 20. The second one gives 30 at a quarter and 20 at half. Every distance divides by 4,
        // which keeps the integer arithmetic exact and rounding out of the picture.
        const int start = layout.Padding().Left;
        padding.SetEndValue({end, 0, 0, 0});
        padding.Init();
        padding.UpdateValue(0.25f);
        EXPECT_EQ(layout.Padding().Left, start + (end - start) / 4) << "towards " << end;
        padding.UpdateValue(0.5f);
        EXPECT_EQ(layout.Padding().Left, start + (end - start) / 2) << "towards " << end;
        padding.SetToEndValue();
        EXPECT_EQ(layout.Padding().Left, end);
        // The first element sits right after the left padding, so its x shows whether the slots
        // were laid out again with the new value.
        EXPECT_FLOAT_EQ(layout.SlotAt(0).rect.x, static_cast<float>(end)) << "rebuilt after the write";
    }
}

TEST_F(AnimatedTargetTest, ManualLayoutMovesElementsOnlyWhenAskedToRebuild) {
    const auto root = Build(R"(
RectTransform: {anchor: top-left, size: [0, 0]}
HorizontalManualLayout: {spacing: 0}
children:
  - {name: A, RectTransform: {size: [20, 10]}, ManualLayoutElement: {}}
  - {name: B, RectTransform: {size: [20, 10]}, ManualLayoutElement: {}}
)");
    auto& layout = *root->GetComponent<HorizontalManualLayout>();
    layout.SetDefaultElements({Get<ManualLayoutElement>("A"), Get<ManualLayoutElement>("B")});
    layout.InitDefaultElements();
    AnimatedManualLayoutSpacing spacing;
    spacing.SetTarget(&layout);
    spacing.SetEndValue(30.0f);
    spacing.Init();
    spacing.SetToEndValue();
    EXPECT_FLOAT_EQ(layout.Spacing(), 30.0f);
    // The spacing is already 30, but B keeps the slot from the first layout, right after A's width
    // of 20.
    EXPECT_FLOAT_EQ(layout.SlotAt(1).rect.x, 20.0f);

    spacing.SetRebuildLayout(true);
    // The same end value is written a second time. The rebuild must follow the write even though
    // the spacing does not change: 20 for A plus 30 gives 50.
    spacing.SetToEndValue();
    EXPECT_FLOAT_EQ(layout.SlotAt(1).rect.x, 50.0f);
}

TEST_F(AnimatedTargetTest, RectangleTargetsRebuildTheLayoutAsChosen) {
    const auto root = Build(R"(
RectTransform: {anchor: center, size: [200, 200]}
children:
  - name: Column
    RectTransform: {anchor: center, size: [100, 100]}
    VerticalLayoutGroup: {expandWidth: true, controlWidth: true}
    children:
      - {name: Row, RectTransform: {}, LayoutElement: {height: 20}}
)");
    const auto row = Engine::RectTransform::Of(Find("Row").Get());
    AnimatedSizeDelta size;
    size.SetTarget(Engine::RectTransform::Of(Find("Column").Get()));
    size.SetEndValue({300, 100});
    size.Init();

    // The column is now 200 wide, halfway from 100 to 300. The row takes its width from the
    // column, so its old width of 100 shows that no layout pass has run.
    size.UpdateValue(0.5f);
    EXPECT_FLOAT_EQ(row->Size().x, 100) << "None leaves the layout to its next pass";
    size.SetLayoutRebuildMode(LayoutRebuildMode::Force);
    size.UpdateValue(1.0f);
    EXPECT_FLOAT_EQ(row->Size().x, 300) << "Force lays out before the call returns";
}

TEST_F(AnimatedTargetTest, SizeAxisStartsFromTheFullSizeOfAStretchedRectangle) {
    const auto root = Build(R"(
RectTransform: {anchor: center, size: [400, 400]}
children:
  - {name: Bar, RectTransform: {anchor: stretch, left: 50, right: 50}}
)");
    const auto bar = Engine::RectTransform::Of(Find("Bar").Get());
    AnimatedSizeAxis width;
    width.SetTarget(bar);
    width.SetEndValue(100.0f);
    // The bar fills a parent of 400 less 50 on each side, so the start is 300. Its size delta is
    // -100 under these anchors, and starting from that would make the bar jump on the first
    // update.
    width.Init();
    width.UpdateValue(0.0f);
    EXPECT_FLOAT_EQ(bar->Size().x, 300) << "no jump at the start";
    width.UpdateValue(0.5f);
    EXPECT_FLOAT_EQ(bar->Size().x, 200);
    // The value 7 names neither axis. Had the end value been written to the width all the same, it
    // would be 100 instead of 200.
    width.SetAxis(static_cast<Engine::RectTransform::Axis>(7));
    width.SetToEndValue();
    EXPECT_FLOAT_EQ(bar->Size().x, 200) << "another axis writes nothing";
}

TEST_F(AnimatedTargetTest, EdgesAndOneAxisMoveTheRectangleInsideItsAnchors) {
    Build(R"(
RectTransform: {anchor: center, size: [400, 400]}
children:
  - {name: Panel, RectTransform: {anchor: stretch}}
)");
    const auto panel = Engine::RectTransform::Of(Find("Panel").Get());
    AnimatedRectTransformCorners corners;
    corners.SetTarget(panel);
    // The order is left, right, top, bottom, as the halfway values show: 50 and 5 at the lower
    // left corner, 25 and 10 inwards at the upper right. The size follows as 400 - 50 - 25 = 325
    // by 400 - 10 - 5 = 385.
    corners.SetEndValue({100, 50, 20, 10});
    corners.Init();
    corners.UpdateValue(0.5f);
    EXPECT_EQ(panel->OffsetMin(), Engine::Vector2(50, 5));
    EXPECT_EQ(panel->OffsetMax(), Engine::Vector2(-25, -10));
    EXPECT_EQ(panel->Size(), Engine::Vector2(325, 385));

    AnimatedAnchoredPositionAxis axis;
    axis.SetTarget(panel);
    axis.SetAxis(static_cast<Engine::RectTransform::Axis>(5));
    axis.SetEndValue(80.0f);
    const Engine::Vector2 before = panel->AnchoredPosition();
    axis.Init();
    axis.SetToEndValue();
    EXPECT_EQ(panel->AnchoredPosition(), before) << "another axis writes the position back unchanged";
    // No new Init is needed after the change of axis, since SetToEndValue writes the end value
    // without looking at the start. Only y becomes 80; x is kept.
    axis.SetAxis(Engine::RectTransform::Axis::Vertical);
    axis.SetToEndValue();
    EXPECT_EQ(panel->AnchoredPosition(), Engine::Vector2(before.x, 80));
}

TEST_F(AnimatedTargetTest, LayoutElementBothReadsMinimumAndWritesBoth) {
    const auto root = Build("RectTransform: {}\nLayoutElement: {minWidth: 10, minHeight: 20, preferredWidth: 99}");
    AnimatedLayoutElementSize size;
    size.SetTarget(root->GetComponent<Engine::LayoutElement>().Get());
    size.SetType(SizeType::Both);
    size.SetEndValue({30, 40});
    // The start is the minimum size, 10 by 20, although a preferred width of 99 is set. Halfway to
    // 30 by 40 is 20 by 30, and both the minimum and the preferred size receive it.
    size.Init();
    size.UpdateValue(0.5f);
    EXPECT_FLOAT_EQ(size.Target()->MinWidth(), 20);
    EXPECT_FLOAT_EQ(size.Target()->PreferredWidth(), 20);
    EXPECT_FLOAT_EQ(size.Target()->PreferredHeight(), 30);
}

TEST_F(AnimatedTargetTest, FollowHalvesTheDistanceAndTheEndMovesNothing) {
    const auto mover = Engine::GameObject::Create("Mover");
    const auto leader = Engine::GameObject::Create("Leader");
    leader->GetTransform()->SetPosition({8, 0, 0});
    AnimatedTransformFollow follow;
    follow.SetTarget(mover->GetTransform());
    follow.SetEndValue(leader->GetTransform());
    follow.Init();
    follow.UpdateValue(0.5f);
    EXPECT_FLOAT_EQ(mover->GetTransform()->Position().x, 4);
    // The same progress moves the object again, because each update starts from where the mover is
    // now: from 4 half of the remaining 4 leads to 6. Measured from a fixed start it would stay at
    // 4.
    follow.UpdateValue(0.5f);
    EXPECT_FLOAT_EQ(mover->GetTransform()->Position().x, 6);
    follow.SetToEndValue();
    EXPECT_FLOAT_EQ(mover->GetTransform()->Position().x, 6);
}

// Under a moved parent the world and the local position are different values: each run keeps to the one it chose.
TEST_F(AnimatedTargetTest, PositionMovesTheWorldOrTheLocalPlaceAsChosen) {
    const auto parent = Engine::GameObject::Create("Parent");
    parent->GetTransform()->SetPosition({100, 0, 0});
    const auto child = Engine::GameObject::Create("Child");
    // The false keeps the local position at zero, so the child lands at x 100 in the world.
    child->GetTransform()->SetParent(parent->GetTransform(), false);

    AnimatedPosition world;
    world.SetTarget(child->GetTransform());
    world.SetEndValue({110, 0, 0});
    world.Init();
    world.UpdateValue(0.5f);
    EXPECT_FLOAT_EQ(child->GetTransform()->Position().x, 105);
    EXPECT_FLOAT_EQ(child->GetTransform()->LocalPosition().x, 5);

    AnimatedPosition local;
    local.SetLocal(true);
    local.SetTarget(child->GetTransform());
    local.SetEndValue({10, 0, 0});
    // The local run starts at 5, where the world run left the child, so halfway to 10 is 7.5. The
    // end at local 10 is 110 in the world.
    local.Init();
    local.UpdateValue(0.5f);
    EXPECT_FLOAT_EQ(child->GetTransform()->LocalPosition().x, 7.5f);
    local.SetToEndValue();
    EXPECT_FLOAT_EQ(child->GetTransform()->Position().x, 110);
}

TEST_F(AnimatedTargetTest, AnActivateArraySwitchesItsObjectsInOrderAndSkipsMissingOnes) {
    const auto a = Engine::GameObject::Create("A");
    const auto b = Engine::GameObject::Create("B");
    b->SetActive(false);
    ActivateArray array;
    // The missing entry stands in the middle, so that stopping there instead of skipping it would
    // leave both b and a switched off.
    array.objects = {{a, false}, {nullptr, true}, {b, true}, {a, true}};
    array.Activate();
    EXPECT_TRUE(a->ActiveSelf()) << "the later entry for the same object wins";
    EXPECT_TRUE(b->ActiveSelf());
}

TEST_F(AnimatedTargetTest, AnchorsKeeperUndoesAnchorChangesAndRefusesPlainTransforms) {
    const auto root = Build("RectTransform: {anchor: center}\nAnchorsKeeper: {anchorMin: [0, 0], anchorMax: [1, 1]}");
    Engine::RectTransform::Of(root.Get())->SetAnchors({0.2f, 0.2f}, {0.3f, 0.3f});
    Step();
    EXPECT_EQ(Engine::RectTransform::Of(root.Get())->AnchorMax(), Engine::Vector2(1, 1));

    // The expected error has to be announced before the step in which the keeper logs it. The
    // keeper then switches itself off.
    ExpectError("AnchorsKeeper must be attached to a RectTransform");
    const auto plain = Engine::GameObject::Create("Plain");
    const auto keeper = plain->AddComponent<AnchorsKeeper>();
    Step();
    EXPECT_FALSE(keeper->Enabled());
}

}  // namespace
}  // namespace Quorvel
