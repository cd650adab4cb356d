#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace QBGame::Services {

/// A push message as the service delivers it; the notifications test panel lists them.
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

}  // namespace QBGame::Services
