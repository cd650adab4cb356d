/*
 * Serves a JSON list of backend environments over the web, one for each app version set for an
 * edition, and lets commands change what it lists. The answers are built from m_State, which is
 * loaded at construction, filled up with defaults and saved after each change. The commands write
 * through Edition, and Document reads the state afresh for each request, so a change shows in the
 * next reply without a restart.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "standins/backend/Titles.h"
#include "standins/frame/World.h"

namespace StandIns {
namespace {

/// The configuration host of each edition: "/zr2025/config/{platform}.json" lists the backend environments and the
/// app versions that they serve. State lives in "config.json".
class ConfigHost : public Service {
public:
    explicit ConfigHost(World& world) : m_World(world), m_State(world.LoadState("config")) {
        for (const Title& title : Titles()) {
            // Only a missing edition gets the defaults, so that what the commands stored in an
            // earlier run survives.
            if (!m_State.contains(title.Edition)) {
                m_State[title.Edition] = {{"versions", {"0.9", "1.0"}}, {"events", false}};
            }
        }
        world.SaveState("config", m_State);
        world.Route("GET", "/zr(2025|2024)/config/([A-Za-z0-9]+)\\.json",
                    [this](const WebCall& call) { return Document(call); });
        for (const Title& title : Titles()) {
            world.Publish("online.config_host_" + title.Edition,
                          fmt::format("https://{}/zr{}", world.WebHost(), title.Edition));
        }
        world.GetCommands().Add("config versions", "EDITION VERSION...", "Set the app versions that are served",
                                [this](const Arguments& arguments) {
                                    nlohmann::json versions = nlohmann::json::array();
                                    // The list is replaced, not extended: "config versions 2025
                                    // 1.1 1.2" leaves exactly those two. Without versions the list
                                    // is empty, and so is then the env array of the document.
                                    for (std::size_t index = 1; index < arguments.Count(); ++index) {
                                        versions.push_back(arguments.Text(index));
                                    }
                                    Edition(arguments.Text(0))["versions"] = versions;
                                    m_World.SaveState("config", m_State);
                                    return versions.dump();
                                });
        world.GetCommands().Add("config title", "EDITION ID", "Serve another title id than the backend's",
                                [this](const Arguments& arguments) {
                                    Edition(arguments.Text(0))["title"] = arguments.Text(1);
                                    m_World.SaveState("config", m_State);
                                    return arguments.Text(1);
                                });
        world.GetCommands().Add("config events", "EDITION on|off", "Whether cloud functions raise backend events",
                                [this](const Arguments& arguments) {
                                    // Any word but "on" switches the events off.
                                    Edition(arguments.Text(0))["events"] = arguments.Text(1) == "on";
                                    m_World.SaveState("config", m_State);
                                    return arguments.Text(1);
                                });
    }

private:
    nlohmann::json& Edition(const std::string& edition) {
        // Operator [] would silently add a null entry for a mistyped edition, and the next save
        // would keep it. The result is a reference into m_State, so callers change the state
        // itself and must save it afterwards.
        if (!m_State.contains(edition)) {
            throw CommandError("The edition is 2024 or 2025");
        }
        return m_State[edition];
    }

    WebReply Document(const WebCall& call) {
        // The route's pattern admits just the two editions, so the look-ups in m_State below find
        // an entry that the constructor made sure of.
        const std::string& edition = call.Captures.at(0);
        const std::string& platform = call.Captures.at(1);
        // Recorded ahead of the platform check, so that refused requests show in the journal too.
        m_World.GetJournal().Record("config.document", {{"edition", edition}, {"platform", platform}});
        if (platform != "Android" && platform != "IPhonePlayer") {
            return WebReply{404, "No configuration for " + platform};
        }
        std::string titleId;
        for (const Title& title : Titles()) {
            if (title.Edition == edition) {
                titleId = title.Id;
            }
        }
        // A title id set by command wins over the backend's own.
        titleId = m_State[edition].value("title", titleId);
        nlohmann::json environments = nlohmann::json::array();
        for (const nlohmann::json& version : m_State[edition]["versions"]) {
            environments.push_back(
                {{"titleId", titleId},
                 {"cdnPrivateAddress", fmt::format("https://{}/content/private/zr{}/", m_World.WebHost(), edition)},
                 {"cdnPublicAddress", fmt::format("https://{}/content/public/zr{}/", m_World.WebHost(), edition)},
                 {"version", version},
                 {"customFuncsGeneratePlaystreamEvents", m_State[edition].value("events", false)}});
        }
        return WebReply::Json(nlohmann::json{{"env", environments}}.dump());
    }

    World& m_World;
    nlohmann::json m_State;
};

const Registered<ConfigHost> c_ConfigHost;

}  // namespace
}  // namespace StandIns
