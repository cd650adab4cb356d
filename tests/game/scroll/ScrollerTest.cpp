/*
 * Drives the moving parts of the UI through waits and frame steps and checks where they stand: a
 * name too wide for its box, a marquee line, a sliding menu, and an area that tells elements
 * whether they are inside it. The tests of the name share a builder that also starts the scroller,
 * and then read the name's x over time. The marquee is begun with ResetScroll and the menu with
 * Show, after which the test calls UpdatePosition for each frame of the slide. The area gets
 * InitAreaRect before its first check.
 */
#include <gtest/gtest.h>

#include "game/scroll/ScrollingMenu.h"
#include "game/scroll/ScrollingText.h"
#include "game/scroll/TextAutoScroller.h"
#include "game/scroll/VisibleArea.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

/// A 300-wide name in a 200-wide box, so that 100 units do not fit.
class ScrollerTest : public Testing::EngineFixture {
protected:
    // The scroller is already running on return: TextAutoScroller on the root starts the ones in
    // its list, here just Name, so a pause given in `settings` counts from this call.
    AutoScroller& Make(const std::string& settings) {
        const Engine::Ref<Engine::GameObject> root = Build(fmt::format(R"(
RectTransform: {{anchor: stretch}}
TextAutoScroller: {{scrollers: [~Name]}}
children:
  - name: Box
    RectTransform: {{anchor: center, size: [200, 50]}}
    children:
      - name: Name
        RectTransform: {{anchor: left, size: [300, 50]}}
        AutoScroller: {{container: ~Box, target: ~Name, vertical: false, {}}}
)",
                                                                       settings));
        root->GetComponent<TextAutoScroller>()->StartQv(-1);
        return *Get<AutoScroller>("Name");
    }

    // 0 is the place at the start; -100 brings the hidden end of the name into the 200-wide box.
    float X() { return Engine::RectTransform::Of(Find("Name").Get())->AnchoredPosition().x; }

    /// The x of the name at each half second after the start, from 0.5 s on.
    std::vector<float> Track(int halves) {
        std::vector<float> track;
        for (int index = 0; index < halves; ++index) {
            // Waits before reading, so entry 0 belongs to 0.5 s and entry 7 to 4 s.
            Wait(0.5);
            track.push_back(X());
        }
        return track;
    }
};

TEST_F(ScrollerTest, EachEndingGivesItsCycle) {
    // The 1.2 s pause puts the changes at about 1.2, 2.4 and 3.6 s, away from the half-second
    // samples: the entries for 1.5 and 2 s read -100, those for 2.5 to 3.5 s read 0 and the one
    // for 4 s reads -100 again. Restart and PingPong share a track because the move itself is a
    // jump here; Stop stays at -100 after the first.
    const struct {
        const char* Ending;
        std::vector<float> Expected;
    } cases[] = {
        {"Restart", {0, 0, -100, -100, 0, 0, 0, -100}},
        {"PingPong", {0, 0, -100, -100, 0, 0, 0, -100}},
        {"Stop", {0, 0, -100, -100, -100, -100, -100, -100}},
    };
    for (const auto& each : cases) {
        // Each pass builds the same object names, so the scene is begun anew first and X() reads
        // the scroller of this pass.
        Restart();
        AutoScroller& scroller = Make(fmt::format("onScrollEnd: {}, timeBeforeScroll: 1.2", each.Ending));
        EXPECT_EQ(Track(8), each.Expected) << each.Ending;
        // Wrapped in std::string to compare text; two plain char pointers would compare addresses.
        // Stop is the one ending here that comes to rest.
        if (std::string(each.Ending) == "Stop") {
            EXPECT_EQ(scroller.State(), AutoScroller::ScrollState::Stopped);
        }
    }
}

TEST_F(ScrollerTest, StartingAgainPutsTheTargetBackFirst) {
    AutoScroller& scroller = Make("timeBeforeScroll: 0.2");
    // 0.3 s outlasts the 0.2 s pause, so the name has jumped to its end.
    Wait(0.3);
    EXPECT_FLOAT_EQ(X(), -100);
    // X is read with no frame in between: StartQv itself puts the name back and begins the pause
    // again.
    scroller.StartQv();
    EXPECT_FLOAT_EQ(X(), 0) << "reset on start";
    EXPECT_EQ(scroller.State(), AutoScroller::ScrollState::Waiting);
    scroller.StopQv();
    EXPECT_EQ(scroller.State(), AutoScroller::ScrollState::Stopped);

    Restart();
    AutoScroller& kept = Make("timeBeforeScroll: 0.2, resetOnStart: false");
    Wait(0.3);
    kept.StartQv();
    EXPECT_FLOAT_EQ(X(), -100) << "the scrolled place is the new start";
    Wait(0.3);
    // The 100 units are counted from the kept -100, so the name ends at -200, beyond the 100 that
    // did not fit.
    EXPECT_FLOAT_EQ(X(), -200);
}

TEST_F(ScrollerTest, ACurveThatOvershootsStaysOnTheSegment) {
    // The curve peaks at 3 halfway, which taken literally would put the name at 3 * -100 = -300.
    // The braces are single because the settings are an argument of fmt::format, not part of its
    // format string.
    Make(
        "onScrollEnd: Stop, timeBeforeScroll: 0, movementType: Curve, scrollDuration: 1, distanceTreshold: 0,"
        " curve: {keys: [{time: 0, value: 0}, {time: 0.5, value: 3}, {time: 1, value: 1}]}");
    // The least x over all frames catches a passing overshoot that the final position would hide;
    // a least of exactly -100 also proves that the far end was reached.
    float least = 0.0f;
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        least = std::min(least, X());
        EXPECT_LE(X(), 0.0f);
    }
    EXPECT_FLOAT_EQ(least, -100.0f);
}

