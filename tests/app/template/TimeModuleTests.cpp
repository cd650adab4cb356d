/*
 * Checks the game clock: clamped frame times, pausing, the eased time scale, slow-downs, the
 * function keys and the windows that sort times by age. A frame moves engine time on first and
 * then updates the root, which passes the new time to its TimeModule. The clock's state is static
 * and read through Module, so one active module serves all callers. Most checks come after the
 * three frames that a new module skips, as its clock stands at 0 until then.
 */
#include <gtest/gtest.h>

#include "app/template/host/TemplateHost.h"
#include "app/template/time/TimeModule.h"
#include "engine/core/time/Time.h"
#include "engine/input/InputFeed.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

using QBGame::Gameplay::TimeModule;
using Module = QBGame::Gameplay::BaseTimeModule<QBGame::Gameplay::TimeCounter>;

class GameTime : public Testing::EngineFixture {
public:
    GameTime() {
        // A fixed smoothing value makes the eased scales below predictable.
        QBGame::TemplateHost::Get().TimeSmoothValue = [] { return 0.25f; };
        Root = ZADidaz::MakeQBObject<ZADidaz::QBObject>();
        Time = Root->AddQBComponent<TimeModule>();
    }

    /// One frame of the given length, as the game manager runs it.
    void Frame(double seconds = 1.0 / 60.0) {
        Engine::Time::Advance(seconds);
        Root->Update();
    }

    void SkipFirstFrames() {
        for (int frame = 0; frame < 3; ++frame) {
            Frame();
        }
    }

    std::shared_ptr<ZADidaz::QBObject> Root;
    std::shared_ptr<TimeModule> Time;
};

TEST_F(GameTime, SkipsThreeFramesThenClampsTheFrameTimes) {
    SkipFirstFrames();
    EXPECT_EQ(Module::DeltaTime(), 0.0f);
    EXPECT_EQ(Module::GetTimeCounter()->Time(), 0.0f);

    // One long frame is cut differently for each reading: 0.032 s for game and real delta, 0.1 s
    // for the unscaled one, and the full 0.25 s for the unclamped one. The clock adds the 0.032,
    // so a hitch cannot make the game jump.
    Frame(0.25);
    EXPECT_FLOAT_EQ(Module::RealDeltaTime(), 0.032f);
    EXPECT_FLOAT_EQ(Module::DeltaTime(), 0.032f);
    EXPECT_FLOAT_EQ(Module::UnclampedDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Module::UnscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Module::GetTimeCounter()->Time(), 0.032f);
}

TEST_F(GameTime, CountsPauseRequestsAndStopsTheClockButNotRealTime) {
    std::vector<bool> told;
    Module::State().OnPause = [&](bool paused) { told.push_back(paused); };
    SkipFirstFrames();
    Module::PauseTime(true);
    Module::PauseTime(true);
    Module::PauseTime(false);
    // Two requests and one release leave one request open, so the callback has been told once, on
    // the first pause.
    EXPECT_EQ(told, std::vector<bool>{true});

    Frame();
    Frame();
    EXPECT_EQ(Module::DeltaTime(), 0.0f);
    EXPECT_EQ(Module::GetTimeCounter()->Time(), 0.0f);
    // Two frames of 1/60 s give about 0.033 s of real time, while the game clock stays at 0.
    EXPECT_GT(Module::GetTimeCounter()->RealTime(), 0.03f);
    EXPECT_EQ(Engine::Time::Scale(), 0.0f);

    Module::PauseTime(false);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    ExpectError("BaseTimeModule.PauseTime() failed - all stoppers were already removed");
    // One release more than there were requests is reported as an error.
    Module::PauseTime(false);
}

TEST_F(GameTime, EasesTheScaleAndClampsANegativeTarget) {
    SkipFirstFrames();
    Module::SetTimeScale(2.0f, false);
    Frame();
    // With false the scale eases: one frame covers about a quarter of the way from 1 to 2.
    EXPECT_NEAR(Module::TimeScale(), 1.26f, 0.01f);
    // With true the scale is set at once, and a target below 0 becomes 0, so time cannot run
    // backwards.
    Module::SetTimeScale(-2.0f, true);
    EXPECT_EQ(Module::State().TargetTimeScale, 0.0f);
    EXPECT_EQ(Module::State().TimeScale, 0.0f);
    Frame();
    EXPECT_EQ(Module::TimeScale(), 0.0f);
}

