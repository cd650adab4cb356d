/*
 * Checks the static fader interface against one fader object built for each test. A fade reports
 * its end through a callback, and the tests count these calls to tell a fade that runs from one
 * that returns at once.
 */
#include <gtest/gtest.h>

#include "app/ui/BlackFader.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

using QBGame::BlackFader;

class BlackFaderTest : public Testing::EngineFixture {
protected:
    BlackFaderTest() {
        Build("name: Fader\nBlackFader: {}");
        Step(1);
    }
};

TEST_F(BlackFaderTest, FadesToBlackAndBackOnTheRealClock) {
    int ended = 0;
    BlackFader::FadeIn([&ended] { ++ended; }, 0.5f);
    EXPECT_TRUE(BlackFader::IsFading());
    EXPECT_TRUE(BlackFader::IsVisible());
    // Half of the 0.5 seconds remains, so alpha is about 1 - sqrt(0.5) = 0.29, just above the
    // bound.
    Wait(0.25);
    // 1 - sqrt(remaining): past half way already.
    EXPECT_GT(BlackFader::Alpha(), 0.25f);
    ASSERT_TRUE(WaitUntil([&ended] { return ended == 1; }, 1.0));
    EXPECT_FLOAT_EQ(BlackFader::Alpha(), 1.0f);

    // With no duration the callback runs inside the call, so the count is 2 without a step in
    // between.
    BlackFader::FadeOut([&ended] { ++ended; }, 0.0f);
    EXPECT_EQ(ended, 2);
    EXPECT_FALSE(BlackFader::IsVisible());
    EXPECT_FALSE(IsShown("BlackFader"));
}

TEST_F(BlackFaderTest, AFadeThatCannotRunCallsBackAtOnce) {
    int ended = 0;
    // Nothing is black yet, so there is nothing to fade out.
    BlackFader::FadeOut([&ended] { ++ended; }, 0.5f);
    EXPECT_EQ(ended, 1);
    BlackFader::FadeIn({}, 0.5f);
    ExpectError("BlackFader.FadeIn() failed - fader already in use!");
    // Refused because the fade above still runs, but its callback is called all the same, so a
    // caller waiting for it is not left hanging.
    BlackFader::FadeIn([&ended] { ++ended; }, 0.5f);
    EXPECT_EQ(ended, 2);
    Wait(1.0);
    // The screen is already black.
    BlackFader::FadeIn([&ended] { ++ended; }, 0.5f);
    EXPECT_EQ(ended, 3);
}

}  // namespace
