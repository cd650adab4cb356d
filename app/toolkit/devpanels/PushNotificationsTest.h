#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/object/QBBehaviour.h"
#include "online/push/PushMessage.h"

namespace Engine {
class Button;
struct ReceivedNotification;
}  // namespace Engine

namespace QBGame::UI {

/// A developer panel: lists the push messages received so far and the local notifications, and sends a test
/// notification that fires 5 s later.
class PushNotificationsTest : public ZADidaz::QBBehaviour {
public:
    static constexpr const char* c_ChannelId = "game_channel0";

    /// The push messages received so far, empty entries included. The push facade sets it.
    using MessagesSource = std::function<std::vector<std::optional<Services::PushMessage>>()>;
    static void SetReceivedMessagesSource(MessagesSource source);

    static void Describe(Engine::TypeBuilder<PushNotificationsTest>& type);

    void AddNotificationLine(const std::string& text);
    void OnSendLocalNotificationButtonClicked();
    void OnAndroidNotificationReceived(const Engine::ReceivedNotification& received);

protected:
    void Awake() override;

private:
    void InitFirebaseNotifications();
    void InitLocalNotifications();

    Engine::Ref<Engine::GameObject> m_LineTemplate;
    Engine::Ref<Engine::Transform> m_NotificationParent;
    Engine::Ref<Engine::Button> m_SendLocalNotificationButton;
};

}  // namespace QBGame::UI
