#pragma once

#include <deque>
#include <memory>
#include <string>

#include "app/banner/Notification.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Routine.h"
#include "framework/managers/QBBehaviourPersistantSingleton.h"

namespace QBGame {

/// Delivers in-app notifications one at a time to the banners that listen, spaced by the banner's display time
/// plus a pause, in the order they were sent. A notification delivered while no banner listens is lost. One
/// instance in each edition, made on first use; it outlives the scenes. Main thread only.
class NotificationsManager : public ZADidaz::QBBehaviourPersistantSingleton<NotificationsManager> {
public:
    static constexpr bool c_PerEdition = true;

    using OnCommonNotificationDlg = Engine::Event<std::string, std::string, EAppState, Engine::Ref<Engine::Sprite>>;
    using OnSongNotificationDlg = Engine::Event<std::string, std::string, int, float, Engine::Ref<Engine::Sprite>>;

    static void Describe(Engine::TypeBuilder<NotificationsManager>& type);

    /// The edition's events; the banners subscribe to them.
    static OnCommonNotificationDlg& OnCommonNotification(Engine::Edition edition = Engine::CreationEdition());
    static OnSongNotificationDlg& OnSongNotification(Engine::Edition edition = Engine::CreationEdition());

    static void SendCommonNotification(const std::string& title, const std::string& text, EAppState appState,
                                       Engine::Ref<Engine::Sprite> sprite);
    static void SendSongNotification(const std::string& title, const std::string& text, int songId, float timeStamp,
                                     Engine::Ref<Engine::Sprite> sprite);

    /// Delivers at once when nothing is being delivered, else queues behind the others.
    void AddNotificationToQueue(std::shared_ptr<const Notification> notification);

    bool IsQueueRunning() const { return m_IsQueueRunning; }
    size_t QueuedCount() const { return m_Notifications.size(); }
    float DelayBetweenTwoNotificationSendings() const { return m_DelayBetweenTwoNotificationSendings; }
    /// Seconds of game time between two deliveries; at start-up the time sheet's display time and pause.
    void SetDelayBetweenTwoNotificationSendings(float seconds) { m_DelayBetweenTwoNotificationSendings = seconds; }

protected:
    void Awake() override;

private:
    void InvokeNotification();
    Engine::Routine DeliverNextLater();

    std::deque<std::shared_ptr<const Notification>> m_Notifications;
    bool m_IsQueueRunning = false;
    float m_DelayBetweenTwoNotificationSendings = 10.0f;
};

}  // namespace QBGame