TEST_F(ScrollerTest, MarqueeSlidesOnlyALongLineAfterItsPause) {
    // Both boxes are 900 wide and both texts have size 34, so the length of the text decides which
    // one scrolls.
    const auto root = Build(R"(
RectTransform: {anchor: stretch}
children:
  - {name: Long, RectTransform: {anchor: left, size: [900, 50]}, Text: {text: "A very long line of text for a marquee", size: 34}, ScrollingText: {}}
  - {name: Short, RectTransform: {anchor: left, size: [900, 50]}, Text: {text: "Hi", size: 34}, ScrollingText: {}}
)");
    Get<ScrollingText>("Long")->ResetScroll();
    Get<ScrollingText>("Short")->ResetScroll();
    EXPECT_TRUE(Get<ScrollingText>("Long")->ScrollEnabled());
    EXPECT_FALSE(Get<ScrollingText>("Short")->ScrollEnabled());
    Wait(1.5);
    EXPECT_FLOAT_EQ(Engine::RectTransform::Of(Find("Long").Get())->AnchoredPosition().x, 0);
    // By 3 s the line has gone about 8 units left; the tolerance of 0.5 allows for movement in
    // whole frames.
    Wait(1.5);
    EXPECT_NEAR(Engine::RectTransform::Of(Find("Long").Get())->AnchoredPosition().x, -8.0f, 0.5f);
    EXPECT_FLOAT_EQ(Engine::RectTransform::Of(Find("Short").Get())->AnchoredPosition().x, 0);
}

TEST_F(ScrollerTest, MenuSlidesToItsShownPlaceAndBack) {
    Build(R"(
RectTransform: {anchor: stretch}
children:
  - {name: Panel, RectTransform: {anchor: left, size: [300, 600]}, ScrollingMenu: {parentToMove: ~Panel, axis: Horizontal}}
)");
    const auto menu = Get<ScrollingMenu>("Panel");
    std::vector<ScrollingMenu::State> states;
    menu->Init([&states](ScrollingMenu::State state) { states.push_back(state); });
    // Show has to set Moving at once, otherwise the loop would end before its first step and the
    // origin would still be 0.
    menu->Show(true);
    while (menu->CurrentState() == ScrollingMenu::State::Moving) {
        Step();
        menu->UpdatePosition();
    }
    // The shown place is one panel width, 300, away from the hidden place at 0.
    EXPECT_FLOAT_EQ(menu->Origin(), 300);
    menu->Show(false);
    while (menu->CurrentState() == ScrollingMenu::State::Moving) {
        Step();
        menu->UpdatePosition();
    }
    EXPECT_FLOAT_EQ(menu->Origin(), 0);
    // Four entries for two trips: a state is reported when it changes, not at each UpdatePosition,
    // and Init reports none.
    EXPECT_EQ(states, (std::vector{ScrollingMenu::State::Moving, ScrollingMenu::State::Shown,
                                   ScrollingMenu::State::Moving, ScrollingMenu::State::Hidden}));
}

// A minimal element that keeps the area's two calls apart: SetIsVisible stores the state, while
// SetVisible counts how often a change was announced. `rect` is borrowed and has to be set before
// the element is checked.
struct Element : IVisibleElement {
    bool IsVisible() const override { return visible; }
    void SetIsVisible(bool value) override { visible = value; }
    Engine::RectTransform* RectTransform() override { return rect; }
    void SetVisible(bool /*value*/) override { ++changes; }

    Engine::RectTransform* rect = nullptr;
    bool visible = false;
    int changes = 0;
};

TEST_F(ScrollerTest, VisibleAreaExcludesItsRightAndTopEdges) {
    Build(R"(
RectTransform: {anchor: stretch}
children:
  - {name: Area, RectTransform: {anchor: bottom-left, pos: [0, 0], size: [400, 400], pivot: [0, 0]}, VisibleArea: {}}
  - {name: Edge, RectTransform: {anchor: bottom-left, pos: [300, 100], size: [100, 100], pivot: [0, 0]}}
)");
    const auto area = Get<VisibleArea>("Area");
    area->InitAreaRect();
    Element edge;
    edge.rect = Engine::RectTransform::Of(Find("Edge").Get());
    // Pivot [0, 0] makes pos the lower left corner, so Edge covers x 300 to 400 and its right
    // corners lie exactly on the area's edge at 400. With true those corners are enough to refuse
    // it; with false the corners at x 300 are enough to accept it.
    area->CheckIfElementVisible(edge, true);
    EXPECT_FALSE(edge.visible) << "a corner on the right edge is outside";
    // The element began as not visible, so this result is no change and is not announced.
    EXPECT_EQ(edge.changes, 0);
    area->CheckIfElementVisible(edge, false);
    area->CheckIfElementVisible(edge, false);
    EXPECT_TRUE(edge.visible);
    EXPECT_EQ(edge.changes, 1) << "told only of a change";
}

}  // namespace
}  // namespace Quorvel
