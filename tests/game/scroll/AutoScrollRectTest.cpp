/*
 * Checks that a scroll view picks the right place for a target, moves there by its movement type
 * and reports the arrival. The tests build a viewport from text settings, ask for a scroll and
 * compare the content's position with one worked out by hand. Movement over time needs a fixed
 * order: StartQv once, then Step to advance the frame and UpdateQv to move, called by the test
 * itself. Arrivals go through the view's event into a list kept by the fixture, so a test can
 * check the place and the report separately.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/time/Time.h"
#include "game/scroll/AutoScrollRect.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

/// A 400 x 400 viewport in the middle of the screen over a column of 100-high rows, 1200 high in all.
class AutoScrollRectTest : public Testing::EngineFixture {
protected:
    // `settings` is pasted into the component's flow map, so it has to be comma-separated `key:
    // value` pairs without outer braces. The doubled braces in the text are fmt escapes; the two
    // single pairs take `settings` and then `contentHeight`.
    AutoScrollRect& Make(const std::string& settings, float contentHeight = 1200) {
        Build(fmt::format(R"(
RectTransform: {{anchor: stretch}}
children:
  - name: Viewport
    RectTransform: {{anchor: center, size: [400, 400]}}
    AutoScrollRect: {{viewport: ~Viewport, content: ~Content, horizontal: false, verticalScrollbar: ~Bar, {}}}
    children:
      - name: Content
        RectTransform: {{anchor: top-left, size: [400, {}]}}
        children:
          - {{name: Near, RectTransform: {{anchor: top-left, pos: [0, -100], size: [400, 100]}}}}
          - {{name: Far, RectTransform: {{anchor: top-left, pos: [0, -600], size: [400, 100]}}}}
  - name: Bar
    RectTransform: {{anchor: center, size: [20, 400]}}
    AutoScrollbar: {{handle: ~Handle}}
    children:
      - {{name: Handle, RectTransform: {{anchor: top-stretch, height: 50}}}}
  - {{name: Outside, RectTransform: {{}}}}
)",
                          settings, contentHeight));
        AutoScrollRect& view = *Get<AutoScrollRect>("Viewport");
        // Subscribed before any request is made, so that even a scroll which finishes inside
        // AutoScrollTo is recorded.
        view.onTargetReached.Subscribe(nullptr, [this](Engine::RectTransform* target) { m_Reached.push_back(target); });
        return view;
    }

    // Looks the object up by name on each call and hands out a plain pointer that owns nothing.
    static Engine::RectTransform* Rect(const char* name) { return Engine::RectTransform::Of(Find(name).Get()); }

    // Arrivals in the order they were reported; the pointers are only compared, to tell the
    // targets apart.
    std::vector<Engine::RectTransform*> m_Reached;
};

// Near covers depths 100 to 200 of the content and the viewport shows 0 to 400, so Auto has no
// distance to cover. No UpdateQv runs here: the arrival is reported without one, even for a smooth
// movement.
TEST_F(AutoScrollRectTest, AVisibleTargetIsReachedAtOnceWithoutAMove) {
    AutoScrollRect& view = Make("movementType: Smooth");
    view.StartQv();
    view.AutoScrollTo(Rect("Near"), AutoScrollRect::Align::Auto, false, false);
    EXPECT_FALSE(view.Scrolling());
    EXPECT_EQ(view.ScrollPosition(), Engine::Vector2(0, 0));
    EXPECT_EQ(m_Reached, std::vector<Engine::RectTransform*>{Rect("Near")});
}

TEST_F(AutoScrollRectTest, LinearMovementCoversAThousandUnitsASecondOfScaledTime) {
    AutoScrollRect& view = Make("movementType: Linear, scrollSpeed: 10, distanceTreshold: 1");
    view.AutoScrollTo(Rect("Far"), AutoScrollRect::Align::Auto, false, false);
    EXPECT_EQ(view.GetScrollDestination(Rect("Far"), AutoScrollRect::Align::Auto), Engine::Vector2(0, 300));
    // The request made before StartQv is kept, not dropped: the movement further down needs no
    // second AutoScrollTo.
    view.UpdateQv();
    EXPECT_TRUE(view.Scrolling()) << "nothing moves before the owner starts the view";
    EXPECT_EQ(view.ScrollPosition(), Engine::Vector2(0, 0));

    view.StartQv();
    // Step comes first so that Time::Delta holds the length of a frame; the check below reads the
    // same delta that UpdateQv moved by.
    Step();
    view.UpdateQv();
    EXPECT_NEAR(view.ScrollPosition().y, 1000.0f * Engine::Time::Delta(), 0.01f);

    Engine::Time::SetScale(0.0f);
    Step();
    const float stopped = view.ScrollPosition().y;
    view.UpdateQv();
    EXPECT_FLOAT_EQ(view.ScrollPosition().y, stopped) << "stopped time moves nothing";
    // Has to be restored before the loop below: at scale 0 an update covers no distance and
    // Scrolling would stay true for ever.
    Engine::Time::SetScale(1.0f);

    while (view.Scrolling()) {
        Step();
        view.UpdateQv();
    }
    // Exact equality: the view ends on the destination itself, not merely within the threshold of
    // 1.
    EXPECT_EQ(view.ScrollPosition(), Engine::Vector2(0, 300));
    EXPECT_EQ(m_Reached, std::vector<Engine::RectTransform*>{Rect("Far")});
}

TEST_F(AutoScrollRectTest, AlignmentsAndClampingChooseTheDestination) {
    // Expected is the content's y. At 400 the viewport shows depths 400 to 800, which puts Far's
    // top, at 600, in the middle; at 600 Far's top meets the viewport's top. Auto needs 700 - 400
    // = 300 to bring in Far's lower edge, and the bottom padding of 20 makes it 320.
    const struct {
        const char* Settings;
        const char* Target;
        AutoScrollRect::Align Align;
        float Expected;
    } cases[] = {
        {"movementType: Immediate", "Far", AutoScrollRect::Align::Centered, 400},
        {"movementType: Immediate", "Far", AutoScrollRect::Align::Bottom, 600},
        {"movementType: Immediate, padding: {bottom: 20}", "Far", AutoScrollRect::Align::Auto, 320},
        {"movementType: Immediate, clamped: true", "Near", AutoScrollRect::Align::Bottom, 0},
    };
    for (const auto& each : cases) {
        AutoScrollRect& view = Make(each.Settings);
        view.AutoScrollTo(Rect(each.Target), each.Align, false, false);
        EXPECT_FLOAT_EQ(view.ScrollPosition().y, each.Expected) << each.Settings << " " << each.Target;
        // The roots are named Built1, Built2 and so on in build order, and the pointer difference
        // gives the number. The finished tree is switched off because the next pass builds another
        // with the same object names.
        Find("Built" + std::to_string(&each - cases + 1))->SetActive(false);
    }
}

// With the last argument true nothing is reported until Step ends the frame. Two arrivals then
// come in, the second for Far, while the position is the one for Far alone: 700 - 400 = 300.
TEST_F(AutoScrollRectTest, AnEndOfFrameScrollLandsInOneGoForTheLastTarget) {
    AutoScrollRect& view = Make("movementType: Immediate");
    view.AutoScrollTo(Rect("Near"), AutoScrollRect::Align::Auto, false, true);
    view.AutoScrollTo(Rect("Far"), AutoScrollRect::Align::Auto, false, true);
    EXPECT_TRUE(m_Reached.empty());
    Step();
    EXPECT_EQ(view.ScrollPosition(), Engine::Vector2(0, 300));
    ASSERT_EQ(m_Reached.size(), 2u);
    EXPECT_EQ(m_Reached[1], Rect("Far"));
}

TEST_F(AutoScrollRectTest, TargetsOutsideTheContentAreRefused) {
    AutoScrollRect& view = Make("movementType: Immediate");
    // Caught by hand rather than with EXPECT_THROW because the text of the message is checked too.
    try {
        view.AutoScrollTo(Rect("Outside"), AutoScrollRect::Align::Auto, false, false);
        FAIL() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Target should be child of Content");
    }
    EXPECT_THROW(view.GetScrollDestination(Rect("Outside"), AutoScrollRect::Align::Auto), std::logic_error);
    // Far is still a child of Content, but Content itself has now left the viewport's tree, so
    // even this target is refused.
    Rect("Content")->SetParent(Rect("Outside"));
    EXPECT_THROW(view.AutoScrollTo(Rect("Far"), AutoScrollRect::Align::Auto, false, false), std::logic_error);
}

TEST_F(AutoScrollRectTest, PositionsReadAsNormalisedAmountsAndMoveTheBar) {
    AutoScrollRect& view = Make("movementType: Immediate");
    view.SetScrollPosition(400, Engine::RectTransform::Axis::Vertical);
    // The content can travel 1200 - 400 = 800, so a position of 400 is 0.5.
    EXPECT_FLOAT_EQ(view.GetScrollValue(view.ScrollPosition()).y, 0.5f);
    EXPECT_TRUE(view.CanScroll());
    EXPECT_TRUE(Find("Bar")->ActiveSelf());
    // The handle takes the visible share of the 400-high bar, 400 / 1200 of it or 133.3. Half of
    // the remaining 266.7 puts it 133.3 below the top, negative because y points up.
    EXPECT_FLOAT_EQ(Rect("Handle")->Size().y, 400.0f / 3.0f);
    EXPECT_FLOAT_EQ(Rect("Handle")->AnchoredPosition().y, -400.0f / 3.0f);

    view.SetScrollPosition(30, Engine::RectTransform::Axis::Horizontal);
    // Horizontal amounts are mirrored: scrolling by 30 moves the content left. SetScrollPosition
    // does so even though the view is built with horizontal off.
    EXPECT_FLOAT_EQ(view.ScrollPosition().x, -30);
    view.ResetScrollPosition();
    EXPECT_EQ(view.ScrollPosition(), Engine::Vector2(0, 0));
}

TEST_F(AutoScrollRectTest, ContentThatFitsHidesTheBarAndLeavesItsHandle) {
    AutoScrollRect& view = Make("movementType: Immediate", 300);
    // Taken before the reset hides the bar, so the checks after it need no lookup of an inactive
    // object or its child.
    const Engine::Ref<Engine::GameObject> bar = Find("Bar");
    const Engine::Ref<Engine::RectTransform> handleRect = Rect("Handle");
    const Engine::Vector2 handle = handleRect->Size();
    view.ResetScrollPosition();
    EXPECT_FALSE(view.CanScroll());
    EXPECT_FALSE(bar->ActiveSelf());
    // The handle keeps its height of 50: for 300 units of content the visible share would be 400 /
    // 300, more than the whole bar.
    EXPECT_EQ(handleRect->Size(), handle);
}

}  // namespace
}  // namespace Quorvel
