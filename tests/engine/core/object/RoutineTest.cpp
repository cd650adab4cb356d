/*
 * Runs coroutine routines through the frame loop and checks how many frames they take, how they
 * nest, fail and stop, and what they release. Most tests go through FramesOf, which starts a
 * routine without an owner and steps frames until its handle says that it has ended.
 */
#include "engine/core/object/Routine.h"

#include "engine/core/time/Time.h"
#include "engine/scene/FrameLoop.h"
#include "tests/support/base/BaseFixture.h"

namespace Engine {
namespace {

class RoutineTest : public Testing::BaseFixture {
protected:
    /// The number of frames until the routine has ended, or -1.
    static int FramesOf(Routine routine) {
        const RoutineHandle handle = Routines::Start(nullptr, std::move(routine));
        // Zero means that the routine ended inside Start, before any frame; the bound turns an
        // endless wait into -1.
        for (int frames = 0; frames < 200; ++frames) {
            if (!handle.IsRunning()) {
                return frames;
            }
            FrameLoop::Step();
        }
        return -1;
    }
};

Routine WaitFor(Wait wait) {
    co_await wait;
}

Routine FailLater() {
    co_await NextFrame();
    throw std::runtime_error("inner fault");
}

Routine HoldWhileWaiting(std::shared_ptr<int> held) {
    // The lambda refers to the parameter, which lives in the coroutine's own frame and so outlasts
    // the wait.
    co_await Until([&] { return *held > 0; });
    *held = -1;
}

TEST_F(RoutineTest, WaitsAsLongAsAsked) {
    EXPECT_EQ(FramesOf(WaitFor(Frames(3))), 3);
    // A wait of no seconds still costs a frame, while a condition that already holds costs none.
    EXPECT_EQ(FramesOf(WaitFor(Seconds(0))), 1);
    EXPECT_EQ(FramesOf(WaitFor(Seconds(1))), 60);
    EXPECT_EQ(FramesOf(WaitFor(Until([] { return true; }))), 0);
    // Scaled seconds stand still at scale 0, so the routine outlasts the 200 frames; real seconds
    // go on.
    Time::SetScale(0);
    EXPECT_EQ(FramesOf(WaitFor(Seconds(1))), -1);
    EXPECT_EQ(FramesOf(WaitFor(RealSeconds(0.5f))), 30);
}

TEST_F(RoutineTest, NestsWithoutLosingFramesOrStackAndPassesErrorsOn) {
    const auto outer = []() -> Routine {
        // These inner routines end at once. If each one left a call on the stack, 100000 of them
        // would overflow it.
        for (int index = 0; index < 100000; ++index) {
            co_await WaitFor(Frames(0));
        }
        co_await WaitFor(Frames(2));
        co_await FailLater();
        ADD_FAILURE() << "went on after the fault";
    };
    // No frames for the loop, two for Frames(2) and one in FailLater.
    EXPECT_EQ(FramesOf(outer()), 3);
    EXPECT_EQ(CountLogged("inner fault"), 1);
}

TEST_F(RoutineTest, EndsAndLetsGoWhenItsOwnerDiesWhileItWaits) {
    auto owner = std::make_unique<Owner>();
    const auto held = std::make_shared<int>(0);
    const RoutineHandle handle = Routines::Start(owner.get(), HoldWhileWaiting(held));

    // With the owner gone, the condition that comes true next must wake nobody: a living routine
    // would write -1. A use count of 1 shows that the coroutine's copy was released too.
    owner.reset();
    *held = 1;
    FrameLoop::Step();

    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(*held, 1);
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(RoutineTest, AwaitsAnOperationMadeInTheExpressionAndMayStopItself) {
    static RoutineHandle self;
    const auto routine = [](int& steps) -> Routine {
        const auto begin = [] {
            const auto operation = std::make_shared<AsyncOperation>();
            Frame::Post([operation] { operation->Complete(); });
            return operation;
        };
        co_await begin();
        // Stopping itself does not cut the running stretch short: the first step still counts, and
        // the routine never comes back from the next await.
        self.Stop();
        ++steps;
        co_await NextFrame();
        ++steps;
    };
    int steps = 0;
    self = Routines::Start(nullptr, routine(steps));
    FrameLoop::Step();
    FrameLoop::Step();
    EXPECT_EQ(steps, 1);
}

}  // namespace
}  // namespace Engine
