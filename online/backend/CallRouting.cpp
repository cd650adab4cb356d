#include "online/backend/CallRouting.h"

#include <array>
#include <string_view>

namespace Quorvel::PlayfabOnline::CallRouting {
namespace {

/// Members that prove who the sender is. None of them may reach a log line.
constexpr std::array<std::string_view, 13> c_Credentials = {
    "CustomId",
    "AndroidDeviceId",
    "DeviceId",
    "IosDeviceId",
    "AuthCode",
    "XboxToken",
    "IdentityToken",
    "SessionTicket",
    "ClientSessionTicket",
    "EntityToken",
    "AccessToken",
    "ServerAuthCode",
    "AuthenticationContext",
};

bool IsCredential(std::string_view key) {
    for (const std::string_view credential : c_Credentials) {
        if (key == credential) {
            return true;
        }
    }
    return false;
}

Engine::Node WithoutCredentials(const Engine::Node& node) {
    if (node.IsMap()) {
        Engine::Node kept = Engine::Node::Map();
        for (const auto& [key, value] : node.Members()) {
            if (!IsCredential(key)) {
                kept.Set(key, WithoutCredentials(value));
            }
        }
        return kept;
    }
    if (node.IsList()) {
        Engine::Node kept = Engine::Node::List();
        for (const Engine::Node& item : node.Items()) {
            kept.Add(WithoutCredentials(item));
        }
        return kept;
    }
    return node;
}

}  // namespace

std::string RequestText(const Engine::Node& written) {
    return Engine::Json::Write(WithoutCredentials(written));
}

}  // namespace Quorvel::PlayfabOnline::CallRouting
