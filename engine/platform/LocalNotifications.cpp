/*
 * Holds scheduled notifications in the process state and delivers them from a hook at the
 * beginning of a frame, so none arrives while no frames run. Send queues a notification only for a
 * channel registered before it. When its time has come, it leaves the queue, goes to the presenter
 * unless its channel's importance is None, and is then raised to the listeners of OnReceived.
 */
#include "engine/platform/LocalNotifications.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <system_error>

#include "engine/core/log/Log.h"
#include "engine/core/object/Frame.h"
#include "engine/core/object/ProcessState.h"
#include "engine/platform/Host.h"
#include "engine/platform/Process.h"

namespace Engine::LocalNotifications {

namespace {

void ShowOnDesktop(const ReceivedNotification& received) {
    const LocalNotification& notification = received.Notification;
    try {
        if (Host::CurrentWindow()) {
            // The "--" ends the options, so a title that begins with a dash is still read as text.
            Process::Start({"notify-send", {"--", notification.Title, notification.Text}, true});
        }
    } catch (const std::system_error&) {
        Log::Info(fmt::format("Notification: {}: {}", notification.Title, notification.Text));
    }
}

struct NotificationCentre {
    std::map<std::string, NotificationChannel> Channels;
    std::vector<ReceivedNotification> Scheduled;
    int LastId = 0;
    Event<const ReceivedNotification&> Received;
    std::optional<ReceivedNotification> Launch;
    Presenter Show = &ShowOnDesktop;
};

void FireDueNotifications() {
    NotificationCentre& centre = ProcessState<NotificationCentre>();
    if (centre.Scheduled.empty()) {
        return;
    }
    const DateTime now = DateTime::Now();
    const auto waits = [now](const ReceivedNotification& entry) { return now < entry.Notification.FireTime; };
    // Moves the due entries to the back, each group staying in the order sent. With fire times 5,
    // 1, 9 at time 5, the 9 waits, and 5 then 1 are delivered.
    const auto firstDue = std::stable_partition(centre.Scheduled.begin(), centre.Scheduled.end(), waits);
    // The due entries are copied out and erased before anything is called, since a listener may
    // call Send and change the list.
    const std::vector due(firstDue, centre.Scheduled.end());
    centre.Scheduled.erase(firstDue, centre.Scheduled.end());
    for (const ReceivedNotification& notification : due) {
        if (centre.Show && centre.Channels[notification.Channel].Importance != NotificationImportance::None) {
            centre.Show(notification);
        }
        Log::Guarded([&] { centre.Received.Raise(notification); });
    }
}

const FrameHook c_NotificationHook(FramePhase::Begin, &FireDueNotifications);

}  // namespace

void RegisterChannel(NotificationChannel channel) {
    // The id is read before the channel is moved from. Registering an id again replaces its
    // channel.
    NotificationChannel& place = ProcessState<NotificationCentre>().Channels[channel.Id];
    place = std::move(channel);
}

std::optional<NotificationChannel> FindChannel(const std::string& id) {
    const auto& channels = ProcessState<NotificationCentre>().Channels;
    const auto found = channels.find(id);
    return found == channels.end() ? std::nullopt : std::optional(found->second);
}

int Send(LocalNotification notification, const std::string& channel) {
    NotificationCentre& centre = ProcessState<NotificationCentre>();
    if (!centre.Channels.contains(channel)) {
        Log::Error(fmt::format("The notification channel '{}' is not registered", channel));
        return -1;
    }
    // Ids count up from 1, so -1 can stand for failure. A fire time already past is due at the
    // next check.
    centre.Scheduled.push_back({++centre.LastId, channel, std::move(notification)});
    return centre.LastId;
}

Event<const ReceivedNotification&>& OnReceived() {
    return ProcessState<NotificationCentre>().Received;
}

const std::optional<ReceivedNotification>& LaunchNotification() {
    return ProcessState<NotificationCentre>().Launch;
}

void SetLaunchNotification(ReceivedNotification notification) {
    ProcessState<NotificationCentre>().Launch = std::move(notification);
}

void SetPresenter(Presenter presenter) {
    // With an empty presenter nothing is shown, but the listeners are still told.
    ProcessState<NotificationCentre>().Show = std::move(presenter);
}

}  // namespace Engine::LocalNotifications