TEST_F(GameTime, ASlowDownLastsWhileItIsAskedFor) {
    SkipFirstFrames();
    for (int frame = 0; frame < 30; ++frame) {
        // The stronger slow-down wins though it is asked for first: 0.1 holds against the later
        // 0.5. The requests are repeated in every frame because they do not last.
        Module::Slowdown(0.1f);
        Module::Slowdown(0.5f);
        Frame();
    }
    EXPECT_NEAR(Module::State().SlowdownScaleCoef, 0.1f, 0.01f);
    // Without new requests the factor eases back to 1, and 30 frames are enough to come within
    // 0.01 of it.
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
    }
    EXPECT_NEAR(Module::State().SlowdownScaleCoef, 1.0f, 0.01f);
}

TEST_F(GameTime, FunctionKeysSetTheTarget) {
    struct Case {
        Engine::KeyCode key;
        std::vector<Engine::KeyCode> held;
        float target;
    };
    using Engine::KeyCode;
    // The modifiers change the value of a key: with shift F3 gives 5, and with control as well the
    // inverse, 1 / 5 = 0.2.
    const std::vector<Case> cases = {
        {KeyCode::F2, {}, 2.0f},
        {KeyCode::F3, {KeyCode::LeftShift}, 5.0f},
        {KeyCode::F3, {KeyCode::LeftShift, KeyCode::LeftControl}, 0.2f},
        {KeyCode::F8, {KeyCode::LeftShift}, 200.0f},
    };
    SkipFirstFrames();
    for (const Case& test : cases) {
        for (const KeyCode held : test.held) {
            Engine::InputFeed::Key(held, true);
        }
        // Modifiers settle in a frame of their own, as a hand presses them first.
        Step(1);
        Engine::InputFeed::Key(test.key, true);
        Step(1);
        // The root is not updated by Step, so it is updated here, while the key still counts as
        // pressed in this frame.
        Root->Update();
        EXPECT_FLOAT_EQ(Module::State().TargetTimeScale, test.target) << Engine::EnumName(test.key);
        for (const KeyCode held : test.held) {
            Engine::InputFeed::Key(held, false);
        }
        Engine::InputFeed::Key(test.key, false);
        // Lets the releases take effect, so that the next case starts with no key held and F3 can
        // be pressed anew.
        Step(2);
    }
}

TEST_F(GameTime, LimitsTheDeltaAndFindsTimeWindows) {
    SkipFirstFrames();
    Frame();
    // A negative limit means no limit. The limit of 0.01 does cut, as a frame lasts about 0.0167
    // s.
    EXPECT_FLOAT_EQ(Module::GetDeltaTime(-1.0f), Module::DeltaTime());
    EXPECT_FLOAT_EQ(Module::GetDeltaTime(0.01f), 0.01f);

    // 40000 frames make 1250 s, enough for a moment 1200 s ago to lie after the start of the
    // clock.
    for (int frame = 0; frame < 40000; ++frame) {
        Frame(0.03125);  // exact in binary, so that the ages below are too
    }
    const float now = Module::GetTimeCounter()->Time();
    EXPECT_EQ(TimeModule::GetTimeIdx(now - 10.0f), 8);
    EXPECT_EQ(TimeModule::GetTimeIdx(now - 7.0f), 6);
    // 1200 s falls into the last window, index 17 of 18.
    EXPECT_EQ(TimeModule::GetTimeIdx(now - 1200.0f), 17);
    EXPECT_EQ(TimeModule::GetTimesCount(), 18);
}

TEST_F(GameTime, ASecondModuleStaysInactive) {
    const auto second = Root->AddQBComponent<TimeModule>();
    SkipFirstFrames();
    Frame();
    EXPECT_EQ(Module::State().Instance, Time.get());
    Time->Shutdown();
    // The second module does not take over when the first shuts down: no module is active, and the
    // counter is null.
    EXPECT_FALSE(Module::IsActive());
    EXPECT_FALSE(Module::GetTimeCounter());
}

}  // namespace
