/*
 * Checks when a director counts as playing and when a wait for its timeline ends. The fixture
 * gives a new director a timeline of 0.5 s, and the wait test also sets up a BehaviourManager
 * before it starts its routines.
 */
#include "game/timeline/ExtensionMethods.h"

#include <gtest/gtest.h>

#include "engine/animation/timelines/TimelineAsset.h"
#include "engine/scene/GameObject.h"
#include "game/screens/routines/BehaviourManager.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::Timeline {
namespace {

class TimelineExtensionsTest : public Testing::EngineFixture {
protected:
    TimelineExtensionsTest() {
        director = Engine::GameObject::Create("Show")->AddComponent<Engine::PlayableDirector>();
        asset = Engine::Create<Engine::TimelineAsset>();
        asset->duration = 0.5;
        director->SetTimeline(asset.Get());
    }

    Engine::Ref<Engine::PlayableDirector> director;
    Engine::Ref<Engine::TimelineAsset> asset;
};

TEST_F(TimelineExtensionsTest, PlayingMeansEnabledRunningAndBeforeTheEnd) {
    EXPECT_FALSE(ExtensionMethods::IsPlaying(director));
    director->Play();
    EXPECT_TRUE(ExtensionMethods::IsPlaying(director));
    director->Pause();
    EXPECT_FALSE(ExtensionMethods::IsPlaying(director));
    director->Play();
    // Play comes first, so that the disabled component and not the earlier pause makes the answer
    // false.
    director->SetEnabled(false);
    EXPECT_FALSE(ExtensionMethods::IsPlaying(director));
    director->SetEnabled(true);
    director->Play();
    // The time equals the duration, so the end itself already counts as finished.
    director->SetTime(0.5);
    EXPECT_FALSE(ExtensionMethods::IsPlaying(director));
    // A reference to a destroyed director gives false rather than an error.
    Engine::Destroy(director->GetGameObject());
    EXPECT_FALSE(ExtensionMethods::IsPlaying(director));
}

TEST_F(TimelineExtensionsTest, TheWaitEndsWithTheTimelineOnTheRoutineHost) {
    const auto host = Engine::GameObject::Create("Host")->AddComponent<BehaviourManager>();
    host->InitQv();
    bool ended = false;
    // The lambda captures nothing and takes the flag as a parameter, so the suspended routine does
    // not depend on the closure. The flag must outlive the routine.
    const auto waitThenMark = [](Engine::RoutineHandle wait, bool& flag) -> Engine::Routine {
        co_await wait;
        flag = true;
    };
    Engine::Routines::Start(nullptr, waitThenMark(ExtensionMethods::WaitForTimelineFinish(director), ended));
    EXPECT_TRUE(ended) << "a director that is not playing ends the wait at once";

    ended = false;
    director->Play();
    Engine::Routines::Start(nullptr, waitThenMark(ExtensionMethods::WaitForTimelineFinish(director), ended));
    // 0.3 s lies inside the timeline of 0.5 s, and the further 0.4 s makes 0.7 s, past its end.
    Wait(0.3);
    EXPECT_FALSE(ended);
    Wait(0.4);
    EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace Quorvel::Timeline
