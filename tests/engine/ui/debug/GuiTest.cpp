/*
 * Runs a small immediate-mode panel and checks its state after simulated touches, typing and
 * drawing. OnGUI passes each value to its control and stores what comes back, so the fields hold
 * the state between frames.
 */
#include "engine/ui/debug/Gui.h"

#include "engine/scene/Behaviour.h"
#include "tests/support/engine/EngineFixture.h"

namespace Engine {
namespace {

/// Rows of 100 pixels from the top of the screen.
class DebugPanel : public Behaviour {
public:
    int Presses = 0;
    bool Flag = false;
    float Level = 0.0f;
    std::string Word = "ab";

protected:
    // The button is drawn last, though it sits in the top row, so the red background set just
    // before it applies to no other control. The slider runs backwards, from 10 at the left to -10
    // at the right.
    void OnGUI() override {
        Flag = Gui::Toggle({0, 100, 400, 100}, Flag, "Flag");
        Level = Gui::HorizontalSlider({0, 200, 400, 100}, Level, 10.0f, -10.0f);
        Word = Gui::TextField({0, 300, 400, 100}, Word);
        Gui::SetBackgroundColor(Color::Red());
        Presses += Gui::Button({0, 0, 400, 100}, "Press");
    }
};

class GuiTest : public Testing::EngineFixture {
protected:
    // Gui rectangles count y from the top, while touches count it from the bottom: the centre of
    // row 0 is 2340 - 50 = 2290.
    static Vector2 Row(int row, float x = 200.0f) { return {x, 2290.0f - 100.0f * static_cast<float>(row)}; }

    Ref<DebugPanel> m_Panel = GameObject::Create("Panel")->AddComponent<DebugPanel>();
};

TEST_F(GuiTest, OnlyAPressThatBeginsAndEndsOnAControlCounts) {
    TapAt(Row(0));
    TapAt(Row(1));
    // Neither drag may count. A click on the toggle here would also turn Flag off again.
    Drag(Row(0), Row(1));
    Drag(Row(1), Row(0));
    EXPECT_EQ(m_Panel->Presses, 1);
    EXPECT_TRUE(m_Panel->Flag);

    // The slider keeps the drag after the finger leaves it, and x = 900 is clamped to its right
    // end.
    Drag(Row(2), Row(5, 900.0f));
    EXPECT_EQ(m_Panel->Level, -10.0f);
}

TEST_F(GuiTest, AFieldTakesTypingWhileItIsEdited) {
    TapAt(Row(3));
    Type("cé");
    // Removes the whole é, although it takes two bytes in UTF-8.
    PressKey(KeyCode::Backspace);
    EXPECT_EQ(m_Panel->Word, "abc");
    TapAt(Row(9));
    Type("x");
    EXPECT_EQ(m_Panel->Word, "abc");
}

TEST_F(GuiTest, TheBackgroundColourTintsWhatFollowsInThatFrameOnly) {
    // With two frames, a red left over from the first would show on the text field in the second.
    Step(2);
    EXPECT_GT(PixelAt(Row(0, 20.0f)).r, 0.2f);
    EXPECT_EQ(PixelAt(Row(0, 20.0f)).g, 0.0f);
    EXPECT_GT(PixelAt(Row(3, 380.0f)).g, 0.05f);
}

}  // namespace
}  // namespace Engine
