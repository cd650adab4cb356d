#include "standins/push/PushService.h"

#include <fmt/format.h>

#include "engine/core/crypto/Crypto.h"
#include "engine/core/text/Strings.h"

namespace StandIns {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PushService::Phone, Device, Topics, Pending)

namespace {

const Registered<PushService> c_PushService;

nlohmann::json ReadBody(const WebCall& call) {
    return nlohmann::json::parse(call.Body, nullptr, false);
}

std::string TextField(const nlohmann::json& body, const char* name) {
    if (!body.is_object()) {
        return {};
    }
    const auto found = body.find(name);
    return found != body.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

PushService::PushService(World& world) : m_World(world), m_Phones(world.LoadState("push").get<decltype(m_Phones)>()) {
    world.Route("GET", "/push/status", [](const WebCall&) { return WebReply::Json(R"({"status":"available"})"); });
    world.Route("POST", "/push/register", [this](const WebCall& call) { return Register(call); });
    world.Route("POST", "/push/subscribe", [this](const WebCall& call) { return ChangeTopic(call, true); });
    world.Route("POST", "/push/unsubscribe", [this](const WebCall& call) { return ChangeTopic(call, false); });
    world.Route("POST", "/push/messages", [this](const WebCall& call) { return Messages(call); });
    world.GetCommands().Add("push send", "TOPIC TITLE [BODY] [LINK]",
                            "Sends a notification to every phone on the topic (\"all\": every phone)",
                            [this](const Arguments& arguments) { return Send(arguments); });
    world.GetCommands().Add("push topics", "", "Lists each phone's topics",
                            [this](const Arguments&) { return ListTopics(); });
    world.Publish("push.url", "https://" + world.WebHost() + "/push");
}

void PushService::Save() const {
    m_World.SaveState("push", m_Phones);
}

WebReply PushService::Register(const WebCall& call) {
    const std::string device = TextField(ReadBody(call), "device");
    if (device.empty()) {
        return {400};
    }
    // A device that registers again keeps its token and its topics.
    for (const auto& [token, phone] : m_Phones) {
        if (phone.Device == device) {
            return WebReply::Json(nlohmann::json{{"token", token}}.dump());
        }
    }
    const std::string token = Engine::Strings::ToHex(Engine::Crypto::RandomBytes(16));
    m_Phones[token].Device = device;
    Save();
    m_World.GetJournal().Record("push.register", {{"deviceId", device}});
    m_World.GetTerminal().Say("push", "A phone registered for messages");
    return WebReply::Json(nlohmann::json{{"token", token}}.dump());
}

PushService::Phone* PushService::FindPhone(const nlohmann::json& body) {
    const auto found = m_Phones.find(TextField(body, "token"));
    return found == m_Phones.end() ? nullptr : &found->second;
}

WebReply PushService::ChangeTopic(const WebCall& call, bool subscribe) {
    const nlohmann::json body = ReadBody(call);
    Phone* phone = FindPhone(body);
    const std::string topic = TextField(body, "topic");
    if (!phone) {
        return {401};
    }
    if (topic.empty()) {
        return {400};
    }
    if (subscribe) {
        phone->Topics.insert(topic);
    } else {
        phone->Topics.erase(topic);
    }
    Save();
    m_World.GetJournal().Record(subscribe ? "push.subscribe" : "push.unsubscribe",
                                {{"deviceId", phone->Device}, {"topic", topic}});
    return WebReply::Json("{}");
}

WebReply PushService::Messages(const WebCall& call) {
    Phone* phone = FindPhone(ReadBody(call));
    if (!phone) {
        return {401};
    }
    const nlohmann::json pending = phone->Pending;
    if (!phone->Pending.empty()) {
        phone->Pending.clear();
        Save();
    }
    return WebReply::Json(pending.is_null() ? "[]" : pending.dump());
}

std::string PushService::Send(const Arguments& arguments) {
    const std::string topic = arguments.Text(0);
    nlohmann::json message{{"notification", {{"title", arguments.Text(1)}, {"body", arguments.Text(2, "")}}},
                           {"from", "/topics/" + topic},
                           {"data", nlohmann::json::array({nlohmann::json::array({"topic", topic})})}};
    if (arguments.Count() > 3) {
        message["link"] = arguments.Text(3);
    }
    int reached = 0;
    for (auto& [token, phone] : m_Phones) {
        if (topic == "all" || phone.Topics.contains(topic)) {
            phone.Pending.push_back(message);
            ++reached;
        }
    }
    Save();
    m_World.GetJournal().Record("push.send", {{"topic", topic}, {"phones", std::to_string(reached)}});
    return fmt::format("Sent to {} phone(s)", reached);
}

std::string PushService::ListTopics() const {
    std::string text;
    for (const auto& [token, phone] : m_Phones) {
        text += phone.Device + ":";
        for (const std::string& topic : phone.Topics) {
            text += " " + topic;
        }
        text += "\n";
    }
    return text.empty() ? "No phone has registered" : text;
}

}  // namespace StandIns
