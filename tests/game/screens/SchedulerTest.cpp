/*
 * Checks the load queue that works through its tasks frame by frame, and the waits that the
 * routine host runs for its callers. A task goes from the in-use list to a pool of available ones
 * when it has run, and later requests take it from there; both lists are kept per edition. The
 * host calls back when a wait ends, and destroying its object ends the waits still pending. Step
 * and Wait move the frames and the time that both depend on.
 */
#include <gtest/gtest.h>

#include "engine/core/time/Time.h"
#include "game/screens/layers/GameScreen.h"
#include "game/screens/loading/Scheduler.h"
#include "game/screens/routines/BehaviourManager.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

/// Notes its pre-awake calls into a shared journal.
class Staged : public IPreAwake {
public:
    explicit Staged(std::string& journal) : m_Journal(journal) {}
    void PreAwake(int callCount) override { m_Journal += "preawake " + std::to_string(callCount) + " "; }

private:
    // Held by reference, so the string has to outlive this object; the cases declare it first.
    std::string& m_Journal;
};

constexpr Engine::Edition c_2025 = Engine::Edition::ZR2025;

class SchedulerTest : public Testing::EngineFixture {
protected:
    SchedulerTest() {
        // Tasks are added through static functions, but a component has to exist for the frames to
        // work them off.
        Engine::GameObject::Create("Scheduler")->AddComponent<Scheduler>();
        screen = Engine::GameObject::Create("Screen")->AddComponent<GameScreen>();
        // Inactive at the start, so that the activate task has an effect to observe.
        screen->GetGameObject()->SetActive(false);
    }

    Engine::Ref<GameScreen> screen;
};

TEST_F(SchedulerTest, RunsOneTaskAFrameInTheOrderAddedAndRecyclesThem) {
    std::string journal;
    Staged staged(journal);
    // Three tasks take three frames: the first pre-awake, then the activation, then the second
    // pre-awake. After two frames one pre-awake is therefore still pending.
    Scheduler::AddPreAwakeTask(&staged, 5, c_2025);
    Scheduler::AddActivateTask(screen.Get(), c_2025);
    Scheduler::AddPreAwakeTask(&staged, 12, c_2025);
    EXPECT_TRUE(Scheduler::PendingPreAwakes(c_2025));

    Step();
    EXPECT_EQ(journal, "preawake 5 ");
    EXPECT_FALSE(screen->GetGameObject()->ActiveSelf());
    Step();
    EXPECT_TRUE(screen->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Scheduler::PendingPreAwakes(c_2025));
    Step();
    EXPECT_EQ(journal, "preawake 5 preawake 12 ");
    EXPECT_FALSE(Scheduler::PendingPreAwakes(c_2025)) << "spent tasks in the pool do not count";
    EXPECT_EQ(Scheduler::AvailableTasks(c_2025).size(), 3u);
    EXPECT_TRUE(Scheduler::InUseTasks(Engine::Edition::ZR2024).empty());

    // The request goes by type and takes the task out of the pool, which shrinks from 3 to 2. The
    // one returned is the first pre-awake task, still with its count of 5.
    const std::shared_ptr<Scheduler::PreAwakeTask> reused =
        Scheduler::GetAvailableTask<Scheduler::PreAwakeTask>(c_2025);
    EXPECT_EQ(reused->CallCount, 5) << "a recycled task keeps its fields until its adder sets them";
    EXPECT_EQ(Scheduler::AvailableTasks(c_2025).size(), 2u);
}

TEST_F(SchedulerTest, AFailingTaskIsLoggedAndDoesNotBlockTheQueue) {
    std::string journal;
    Staged staged(journal);
    Scheduler::AddActivateTask(screen.Get(), c_2025);
    // The task was queued while the screen existed, so it fails only when its turn comes. It still
    // goes to the pool, which is why two tasks are available at the end.
    Engine::DestroyImmediate(screen->GetGameObject());
    Scheduler::AddPreAwakeTask(&staged, 1, c_2025);
    ExpectError("[Scheduler] A load task failed");
    Step(3);
    EXPECT_EQ(journal, "preawake 1 ");
    EXPECT_TRUE(Scheduler::InUseTasks(c_2025).empty());
    EXPECT_EQ(Scheduler::AvailableTasks(c_2025).size(), 2u);
}

class RoutineHostTest : public Testing::EngineFixture {
protected:
    RoutineHostTest() {
        host = Engine::GameObject::Create("BehaviourManager")->AddComponent<BehaviourManager>();
        host->InitQv();
    }

    Engine::Ref<BehaviourManager> host;
};

TEST_F(RoutineHostTest, WaitsOnceThenCallsBackNeverWithinTheCall) {
    EXPECT_EQ(BehaviourManager::Instance(c_2025), host);
    EXPECT_FALSE(BehaviourManager::Instance(Engine::Edition::ZR2024));
    int calls = 0;
    // Even a wait of zero seconds ends in the next frame, so a caller can finish its own work
    // before the callback runs.
    host->WaitFor([&calls] { ++calls; }, Engine::Seconds(0.0f));
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);

    const int start = Engine::Time::FrameCount();
    int reachedAt = -1;
    host->WaitFor([&reachedAt] { reachedAt = Engine::Time::FrameCount(); }, WaitForFrames(3));
    Step(5);
    EXPECT_EQ(reachedAt, start + 3);

    bool early = false;
    // A negative frame count has been reached already: the callback has run by the time WaitFor
    // returns, unlike the zero wait in seconds above.
    host->WaitFor([&early] { early = true; }, WaitForFrames(-2));
    EXPECT_TRUE(early);
}

TEST_F(RoutineHostTest, WaitUntilChoosesBetweenCallbackAndTimeout) {
    std::string journal;
    host->WaitUntil([&journal] { journal += "done "; }, true, 0, {});
    // The limit is in milliseconds. Nothing happens by 0.45 seconds, and by 0.55 the timeout
    // callback has run in place of the first one.
    host->WaitUntil([&journal] { journal += "never "; }, false, 500, [&journal] { journal += "timeout "; });
    Step();
    EXPECT_EQ(journal, "done ");
    Wait(0.45);
    EXPECT_EQ(journal, "done ");
    Wait(0.1);
    EXPECT_EQ(journal, "done timeout ");
}

TEST_F(RoutineHostTest, RoutinesEndWithTheirHostAndNeverCallBack) {
    bool called = false;
    host->WaitFor([&called] { called = true; }, Engine::Seconds(1.0f));
    Engine::Destroy(host->GetGameObject());
    // Waits past the full second, so a callback that had survived its host would have run by now.
    Wait(1.5);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace Quorvel
