/*
 * Queues notifications and raises them one by one as events of the edition. The send calls build a
 * record and add it to the queue; the first one is raised at once and starts a wait, after which
 * the next is raised or the queue goes idle. A running flag spans delivery and wait, so there is
 * one chain at a time.
 */
#include "app/banner/NotificationsManager.h"

#include "app/sheets/TimeRSD.h"
#include "engine/core/object/ProcessState.h"
#include "framework/log/QBLog.h"

namespace QBGame {
namespace {

const Engine::Registered<NotificationsManager> c_NotificationsManagerType;

// Held in process state and not in the manager, so banners can subscribe without creating an
// instance.
struct NotificationEvents {
    NotificationsManager::OnCommonNotificationDlg Common;
    NotificationsManager::OnSongNotificationDlg Song;
};

NotificationEvents& Events(Engine::Edition edition) {
    return Engine::ProcessState<Engine::PerEdition<NotificationEvents>>()[edition];
}

}  // namespace

void NotificationsManager::Describe(Engine::TypeBuilder<NotificationsManager>& type) {
    type.Field("m_DelayBetweenTwoNotificationSendings", &NotificationsManager::m_DelayBetweenTwoNotificationSendings);
}

NotificationsManager::OnCommonNotificationDlg& NotificationsManager::OnCommonNotification(Engine::Edition edition) {
    return Events(edition).Common;
}

NotificationsManager::OnSongNotificationDlg& NotificationsManager::OnSongNotification(Engine::Edition edition) {
    return Events(edition).Song;
}

void NotificationsManager::SendCommonNotification(const std::string& title, const std::string& text, EAppState appState,
                                                  Engine::Ref<Engine::Sprite> sprite) {
    auto notification = std::make_shared<CommonNotification>();
    notification->Title = title;
    notification->Text = text;
    notification->AppState = appState;
    notification->Sprite = std::move(sprite);
    Instance()->AddNotificationToQueue(std::move(notification));
}

void NotificationsManager::SendSongNotification(const std::string& title, const std::string& text, int songId,
                                                float timeStamp, Engine::Ref<Engine::Sprite> sprite) {
    auto notification = std::make_shared<SongNotification>();
    notification->Title = title;
    notification->Text = text;
    notification->SongId = songId;
    notification->TimeStamp = timeStamp;
    notification->Sprite = std::move(sprite);
    Instance()->AddNotificationToQueue(std::move(notification));
}

void NotificationsManager::Awake() {
    QBBehaviourPersistantSingleton::Awake();
    if (!IsAlive()) {
        return;
    }
    if (const std::shared_ptr<TimeRSD> time = TimeRSD::Instance()) {
        // The pause is counted from the end of the display: shown for 4 seconds with a pause of 2,
        // deliveries are 6 seconds apart. Without the sheet the field keeps its value.
        m_DelayBetweenTwoNotificationSendings = time->DelayBetweenTwoNotifications + time->NotificationDisplayTime;
    }
}

void NotificationsManager::AddNotificationToQueue(std::shared_ptr<const Notification> notification) {
    if (!notification) {
        return;
    }
    m_Notifications.push_back(std::move(notification));
    if (!m_IsQueueRunning) {
        // Set before delivering, so a notification sent by a listener during the event is queued
        // and doesn't start a second chain.
        m_IsQueueRunning = true;
        InvokeNotification();
    }
}

// Needs a non-empty queue, as it takes the front unchecked; both callers make sure of that.
void NotificationsManager::InvokeNotification() {
    const std::shared_ptr<const Notification> notification = m_Notifications.front();
    m_Notifications.pop_front();
    const Engine::Edition edition = GetEdition();
    const auto* song = dynamic_cast<const SongNotification*>(notification.get());
    const auto* common = dynamic_cast<const CommonNotification*>(notification.get());
    // The Type field and the real class must agree. A mismatch is logged and dropped, and the wait
    // still follows, so the rest of the queue goes on.
    if (notification->Type == ENotif::Song && song != nullptr) {
        Events(edition).Song.Raise(song->Title, song->Text, song->SongId, song->TimeStamp, song->Sprite);
    } else if (notification->Type == ENotif::Common && common != nullptr) {
        Events(edition).Common.Raise(common->Title, common->Text, common->AppState, common->Sprite);
    } else {
        ZADidaz::QBLog::LogRed("A notification was sent with an invalid Type - NotificationTitle: " +
                               notification->Title);
    }
    // The wait is the manager's own routine: it outlives a scene change, so the queue never stays stuck.
    StartRoutine(DeliverNextLater());
}

// The flag stays set through the wait even when nothing is queued: with a 6 second delay, a
// notification sent 1 second after the last one is delivered 5 seconds later.
Engine::Routine NotificationsManager::DeliverNextLater() {
    co_await Engine::Seconds(m_DelayBetweenTwoNotificationSendings);
    if (m_Notifications.empty()) {
        m_IsQueueRunning = false;
        co_return;
    }
    InvokeNotification();
}

}  // namespace QBGame
