/*
 * Writes push messages and local notifications as text lines into a developer panel. On Awake it
 * reads the stored push messages through a process-wide source function, then registers the
 * notification channel and subscribes to incoming local notifications. The button sends a test
 * notification through that same channel, and what arrives comes back through the received
 * handler. All output goes through AddNotificationLine, which clones a template line.
 */
#include "app/toolkit/devpanels/PushNotificationsTest.h"

#include <fmt/format.h>

#include "engine/core/object/ProcessState.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/checks/Validity.h"

namespace QBGame::UI {
namespace {

const Engine::Registered<PushNotificationsTest> c_PushNotificationsTestType;

constexpr double c_FireDelaySeconds = 5.0;

struct PushTestStatics {
    PushNotificationsTest::MessagesSource messages;
};

}  // namespace

// The source is read while a panel awakes, so it has to be set before that. A new source replaces
// the old one and does not change lines already shown.
void PushNotificationsTest::SetReceivedMessagesSource(MessagesSource source) {
    Engine::ProcessState<PushTestStatics>().messages = std::move(source);
}

void PushNotificationsTest::Describe(Engine::TypeBuilder<PushNotificationsTest>& type) {
    type.Field("m_LineTemplate", &PushNotificationsTest::m_LineTemplate);
    type.Field("m_NotificationParent", &PushNotificationsTest::m_NotificationParent);
    type.Field("m_SendLocalNotificationButton", &PushNotificationsTest::m_SendLocalNotificationButton);
}

void PushNotificationsTest::Awake() {
    QBBehaviour::Awake();
    if (m_SendLocalNotificationButton) {
        m_SendLocalNotificationButton->OnClick.Subscribe(this,
                                                         &PushNotificationsTest::OnSendLocalNotificationButtonClicked);
    }
    // Push messages are listed first, so they stand above the launch notification that the next
    // call may add.
    InitFirebaseNotifications();
    InitLocalNotifications();
}

void PushNotificationsTest::InitFirebaseNotifications() {
    const MessagesSource& source = Engine::ProcessState<PushTestStatics>().messages;
    // Without a source the list is an empty vector of the source's own return type, and the panel
    // shows no push lines. The list is read once, so messages that come later are not added to
    // this panel.
    const std::vector<std::optional<Services::PushMessage>> messages = source ? source() : decltype(source())();
    for (size_t i = 0; i < messages.size(); ++i) {
        if (!messages[i]) {
            continue;
        }
        const Services::PushMessage& message = *messages[i];
        // The number is the position in the source's list, counted from 1, and skipped empty
        // entries use up theirs: if entry 0 is empty and entry 1 is not, the first heading reads
        // 02.
        AddNotificationLine(fmt::format("--- FIREBASE NOTIFICATION {:02} ---", i + 1));
        // The title and body, the sender and the link are each optional and get a line only when
        // present; a message with none of them and no data leaves just its heading.
        if (message.Notification) {
            AddNotificationLine(message.Notification->Title + " : " + message.Notification->Body);
        }
        if (!message.From.empty()) {
            AddNotificationLine("From : " + message.From);
        }
        if (message.Link) {
            AddNotificationLine(fmt::format("Link : {}", *message.Link));
        }
        for (const auto& [key, value] : message.Data) {
            AddNotificationLine(key + " : " + value);
        }
    }
}

void PushNotificationsTest::InitLocalNotifications() {
    Engine::NotificationChannel channel;
    // The same id is passed to Send, so the channel is registered here, before a button press can
    // use it.
    channel.Id = c_ChannelId;
    channel.Name = "Default Channel";
    channel.Description = "Generic notifications";
    channel.Importance = Engine::NotificationImportance::Default;
    channel.Visibility = Engine::LockScreenVisibility::Public;
    Engine::LocalNotifications::RegisterChannel(channel);
    // Owned by this panel, so that a notification after its end does not reach it.
    Engine::LocalNotifications::OnReceived().Subscribe(this, &PushNotificationsTest::OnAndroidNotificationReceived);
    // A notification that launched the app goes through the same handler as one received while the
    // panel is open, so both look alike in the list.
    if (const auto& launch = Engine::LocalNotifications::LaunchNotification()) {
        OnAndroidNotificationReceived(*launch);
    }
}

void PushNotificationsTest::OnSendLocalNotificationButtonClicked() {
    Engine::LocalNotification notification;
    notification.Title = "Notification title";
    notification.Text = "Notification text";
    // Counted from the press: a click at 12:00:00 fires at 12:00:05, which leaves time to put the
    // app in the background.
    notification.FireTime = Engine::DateTime::Now().AddSeconds(c_FireDelaySeconds);
    notification.ShouldAutoCancel = true;
    // Comes back in the received notification, where the handler prints it on the "Data received"
    // line.
    notification.IntentData = "Intent Data test";
    Engine::LocalNotifications::Send(notification, c_ChannelId);
}

void PushNotificationsTest::OnAndroidNotificationReceived(const Engine::ReceivedNotification& received) {
    AddNotificationLine(fmt::format("--- LOCAL NOTIFICATION {} ---", received.Id));
    AddNotificationLine(received.Notification.Title + " : " + received.Notification.Text + " : " + received.Channel);
    AddNotificationLine("Data received : " + received.Notification.IntentData);
}

// Clones the template under the parent and sets the clone's text. With either reference unset it
// does nothing, so the callers need no checks of their own.
void PushNotificationsTest::AddNotificationLine(const std::string& text) {
    if (!m_LineTemplate || !m_NotificationParent) {
        return;
    }
    const Engine::Ref<Engine::GameObject> line = Engine::Instantiate(m_LineTemplate.Get(), m_NotificationParent.Get());
    // The template may be kept inactive so that it does not show as a line itself; the clone is
    // then switched on here.
    line->SetActive(true);
    // Keeps the lines in the order they were added, the newest at the end.
    line->GetTransform()->SetAsLastSibling();
    const Engine::Ref<Engine::Text> label = line->GetComponentInChildren<Engine::Text>(true);
    // A clone without a text component stays in the list as a line whose text is not set.
    if (ZADidaz::EngineExtensions::IsValid(label, "PushNotificationsTest.text", true, this)) {
        label->SetText(text);
    }
}

}  // namespace QBGame::UI
