/*
 * Sends notifications through the manager's static functions and records what its two events
 * deliver, to check order, spacing and separation by edition. The fixture subscribes to the active
 * edition's events and sets an interval of 2 seconds; the waits stop just before or just after its
 * multiples.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/banner/NotificationsManager.h"
#include "engine/scene/Scenes.h"
#include "tests/support/engine/EngineFixture.h"

namespace QBGame {
namespace {

class NotificationsManagerTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        // No design sheets are loaded here: the manager keeps its own spacing, which the test then sets.
        AllowErrors("RSD file not found");
        m_Manager = NotificationsManager::Instance();
        m_Manager->SetDelayBetweenTwoNotificationSendings(2.0f);
        NotificationsManager::OnCommonNotification().Subscribe(
            &m_Listener, [this](std::string title, std::string, EAppState state, Engine::Ref<Engine::Sprite>) {
                // Both kinds go into one list, so that their common order shows: "a>7" is a common
                // notification with its state's number, "b#12" a song notification with its song
                // id.
                m_Shown.push_back(title + ">" + std::to_string(static_cast<int>(state)));
            });
        NotificationsManager::OnSongNotification().Subscribe(
            &m_Listener, [this](std::string title, std::string, int songId, float, Engine::Ref<Engine::Sprite>) {
                m_Shown.push_back(title + "#" + std::to_string(songId));
            });
    }

    Engine::Owner m_Listener;
    Engine::Ref<NotificationsManager> m_Manager;
    std::vector<std::string> m_Shown;
};

TEST_F(NotificationsManagerTest, DeliversTheFirstAtOnceAndTheOthersOneIntervalApartInSendingOrder) {
    NotificationsManager::SendCommonNotification("a", "", EAppState::Home, {});
    NotificationsManager::SendSongNotification("b", "", 12, 3.5f, {});
    NotificationsManager::SendCommonNotification("c", "", EAppState::Count, {});
    EXPECT_EQ(m_Shown, (std::vector<std::string>{"a>7"}));

    // The waits add up to 1.9 and then 2.1 seconds, one on each side of the interval. The third
    // notification is due at 4.0 and is looked for at 4.1.
    Wait(1.9);
    EXPECT_EQ(m_Shown.size(), 1u);
    Wait(0.2);
    EXPECT_EQ(m_Shown, (std::vector<std::string>{"a>7", "b#12"}));
    Wait(2.0);
    EXPECT_EQ(m_Shown.back(), "c>41");
    // The queue goes on for one more interval after its last delivery, so that a notification sent
    // in that time is still spaced. It has stopped by 6.2 seconds, and "d" is then delivered at
    // once.
    EXPECT_TRUE(m_Manager->IsQueueRunning());

    Wait(2.1);
    EXPECT_FALSE(m_Manager->IsQueueRunning());
    NotificationsManager::SendCommonNotification("d", "", EAppState::Home, {});
    EXPECT_EQ(m_Shown.back(), "d>7");
}

TEST_F(NotificationsManagerTest, DropsANotificationOfAnotherKindWithItsTitleAndStillSpacesTheNext) {
    ExpectError("A notification was sent with an invalid Type - NotificationTitle: odd");
    auto odd = std::make_shared<Notification>();
    odd->Type = ENotif::Count;
    odd->Title = "odd";
    m_Manager->AddNotificationToQueue(odd);
    NotificationsManager::SendCommonNotification("next", "", EAppState::Home, {});
    // The dropped notification uses up its turn: "next" does not take its place at once but comes
    // after the full interval.
    EXPECT_TRUE(m_Shown.empty());
    Wait(2.1);
    EXPECT_EQ(m_Shown, (std::vector<std::string>{"next>7"}));
}

TEST_F(NotificationsManagerTest, GoesOnWithTheQueueAfterASceneChange) {
    NotificationsManager::SendCommonNotification("a", "", EAppState::Home, {});
    NotificationsManager::SendCommonNotification("b", "", EAppState::Home, {});
    // "b" is still waiting when a single-mode load replaces the scene, so the queue's timing must
    // not hang on anything that goes away with the old scene.
    Engine::Scenes::Open("Elsewhere", {}, Engine::LoadSceneMode::Single);
    Wait(2.1);
    EXPECT_EQ(m_Shown, (std::vector<std::string>{"a>7", "b>7"}));
    Wait(2.1);
    EXPECT_FALSE(m_Manager->IsQueueRunning());
}

TEST_F(NotificationsManagerTest, EachEditionHasItsOwnQueueAndListeners) {
    Engine::Ref<NotificationsManager> other = NotificationsManager::Instance(Engine::Edition::ZR2024);
    ASSERT_NE(other.Get(), m_Manager.Get());
    {
        Engine::EditionScope scope(Engine::Edition::ZR2024);
        NotificationsManager::SendCommonNotification("old", "", EAppState::Home, {});
    }
    // The sending inside the scope went to the other edition's queue. The fixture's listeners
    // belong to the edition that was active in SetUp, so they hear nothing and their manager stays
    // idle.
    EXPECT_TRUE(m_Shown.empty());
    EXPECT_TRUE(other->IsQueueRunning());
    EXPECT_FALSE(m_Manager->IsQueueRunning());
}

}  // namespace
}  // namespace QBGame
