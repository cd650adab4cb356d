#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "standins/frame/World.h"

namespace StandIns {

/// The push messaging service. A phone registers its device for a token, subscribes and unsubscribes topics with it,
/// and fetches the messages sent to it; "push send" sends one to every phone on a topic. Tokens are checked on every
/// call and are never written to the journal or the terminal.
class PushService : public Service {
public:
    struct Phone {
        std::string Device;
        std::set<std::string> Topics;
        std::vector<nlohmann::json> Pending;
    };

    explicit PushService(World& world);

private:
    WebReply Register(const WebCall& call);
    WebReply ChangeTopic(const WebCall& call, bool subscribe);
    WebReply Messages(const WebCall& call);
    /// The phone whose token the body names; none for a body that is not such JSON or an unknown token.
    Phone* FindPhone(const nlohmann::json& body);
    std::string Send(const Arguments& arguments);
    std::string ListTopics() const;
    void Save() const;

    World& m_World;
    std::map<std::string, Phone> m_Phones;  // by token
};

}  // namespace StandIns
