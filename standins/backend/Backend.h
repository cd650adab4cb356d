#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "standins/frame/World.h"

namespace StandIns {

struct DeviceLinkRequest;
class WireWriter;

/// The game backend of both titles: logins by device and custom id, the session ticket that every other call must
/// carry, user data, statistics, leaderboards, account links and the game's cloud functions, whose answers come
/// Brotli-compressed as the real ones do. A device can log in only once the console has linked it to its account.
/// State lives in "backend.json".
class Backend : public Service {
public:
    explicit Backend(World& world);

    void Start() override;

    /// What signs the private content addresses that "GetSignedURL" hands out; see SignedAddress::Verify.
    std::string SigningSecret() const { return m_State.value("signingSecret", ""); }
    /// The player whose session the ticket opened, when it is a live ticket of one of the titles.
    std::optional<std::string> PlayerOfTicket(const std::string& ticket) const;
    /// Where "RequestMultiplayer" sends the phone.
    void SetStagePort(int port);

private:
    struct Caller {
        std::string Title;
        std::string Player;
        nlohmann::json* Session = nullptr;
    };

    WebReply Client(const WebCall& call);
    WebReply Cloud(const WebCall& call);

    WebReply Login(const std::string& title, const std::string& operation, const nlohmann::json& request);
    WebReply SessionCall(const Caller& caller, const std::string& operation, const nlohmann::json& request);
    WebReply Function(const Caller& caller, const std::string& name, const nlohmann::json& parameter);

    WebReply GetUserData(const Caller& caller, const nlohmann::json& request);
    WebReply UpdateUserData(const Caller& caller, const nlohmann::json& request);
    WebReply GetLeaderboard(const Caller& caller, const nlohmann::json& request, bool aroundPlayer);
    WebReply Link(const Caller& caller, const std::string& list, const std::string& idKey, const std::string& model,
                  const nlohmann::json& request);
    WebReply Unlink(const Caller& caller, const std::string& list, const std::string& idKey,
                    const nlohmann::json& request);

    nlohmann::json AccountInfo(const std::string& title, const std::string& player) const;
    nlohmann::json Payload(const std::string& title, const std::string& player, const nlohmann::json& parameters) const;
    nlohmann::json StatisticsOf(const std::string& title, const std::string& player) const;
    nlohmann::json Entry(const std::string& title, const std::string& player, int position,
                         const std::string& statistic, std::optional<int> version) const;

    WireWriter LinkDevice(const DeviceLinkRequest& request);
    void AddCommands();

    nlohmann::json& Players(const std::string& title) { return m_State["titles"][title]["players"]; }
    const nlohmann::json& Players(const std::string& title) const { return m_State["titles"][title]["players"]; }
    std::optional<std::string> FindPlayerBy(const std::string& title, const std::string& list,
                                            const std::string& id) const;
    std::string TitleOfEdition(const std::string& edition) const;
    void Save();

    World& m_World;
    nlohmann::json m_State;
};

}  // namespace StandIns
