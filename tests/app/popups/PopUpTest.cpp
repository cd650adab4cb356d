/*
 * Shows message and error pop-ups over the home screen through Main's calls and checks their
 * buttons, texts and callbacks. The callbacks add words to m_Calls, so a single string tells both
 * which of them ran and in what order. Pooled gives access to the pop-up object that is used again
 * from one showing to the next, to see which variant it holds and whether its queue is empty.
 */
#include <gtest/gtest.h>

#include "app/main/Main.h"
#include "app/popups/ErrorPopUp.h"
#include "app/popups/QBPopUp.h"
#include "tests/support/shell/ShellFixture.h"

namespace QBGame {
namespace {

/// The pop-ups over Home in the 2024 edition, which offers no promotion at its first entry.
class PopUpTest : public Testing::ShellFixture {
protected:
    void SetUp() override {
        StartApp(Engine::Edition::ZR2024);
        Wait(1.0);
    }

    // The list must hold a pop-up already, since front() on an empty one is undefined. The cast to
    // a reference throws if the first entry is of another type.
    QBPopUp& Pooled() { return dynamic_cast<QBPopUp&>(*Main::Get()->PopUps(Edition()).front()); }

    std::string m_Calls;
};

TEST_F(PopUpTest, WithNoActionOnlyCloseShowsAndClosingRunsTheExitActionOnly) {
    Main::PopUp(
        std::string("Saved"), std::nullopt, std::nullopt, {}, {}, {}, {}, [this] { m_Calls += "exit "; }, std::nullopt);
    Wait(0.5);
    EXPECT_EQ(Label("PopUpText"), "Saved");
    EXPECT_TRUE(IsShown("CloseButton"));
    for (const char* hidden : {"ValidateButton", "CancelButton", "RetryButton", "HomeButton", "NextLevelButton"}) {
        EXPECT_FALSE(IsShown(hidden)) << hidden;
    }

    // With nothing to decide, Escape works like Close and runs the exit action, and Home stays on
    // top.
    PressKey(Engine::KeyCode::Escape);
    Wait(0.5);
    EXPECT_FALSE(IsShown("PopUpText"));
    EXPECT_EQ(m_Calls, "exit ");
    EXPECT_EQ(TopScreen(), EAppState::Home);
}

TEST_F(PopUpTest, TheButtonsWithActionsShowTheBackKeyWaitsAndTheActionRunsBeforeTheExitAction) {
    Main::PopUp(
        std::string("Sure?"), std::nullopt, std::string("Question"), [this] { m_Calls += "yes "; }, {},
        [this] { m_Calls += "no "; }, {}, [this] { m_Calls += "exit "; }, std::nullopt);
    Wait(0.5);
    EXPECT_TRUE(IsShown("ValidateButton"));
    EXPECT_TRUE(IsShown("CancelButton"));
    EXPECT_FALSE(IsShown("CloseButton"));

    // With a choice open, Escape leaves the pop-up up and counts as no answer: neither "no " nor
    // "exit " appears in the calls checked below.
    PressKey(Engine::KeyCode::Escape);
    Wait(0.5);
    EXPECT_TRUE(IsShown("PopUpText"));

    Tap("ValidateButton");
    Wait(0.5);
    EXPECT_FALSE(IsShown("PopUpText"));
    EXPECT_EQ(m_Calls, "yes exit ");
    EXPECT_TRUE(Pooled().Info().empty());
}

TEST_F(PopUpTest, AVariantServesOneShowingAndMessagesOfOneFrameQueueOneShowing) {
    // Both messages arrive before a frame has run, so they merge into one showing: the later title
    // wins, while the detail lines are gathered in order.
    Main::PopUpInfo(std::string("First"), std::string("line one"), std::nullopt, {}, std::string("RedPopUp"));
    Main::PopUpInfo(std::string("Second"), std::string("line two"), std::nullopt, {}, std::string("RedPopUp"));
    Wait(0.5);
    EXPECT_EQ(Main::Get()->PopUps(Edition()).size(), 1u);
    EXPECT_EQ(Pooled().VariantPopUpName(), "RedPopUp");
    EXPECT_TRUE(IsShown("ZR2024_RedPopUp"));
    EXPECT_EQ(Label("PopUpText"), "Second");
    EXPECT_EQ(Label("DebugText"), "line one\nline two\n");
    Tap("CloseButton");
    Wait(0.5);

    // Without a variant name the pooled pop-up goes back to its plain look, so the red one does
    // not carry over.
    Main::PopUpInfo(std::string("Plain"), std::nullopt, std::nullopt, {}, std::nullopt);
    Wait(0.5);
    EXPECT_TRUE(Pooled().VariantPopUpName().empty());
    EXPECT_EQ(Pooled().PopUpName(), "YesNoPopUp");
    EXPECT_TRUE(IsShown("ZR2024_YesNoPopUp"));
    EXPECT_FALSE(IsShown("ZR2024_RedPopUp"));
}

TEST_F(PopUpTest, TheErrorPopUpGathersLinesUntilItIsClosed) {
    ExpectError("first");
    ExpectError("second");
    ExpectError("third");
    Main::PopUpError("first", std::nullopt);
    Wait(0.5);
    Main::PopUpError("second", std::nullopt);
    Step(1);
    // The second message joins the first while the pop-up is open, one line each, and a single
    // frame is enough for it to show.
    EXPECT_EQ(Label("ZR2024_ErrorPopUp/Frame/PopUpText"), "first\nsecond\n");
    Tap("CloseButton");
    Wait(0.5);
    EXPECT_FALSE(IsShown("ZR2024_ErrorPopUp"));

    Main::PopUpError("third", std::nullopt);
    Wait(0.5);
    // Closing has emptied the gathered lines, otherwise the first two would stand before this one.
    EXPECT_EQ(Label("PopUpText"), "third\n");
}

}  // namespace
}  // namespace QBGame
