/*
 * Feeds pings to the manager through its static UpdatePing and checks the averages and quality
 * changes that its events report, and that a second manager does not replace the first.
 */
#include <gmock/gmock.h>

#include "engine/scene/GameObject.h"
#include "link/screens/zr2025/PingManager.h"
#include "tests/link/screens/ScreenFixture.h"

namespace Testing {
namespace {

using QBGame::PingManager;
using Quality = PingManager::ENetworkQuality;

class PingManagerTest : public ScreenFixture {
protected:
    // Returns the manager that is the instance after one frame, which need not be the component
    // added here.
    Engine::Ref<PingManager> Make() {
        const auto object = Engine::GameObject::Create("PingManager");
        object->AddComponent<PingManager>();
        Step();
        return PingManager::Instance();
    }
};

TEST_F(PingManagerTest, AveragesTheLastPingsAndReportsEachChangeOfQualityOnce) {
    // The sheet averages 4 pings against a threshold of 150 ms.
    const auto manager = Make();
    ASSERT_TRUE(manager);
    std::vector<int> averages;
    std::vector<Quality> qualities;
    const Engine::Owner watcher;
    PingManager::OnPingUpdate().Subscribe(&watcher, [&](int ping) { averages.push_back(ping); });
    PingManager::OnNetworkQualityChanged().Subscribe(&watcher, [&](Quality quality) { qualities.push_back(quality); });
    for (const int ping : {100, 101, 300, 300, 300, 0, 0}) {
        PingManager::UpdatePing(ping);
    }
    // The third average is 501 / 3 = 167, above 150, hence Latency; from the fifth on, the oldest
    // ping drops out. The last is (300 + 300 + 0 + 0) / 4 = 150, and the threshold itself counts
    // as Correct.
    EXPECT_THAT(averages, testing::ElementsAre(100, 100, 167, 200, 250, 225, 150));
    EXPECT_THAT(qualities, testing::ElementsAre(Quality::Latency, Quality::Correct));
    EXPECT_EQ(PingManager::Ping(), 150);
}

TEST_F(PingManagerTest, ASecondOneGoesAwayAndNoneAnswersZero) {
    EXPECT_EQ(PingManager::Ping(), 0);
    // No manager exists yet, so the call has to cope without one.
    PingManager::UpdatePing(500);
    const auto first = Make();
    const auto second = Engine::GameObject::Create("Second")->AddComponent<PingManager>();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(PingManager::Instance(), first);
}

}  // namespace
}  // namespace Testing
