#include "standins/backend/Backend.h"

#include <fmt/format.h>

#include <random>

#include "standins/backend/Replies.h"
#include "standins/backend/Seed.h"
#include "standins/backend/Titles.h"
#include "standins/console/Console.h"

namespace StandIns {
namespace {

const Registered<Backend> c_Backend;

std::string NewTicket() {
    std::random_device source;
    return fmt::format("{:016x}{:016x}", (static_cast<std::uint64_t>(source()) << 32U) | source(),
                       (static_cast<std::uint64_t>(source()) << 32U) | source());
}

}  // namespace

Backend::Backend(World& world) : m_World(world), m_State(world.LoadState("backend")) {
    const auto now = std::chrono::system_clock::now();
    for (const Title& title : Titles()) {
        if (!m_State["titles"].contains(title.Id)) {
            m_State["titles"][title.Id] = Seed::Title(title.Edition, now);
        }
    }
    if (!m_State.contains("signingSecret")) {
        m_State["signingSecret"] = NewTicket();
    }
    Save();
    world.Route("POST", "/backend/([A-Za-z0-9]+)/Client/([A-Za-z]+)",
                [this](const WebCall& call) { return Client(call); });
    world.Route("POST", "/backend/([A-Za-z0-9]+)/CloudScript/ExecuteFunction",
                [this](const WebCall& call) { return Cloud(call); });
    world.Publish("online.backend_url", fmt::format("https://{}/backend/{{titleId}}", world.WebHost()));
    AddCommands();
}

void Backend::Start() {
    m_World.Get<Console>().LinkDevice = [this](const DeviceLinkRequest& request) { return LinkDevice(request); };
}

void Backend::Save() {
    m_World.SaveState("backend", m_State);
}

std::optional<std::string> Backend::FindPlayerBy(const std::string& title, const std::string& list,
                                                 const std::string& id) const {
    for (const auto& [player, account] : Players(title).items()) {
        for (const nlohmann::json& entry : account.value(list, nlohmann::json::array())) {
            if (entry.value("id", "") == id) {
                return player;
            }
        }
    }
    return std::nullopt;
}

std::string Backend::TitleOfEdition(const std::string& edition) const {
    for (const Title& title : Titles()) {
        if (title.Edition == edition) {
            return title.Id;
        }
    }
    throw CommandError("The edition is 2024 or 2025");
}

WebReply Backend::Client(const WebCall& call) {
    const std::string& title = call.Captures.at(0);
    const std::string& operation = call.Captures.at(1);
    if (!m_State["titles"].contains(title)) {
        return Replies::Error(400, "InvalidTitleId", 1004, "Invalid title id");
    }
    nlohmann::json request = nlohmann::json::parse(call.Body, nullptr, false);
    if (!request.is_object()) {
        return Replies::InvalidParams("The request is no JSON object");
    }
    if (operation.starts_with("LoginWith")) {
        return Login(title, operation, request);
    }
    nlohmann::json& sessions = m_State["sessions"];
    const std::string ticket = call.Header("x-authorization");
    if (ticket.empty() || !sessions.contains(ticket) || sessions[ticket].value("title", "") != title) {
        m_World.GetJournal().Record("backend.refused", {{"operation", operation}});
        return Replies::Error(401, "NotAuthenticated", 1074, "This API method does not allow anonymous callers.");
    }
    const Caller caller{title, sessions[ticket].value("player", ""), &sessions[ticket]};
    if (!Players(title).contains(caller.Player)) {
        return Replies::Error(401, "NotAuthenticated", 1074, "The session's player is gone.");
    }
    m_World.GetJournal().Record("backend.call", {{"operation", operation}, {"title", title}, {"body", call.Body}});
    WebReply reply = SessionCall(caller, operation, request);
    Save();
    return reply;
}

WebReply Backend::Cloud(const WebCall& call) {
    const std::string& title = call.Captures.at(0);
    if (!m_State["titles"].contains(title)) {
        return Replies::Error(400, "InvalidTitleId", 1004, "Invalid title id");
    }
    const std::string ticket = call.Header("x-authorization");
    nlohmann::json& sessions = m_State["sessions"];
    if (ticket.empty() || !sessions.contains(ticket) || sessions[ticket].value("title", "") != title) {
        m_World.GetJournal().Record("backend.refused", {{"operation", "ExecuteFunction"}});
        return Replies::Error(401, "NotAuthenticated", 1074, "This API method does not allow anonymous callers.");
    }
    const nlohmann::json request = nlohmann::json::parse(call.Body, nullptr, false);
    if (!request.is_object() || !request.contains("FunctionName") || !request["FunctionName"].is_string()) {
        return Replies::InvalidParams("FunctionName is missing");
    }
    const Caller caller{title, sessions[ticket].value("player", ""), &sessions[ticket]};
    const std::string name = request["FunctionName"];
    const nlohmann::json parameter = request.value("FunctionParameter", nlohmann::json::object());
    m_World.GetJournal().Record("backend.function",
                                {{"name", name},
                                 {"title", title},
                                 {"parameter", parameter.dump()},
                                 {"events", request.value("GeneratePlayStreamEvent", false) ? "true" : "false"}});
    WebReply reply = Function(caller, name, parameter);
    Save();
    return reply;
}

WebReply Backend::Login(const std::string& title, const std::string& operation, const nlohmann::json& request) {
    if (request.value("TitleId", "") != title) {
        return Replies::Error(400, "InvalidTitleId", 1004, "The request's title id is not the address's");
    }
    std::string list;
    std::string id;
    if (operation == "LoginWithAndroidDeviceID") {
        list = "androidDevices";
        id = request.value("AndroidDeviceId", "");
    } else if (operation == "LoginWithCustomID") {
        list = "customIds";
        id = request.value("CustomId", "");
    } else {
        return Replies::Error(400, "NotImplemented", 1000, "This platform's login is not offered here");
    }
    if (id.empty()) {
        return Replies::InvalidParams("The identity is missing");
    }
    std::optional<std::string> player = FindPlayerBy(title, list, id);
    bool created = false;
    if (!player && request.value("CreateAccount", false)) {
        player = fmt::format("{}N3W{:013X}", title.substr(2, 2), std::random_device()());
        Players(title)[*player] = {{"name", ""},
                                   {"created", Seed::IsoTime(std::chrono::system_clock::now())},
                                   {"customIds", nlohmann::json::array()},
                                   {"androidDevices", nlohmann::json::array()},
                                   {"iosDevices", nlohmann::json::array()},
                                   {"genericIds", nlohmann::json::array()},
                                   {"data", nlohmann::json::object()},
                                   {"dataVersion", 0},
                                   {"statistics", nlohmann::json::object()}};
        Players(title)[*player][list].push_back({{"id", id}, {"model", request.value("AndroidDevice", "")}});
        created = true;
    }
    m_World.GetJournal().Record(
        "backend.login",
        {{"operation", operation}, {"title", title}, {"deviceId", id}, {"found", player ? "true" : "false"}});
    if (!player) {
        return Replies::Error(400, "AccountNotFound", 1001, "User not found");
    }
    const std::string ticket = NewTicket();
    m_State["sessions"][ticket] = {{"title", title}, {"player", *player}, {"via", list}, {"id", id}};
    nlohmann::json& account = Players(title)[*player];
    const std::string lastLogin = account.value("lastLogin", account.value("created", ""));
    account["lastLogin"] = Seed::IsoTime(std::chrono::system_clock::now());
    nlohmann::json result{
        {"PlayFabId", *player},
        {"SessionTicket", ticket},
        {"NewlyCreated", created},
        {"LastLoginTime", lastLogin},
        {"EntityToken",
         {{"EntityToken", NewTicket()},
          {"TokenExpiration", Seed::IsoTime(std::chrono::system_clock::now() + std::chrono::hours(24))},
          {"Entity", {{"Id", *player}, {"Type", "title_player_account"}}}}}};
    if (request.contains("InfoRequestParameters")) {
        result["InfoResultPayload"] = Payload(title, *player, request["InfoRequestParameters"]);
    }
    Save();
    return Replies::Ok(result);
}

}  // namespace StandIns

namespace StandIns {

std::optional<std::string> Backend::PlayerOfTicket(const std::string& ticket) const {
    const auto sessions = m_State.find("sessions");
    if (ticket.empty() || sessions == m_State.end() || !sessions->is_object() || !sessions->contains(ticket)) {
        return std::nullopt;
    }
    return sessions->at(ticket).value("player", "");
}

void Backend::SetStagePort(int port) {
    m_State["stagePort"] = port;
    Save();
}

}  // namespace StandIns
