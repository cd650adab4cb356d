/*
 * Checks when CoroutineManager runs or drops its delayed calls: across a scene change, while time
 * stands still, and after a stop or a quit. Each callback from Mark adds a name to m_Fired when it
 * runs, so the vector shows both which calls completed and in what order.
 */
#include <gmock/gmock.h>

#include "engine/core/time/Time.h"
#include "engine/scene/FrameLoop.h"
#include "framework/routines/CoroutineManager.h"
#include "tests/support/base/BaseFixture.h"

namespace ZADidaz {
namespace {

using testing::ElementsAre;

constexpr auto c_Persistent = CoroutineManager::ECoroutinePersistanceMode::Persistent;

class CoroutineManagerTest : public Testing::BaseFixture {
protected:
    // A scene opened in Single mode destroys the ordinary objects. The manager must outlive that,
    // or its persistent calls would go too.
    CoroutineManagerTest() { Engine::DontDestroyOnLoad(CoroutineManager::Instance()); }

    CoroutineManager::Done Mark(const std::string& name) {
        return [this, name] { m_Fired.push_back(name); };
    }

    // Eight frames of 0.25 s, twice the delay of 1 s used in the tests, so what has not fired by
    // then is not merely late.
    static void RunTwoSeconds() {
        for (int frame = 0; frame < 8; ++frame) {
            Engine::FrameLoop::Step(0.25);
        }
    }

    static Engine::Routine WaitAFrame() { co_await Engine::NextFrame(); }

    std::vector<std::string> m_Fired;
};

TEST_F(CoroutineManagerTest, ASceneChangeSparesPersistentCallsAndThoseWhoseOwnerSurvives) {
    const auto survivor = Engine::GameObject::Create("Survivor")->AddComponent<QBBehaviour>();
    const auto local = Engine::GameObject::Create("Local")->AddComponent<QBBehaviour>();
    Engine::DontDestroyOnLoad(survivor);
    CoroutineManager::Delay(1.0f, Mark("ownerless"));
    CoroutineManager::Delay(1.0f, Mark("persistent"), nullptr, c_Persistent);
    CoroutineManager::Delay(1.0f, Mark("survivor"), survivor);
    // Persistence does not help here, because the owner is destroyed with its scene.
    CoroutineManager::Delay(1.0f, Mark("orphan"), local, c_Persistent);
    Engine::Scenes::Open("Next", {}, Engine::LoadSceneMode::Single);
    RunTwoSeconds();
    EXPECT_THAT(m_Fired, ElementsAre("persistent", "survivor"));
    // The dropped calls must leave the count as well, not just stay silent.
    EXPECT_EQ(CoroutineManager::RunningCount(), 0);
}

TEST_F(CoroutineManagerTest, WhileTimeStandsStillOnlyScaledDelaysWait) {
    Engine::Time::SetScale(0.0f);
    CoroutineManager::Delay(1.0f, Mark("scaled"));
    CoroutineManager::DelayRealtime(1.0f, Mark("real"));
    CoroutineManager::DelayOneFrame(Mark("frame"));
    // A delay of 0 runs its callback inside this call, before any frame.
    CoroutineManager::Delay(0.0f, Mark("now"));
    EXPECT_THAT(m_Fired, ElementsAre("now"));
    RunTwoSeconds();
    // The one-frame call comes in the first step and the real second is over after the fourth. The
    // scaled delay makes no progress at a scale of 0.
    EXPECT_THAT(m_Fired, ElementsAre("now", "frame", "real"));
}

TEST_F(CoroutineManagerTest, AStoppedRoutineNeverCompletes) {
    const Engine::RoutineHandle handle = CoroutineManager::StartCoroutine(WaitAFrame(), Mark("stopped"));
    CoroutineManager::StartCoroutine(WaitAFrame(), Mark("quit"), nullptr, c_Persistent);
    CoroutineManager::StopCoroutine(handle);
    // Stopping the same handle again has no effect; the routine still counted is the persistent
    // one.
    CoroutineManager::StopCoroutine(handle);
    EXPECT_EQ(CoroutineManager::RunningCount(), 1);
    // Quitting ends persistent routines too, without calling their callbacks.
    Engine::FrameLoop::SendQuit();
    RunTwoSeconds();
    EXPECT_TRUE(m_Fired.empty());
}

}  // namespace
}  // namespace ZADidaz
