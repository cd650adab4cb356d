#include "online/push/PushMessageReader.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace QBGame::Services {
namespace {

/// The text under `key`, or empty when there is none or it is no text. Messages come from outside: a member of
/// another kind must not end the thread that reads them.
std::string TextOf(const nlohmann::json& object, const char* key) {
    const auto member = object.find(key);
    if (member == object.end() || !member->is_string()) {
        return std::string();
    }
    return member->get<std::string>();
}

/// None for an entry that is not a message of the service's form.
std::optional<PushMessage> ReadMessage(const nlohmann::json& entry) {
    if (!entry.is_object()) {
        return std::nullopt;
    }
    PushMessage message;
    if (const auto notification = entry.find("notification");
        notification != entry.end() && notification->is_object()) {
        message.Notification =
            PushMessage::NotificationPart{TextOf(*notification, "title"), TextOf(*notification, "body")};
    }
    message.From = TextOf(entry, "from");
    if (const auto link = entry.find("link"); link != entry.end() && link->is_string()) {
        message.Link = link->get<std::string>();
    }
    if (const auto data = entry.find("data"); data != entry.end() && data->is_array()) {
        for (const auto& pair : *data) {
            if (pair.is_array() && pair.size() == 2 && pair[0].is_string() && pair[1].is_string()) {
                message.Data.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
            }
        }
    }
    return message;
}

}  // namespace

std::vector<PushMessage> ReadPushMessages(std::string_view answer) {
    const nlohmann::json body = nlohmann::json::parse(answer, nullptr, false);
    std::vector<PushMessage> messages;
    if (body.is_discarded() || !body.is_array()) {
        return messages;
    }
    for (const auto& entry : body) {
        if (std::optional<PushMessage> message = ReadMessage(entry)) {
            messages.push_back(std::move(*message));
        }
    }
    return messages;
}

}  // namespace QBGame::Services
