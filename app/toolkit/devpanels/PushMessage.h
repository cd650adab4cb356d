#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace QBGame::UI {

/// What the notifications test panel shows of a received push message.
struct PushMessage {
    struct NotificationPart {
        std::string Title;
        std::string Body;
    };

    std::optional<NotificationPart> Notification;
    std::string From;
    std::optional<std::string> Link;
    std::vector<std::pair<std::string, std::string>> Data;
};

}  // namespace QBGame::UI
