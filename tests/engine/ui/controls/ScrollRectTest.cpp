/*
 * Scrolls lists by finger, wheel, scrollbar and keyboard selection, and checks how far the content
 * has moved. BuildList has to run before Scrolled, because it fills m_View, and it hooks each
 * row's button to one shared click counter. The nested-view test builds its own page and reads the
 * two contents directly.
 */
#include "engine/ui/controls/ScrollRect.h"

#include <fmt/format.h>

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Scrollbar.h"
#include "tests/support/engine/EngineFixture.h"

namespace Engine {
namespace {

class ScrollRectTest : public Testing::EngineFixture {
protected:
    void BuildList(int rows) {
        // The header ends inside the children of Viewport/Content, so the six-space indent of the
        // rows below is part of the structure. Doubled braces come out of fmt::format as single
        // ones.
        std::string yaml = "extends: Kit/ScrollList\nchildren:\n  - name: Viewport/Content\n    children:\n";
        for (int row = 0; row < rows; ++row) {
            yaml += fmt::format("      - {{name: Row{}, extends: Kit/ListItem}}\n", row);
        }
        m_View = Build(yaml)->GetComponent<ScrollRect>();
        for (const Ref<Button>& button : m_View->GetComponentsInChildren<Button>()) {
            button->OnClick.Subscribe(nullptr, [this] { ++m_Clicks; });
        }
    }

    // Zero at the top of the list, growing as the content moves up; negative when it is pulled
    // down past its start.
    float Scrolled() const { return m_View->Content()->AnchoredPosition().y; }

    Ref<ScrollRect> m_View;
    int m_Clicks = 0;
};

TEST_F(ScrollRectTest, ADragScrollsWithoutClickingAndAFlingCoastsToRest) {
    BuildList(40);
    EXPECT_FLOAT_EQ(m_View->VerticalNormalizedPosition(), 1.0f);
    Drag(PointOf("Row5"), PointOf("Row5") + Vector2(0, 500));
    Wait(1.0);
    EXPECT_NEAR(Scrolled(), 500.0f, 2.0f);

    Swipe("Viewport", {0, 400});
    Wait(0.2);
    // This tap catches the coasting list. The finger alone accounts for about 500 + 400 = 900
    // units, so a position above 1100 proves that it had coasted, and the tap must stop it without
    // clicking the row below.
    TapAt(PointOf("Viewport"));
    const float caught = Scrolled();
    Wait(0.5);
    EXPECT_GT(caught, 1100.0f);
    EXPECT_EQ(Scrolled(), caught);
    EXPECT_EQ(m_Clicks, 0);

    Swipe("Viewport", {0, 400});
    EXPECT_TRUE(WaitUntil([this] { return m_View->Velocity().y == 0.0f; }));
    int changes = 0;
    m_View->OnValueChanged.Subscribe(nullptr, [&changes](Vector2) { ++changes; });
    Wait(0.5);
    EXPECT_EQ(changes, 0);
    // The handler refers to the local counter, while m_View outlives the test body, so it is
    // removed before the counter goes.
    m_View->OnValueChanged.Clear();
}

TEST_F(ScrollRectTest, ContentPulledPastItsEndResistsAndSpringsBack) {
    BuildList(3);
    EXPECT_FALSE(IsShown("Scrollbar"));
    Press("Row0");
    // The finger moves 600 but the content must follow by only 100 to 400, since three rows leave
    // nothing to scroll.
    MoveFinger(PointOf("Row0") - Vector2(0, 600));
    EXPECT_LT(Scrolled(), -100.0f);
    EXPECT_GT(Scrolled(), -400.0f);
    Release();
    Wait(1.5);
    EXPECT_NEAR(Scrolled(), 0.0f, 0.1f);
}

TEST_F(ScrollRectTest, WheelBarAndSelectionScrollWithinTheLimits) {
    BuildList(40);
    Wheel("Viewport", 3);
    EXPECT_NEAR(Scrolled(), 0.0f, 0.01f);
    // Two notches move the list 320 units, so one is worth 160. The three notches before it push
    // against the top and change nothing.
    Wheel("Viewport", -2);
    EXPECT_NEAR(Scrolled(), 320.0f, 0.01f);
    EXPECT_FLOAT_EQ(Get<Scrollbar>("Scrollbar")->Value(), m_View->VerticalNormalizedPosition());

    Drag(PointOf("Handle"), {1060, 0});
    EXPECT_NEAR(m_View->VerticalNormalizedPosition(), 0.0f, 1e-4f);

    // The list is at its bottom here, so Row0 can be tapped only if moving the selection to it
    // also scrolls it into view.
    Get<Button>("Row1")->Select();
    PressKey(KeyCode::UpArrow);
    EXPECT_TRUE(CanTap("Row0"));
}

TEST_F(ScrollRectTest, ADragGoesToTheViewThatScrollsInItsDirection) {
    Build(R"(
name: Page
RectTransform: {anchor: stretch}
ScrollRect: {content: ./Tall}
children:
  - name: Tall
    RectTransform: {anchor: top-stretch, height: 5000}
    children:
      - name: Strip
        RectTransform: {anchor: top-stretch, height: 400, top: 1000}
        Image: {}
        ScrollRect: {content: ./Wide, horizontal: true, vertical: false, movement: Clamped}
        children: [{name: Wide, RectTransform: {anchor: left-stretch, width: 1280}}]
)");
    // Wide is 1280 across in a strip of 1080, so it stops after 200 of the 500 units. The sideways
    // drag belongs to the strip alone: its 60 units of upward movement must not reach the page.
    Drag(PointOf("Strip"), PointOf("Strip") + Vector2(-500, 60));
    EXPECT_NEAR(Get<RectTransform>("Wide")->AnchoredPosition().x, -200.0f, 0.01f);
    EXPECT_EQ(Get<RectTransform>("Tall")->AnchoredPosition().y, 0.0f);
    // Mostly vertical this time, so the strip passes the drag to the page and keeps its own
    // position.
    Drag(PointOf("Strip"), PointOf("Strip") + Vector2(60, 500));
    EXPECT_NEAR(Get<RectTransform>("Wide")->AnchoredPosition().x, -200.0f, 0.01f);
    EXPECT_NEAR(Get<RectTransform>("Tall")->AnchoredPosition().y, 500.0f, 2.0f);
}

}  // namespace
}  // namespace Engine
