#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object/Event.h"
#include "engine/core/time/DateTime.h"

namespace Engine {

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    std::string Group;
    NotificationImportance Importance = NotificationImportance::Default;
    LockScreenVisibility Visibility = LockScreenVisibility::Public;
    bool CanShowBadge = false;
    bool EnableLights = false;
    bool EnableVibration = false;
    bool CanBypassDnd = false;
    std::vector<int64_t> VibrationPattern;
};

struct LocalNotification {
    std::string Title;
    std::string Text;
    DateTime FireTime;  // local
    bool ShouldAutoCancel = false;
    std::string IntentData;
};

struct ReceivedNotification {
    int Id = 0;
    std::string Channel;
    LocalNotification Notification;
};

/// Notifications that the program sends to its own user. They fire while it runs, and show on the desktop when there
/// is a window. Main thread only.
namespace LocalNotifications {

using Presenter = std::function<void(const ReceivedNotification&)>;

/// Replaces a channel of the same identifier.
void RegisterChannel(NotificationChannel channel);
std::optional<NotificationChannel> FindChannel(const std::string& id);

/// Answers its identifier; -1, with an error in the log, when the channel is not registered.
int Send(LocalNotification notification, const std::string& channel);

/// Raised at the beginning of the first frame that is not before the fire time.
Event<const ReceivedNotification&>& OnReceived();

/// The notification whose tap opened the program, if one did.
const std::optional<ReceivedNotification>& LaunchNotification();
void SetLaunchNotification(ReceivedNotification notification);

/// Stands in for the desktop until the process state is reset.
void SetPresenter(Presenter presenter);

}  // namespace LocalNotifications

}  // namespace Engine
