#include <gtest/gtest.h>

#include "app/backstack/BackButtonManager.h"
#include "tests/app/states/ScreenFixture.h"

namespace {

using QBGame::BackButtonManager;
using ZADidaz::AdvancedFSM::FSM;

class BackStack : public Testing::ScreenFixture {
protected:
    static BackButtonManager& Manager() { return *BackButtonManager::Instance(Engine::Edition::ZR2025); }
};

TEST_F(BackStack, BackClosesTheScreenAndEntersThePreviousOneWithItsOptions) {
    Open(EScreen::A);
    // The first screen has no way back.
    EXPECT_FALSE(IsShown("BackButton"));
    Open(EScreen::B);
    ASSERT_TRUE(IsTop(EScreen::B));
    EXPECT_EQ(Manager().Count(), 1);
    EXPECT_TRUE(IsShown("BackButton"));

    Tap("BackButton");
    Step(4);
    EXPECT_TRUE(IsTop(EScreen::A));
    EXPECT_EQ(Screen(EScreen::A).Entered, 2);
    EXPECT_EQ(Screen(EScreen::B).GuiPrefab(), nullptr);
    // Going back pushes nothing: the stack is as before B.
    EXPECT_TRUE(Manager().IsEmpty());
    EXPECT_EQ(Screen(EScreen::A).GetStateRegistration()->Stack, FSM::EStack::Replace);
}

TEST_F(BackStack, EnteringAScreenAgainCutsTheLoop) {
    Open(EScreen::A);
    Open(EScreen::B);
    Open(EScreen::C);
    ASSERT_EQ(Manager().Count(), 2);
    const Engine::Ref<Engine::GameObject> rememberedB = Manager().GetLastState(Engine::Edition::ZR2025)->GuiPrefab;

    Open(EScreen::A);
    EXPECT_TRUE(Manager().IsEmpty());
    Step(1);
    // Only what was opened after A's old visit is thrown away.
    EXPECT_FALSE(rememberedB);
    EXPECT_TRUE(IsTop(EScreen::A));
}

TEST_F(BackStack, AScreenOverThePreviousOneUncoversIt) {
    Open(EScreen::A);
    Open(EScreen::B, FSM::EStack::Push);
    Screen(EScreen::B).GetStateRegistration()->OverPreviousState = true;
    ASSERT_EQ(Machine().StateStackCount(), 2);

    Tap("B/BackButton");
    Step(4);
    EXPECT_TRUE(IsTop(EScreen::A));
    EXPECT_EQ(Machine().StateStackCount(), 1);
    // A was covered, not left: it is not entered again.
    EXPECT_EQ(Screen(EScreen::A).Entered, 1);
    EXPECT_TRUE(Manager().IsEmpty());
}

TEST_F(BackStack, AScreenThatOpensAnotherAsItClosesLeavesTheCoveredOneToGoBackTo) {
    Open(EScreen::A);
    Open(EScreen::B, FSM::EStack::Push);
    Screen(EScreen::B).GetStateRegistration()->OverPreviousState = true;

    // B goes back and opens C over A as soon as it has closed, as a tutorial opens the code screen.
    Screen(EScreen::B).Back([this] { Machine().SetState(EScreen::C, FSM::EQueue::Push, FSM::EStack::Push); });
    Step(6);
    ASSERT_TRUE(IsTop(EScreen::C));
    ASSERT_EQ(Manager().Count(), 1);
    EXPECT_EQ(Manager().GetLastState(Engine::Edition::ZR2025)->Reference, ZADidaz::ReferenceKey(EScreen::A));
}

TEST_F(BackStack, BackWithNothingToGoBackToDoesNothing) {
    Open(EScreen::A);
    Screen(EScreen::A).Back({});
    Step(2);
    EXPECT_TRUE(IsTop(EScreen::A));
    EXPECT_FALSE(Screen(EScreen::A).GetStateRegistration()->ShouldRegister);
}

}  // namespace
