/*
 * Drives timers, a counter, a shaker and a heartbeat through simulated time, with no real waiting.
 * The fixture owns a parent object that updates the attached components; callbacks collect each
 * reported value and count the ends. A test attaches a component, starts it, ticks frames and
 * compares the recorded sequence.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/core/time/Time.h"
#include "framework/timers/HeartBeat.h"
#include "framework/timers/QBShaker.h"
#include "framework/timers/QBTimeCounter.h"
#include "tests/support/base/BaseFixture.h"

namespace ZADidaz {
namespace {

using testing::ElementsAre;

class TimerTest : public Testing::BaseFixture {
protected:
    // Time advances before the parent updates, so an update sees the new step. A quarter second is
    // exact in binary, which lets the tests compare sums without drift.
    void Tick(int frames, double seconds = 0.25) {
        for (int frame = 0; frame < frames; ++frame) {
            Engine::Time::Advance(seconds);
            m_Parent.Update();
        }
    }

    // Fits any component with SetValue and OnEnd; the variadic lambda accepts whatever arguments
    // OnEnd passes.
    template <class T>
    std::shared_ptr<T> AddRecorded() {
        auto component = m_Parent.AddQBComponent<T>();
        component->SetValue = [this](float value) { m_Values.push_back(value); };
        component->OnEnd = [this](auto...) { ++m_Ends; };
        return component;
    }

    std::vector<float> m_Values;
    int m_Ends = 0;
    // Declared last and so destroyed first, which keeps the values and the counter alive for as
    // long as callbacks can refer to them.
    QBObject m_Parent;
};

// Starting reports 0 at once. After 0.25 s half remains, giving 1 - 0.5² = 0.75, and after 0.5 s
// the value is 1, but OnEnd waits for the next update. The second start is refused, so its 9 s
// have no effect.
TEST_F(TimerTest, TheRemainingFractionIsEasedAndTheEndComesOneUpdateLater) {
    const auto timer = AddRecorded<QBTimer>();
    timer->StartTimer(0.5f, ETimerStyle::Square);
    timer->StartTimer(9.0f);
    EXPECT_TRUE(Logged("QBTimer.StartTimer() failed - Timer is already running"));
    Tick(2);
    EXPECT_THAT(m_Values, ElementsAre(0.0f, 0.75f, 1.0f));
    EXPECT_EQ(m_Ends, 0);
    Tick(3);
    EXPECT_EQ(m_Ends, 1);
    // A zero duration finishes inside the call: the falling timer reports 0 and ends without a
    // tick.
    timer->StartTimer(0.0f, ETimerStyle::Linear, false);
    EXPECT_EQ(m_Values.back(), 0.0f);
    EXPECT_EQ(m_Ends, 2);
}

TEST_F(TimerTest, EachStyleEasesTheRemainingFractionAndAResetStopsTheRun) {
    const std::pair<ETimerStyle, float> halfway[] = {
        {ETimerStyle::Linear, 0.5f},
        {ETimerStyle::Square, 0.75f},
        {ETimerStyle::SquareRoot, 1.0f - std::sqrt(0.5f)},
        {ETimerStyle::SmoothStep, 0.5f},
    };
    const auto timer = AddRecorded<QBTimer>();
    // With this off, the four resets below stop the timer without counting as ends.
    timer->CallOnEndAtReset = false;
    for (const auto& [style, value] : halfway) {
        m_Values.clear();
        timer->StartTimer(0.5f, style);
        Tick(1);
        EXPECT_FLOAT_EQ(m_Values.back(), value);
        m_Parent.Reset();
        EXPECT_FALSE(timer->IsActive());
    }
    EXPECT_EQ(m_Ends, 0);

    // A falling smooth timer a quarter through still shows 3r² - 2r³ of what remains.
    timer->StartTimer(1.0f, ETimerStyle::SmoothStep, false);
    // Three quarters remain: 3 * 0.5625 - 2 * 0.421875 = 0.84375.
    Tick(1);
    EXPECT_FLOAT_EQ(m_Values.back(), 0.84375f);
}

TEST_F(TimerTest, UnscaledStepsAreCappedAndAShutdownEndsTheRun) {
    const auto timer = AddRecorded<QBTimer>();
    // Scaled time stands still, so only the unscaled delta can move the timer. Its 0.25 s step is
    // cut to 0.125.
    Engine::Time::SetScale(0.0f);
    timer->SetMaxDeltaTime(0.125f);
    timer->StartTimer(1.0f, ETimerStyle::Linear, true, EDeltaTime::Unscaled);
    Tick(1);
    EXPECT_THAT(m_Values, ElementsAre(0.0f, 0.125f));
    m_Parent.Shutdown();
    EXPECT_EQ(m_Ends, 1);
}

// The first tick counts without a start call. The stopped tick reports nothing, and the restart
// goes on from 2, giving 2.25.
TEST_F(TimerTest, ACounterRunsFromItsConstructionUntilItIsStopped) {
    const auto counter = AddRecorded<QBTimeCounter>();
    Tick(1);
    counter->StopCounter();
    Tick(1);
    counter->StartCounter(2.0f);
    Tick(1);
    EXPECT_THAT(m_Values, ElementsAre(0.25f, 2.25f));
}

TEST_F(TimerTest, AShakeStaysWithinItsAmplitudeAndEndsOnceAtZero) {
    const auto shaker = m_Parent.AddQBComponent<QBShaker>();
    shaker->OnShakeEnd = [this] { ++m_Ends; };
    shaker->Shake(0.3f, 2.0f);
    float farthest = 0.0f;
    // Forty frames of 0.02 s make 0.8 s, well past the 0.3 s shake, so the offset must be back at
    // zero. The farthest point has to reach the amplitude, not merely stay below it.
    for (int frame = 0; frame < 40; ++frame) {
        Tick(1, 0.02);
        farthest = std::max(farthest, glm::length(shaker->Offset()));
    }
    EXPECT_NEAR(farthest, 2.0f, 0.001f);
    EXPECT_EQ(shaker->Offset(), Engine::Vector3(0.0f));
    shaker->Shake();
    Tick(40, 0.02);
    EXPECT_EQ(m_Ends, 1);
}

TEST_F(TimerTest, AHeartBeatPlaysItsLoopsAndRefusesEndlessEmptyCycles) {
    const auto heart = AddRecorded<HeartBeat>();
    EXPECT_FALSE(heart->StartHeartBeat(0.0f));
    heart->SetLoop(2);
    EXPECT_TRUE(heart->StartHeartBeat());
    // Two loops are still running after 14 ticks, or 3.5 s, and end on the fifteenth.
    Tick(14);
    EXPECT_NEAR(m_Values[1], 1.0f / 1.760171f, 0.001f);
    EXPECT_NEAR(m_Values[3], 0.0f, 0.001f);
    EXPECT_EQ(m_Ends, 0);
    Tick(1);
    EXPECT_EQ(m_Ends, 1);

    heart->SetLoop(-1);
    heart->StartHeartBeat();
    // Stopped this way, the beat becomes inactive within the next ticks and reports no further
    // end.
    heart->StopBeat(false, false);
    Tick(5);
    EXPECT_FALSE(heart->QBActive());
    EXPECT_EQ(m_Ends, 1);
}

}  // namespace
}  // namespace ZADidaz
