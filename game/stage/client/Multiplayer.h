#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "avatar/model/AvatarData.h"
#include "avatar/model/zr2024/AvatarData.h"
#include "engine/core/time/DateTime.h"
#include "game/onlinedisplays/FriendsList.h"
#include "game/stage/records/EloUpdatedData.h"
#include "game/stage/records/PlayersData.h"
#include "game/stage/records/StageState.h"
#include "game/terms/Term.h"
#include "link/entity/LiteNetClient.h"

namespace Quorvel {

enum class ConnexionHost { Local = 0, Docker = 1, Remote = 2 };

/// The client of the online stage: it connects to one stage server over the reliable-UDP channel clients, announces
/// the player, keeps the roster and the stage state that the server pushes and a clock in step with the server's,
/// writes Elo changes into the login's statistics, gathers the podium's looks, and watches that the stage never
/// stalls. Any loss of the server ends in one pop-up and the main menu. One class for both editions; the 2024 one
/// also exchanges 3D looks and has a single error text. Main thread only: the channel clients call back from their
/// per-frame poll.
///
/// The session ticket is the connection key. It is a secret: no line of this class, nor any line it forwards from
/// its channel clients, shows it.
class Multiplayer : public Engine::Behaviour, public Engine::INetLogger {
public:
    using LiteNetClient = Quorvel::LiteNetNetworking::LiteNetClient;
    using LiteNetEntityConfig = Quorvel::LiteNetNetworking::LiteNetEntityConfig;
    using PlayerData = MultiplayerShared::PlayerData;
    using PlayerDataPtr = MultiplayerShared::PlayersData::PlayerPtr;
    using PlayersData = MultiplayerShared::PlayersData;
    using StageState = MultiplayerShared::StageState;

    static void Describe(Engine::TypeBuilder<Multiplayer>& type);

    // Class-wide events, one set for each edition.
    static Engine::Event<>& OnConnectedMultiplayer(Engine::Edition edition);
    static Engine::Event<>& OnDisconnectedMultiplayer(Engine::Edition edition);
    static Engine::Event<>& OnReceivePlayerGameData(Engine::Edition edition);
    /// 2024 edition only.
    static Engine::Event<const std::shared_ptr<ZR2024::AvatarsData>&>& OnReceiveAvatars();
    static Engine::Event<const std::shared_ptr<StageState>&>& OnReceiveGameState(Engine::Edition edition);
    static Engine::Event<const Engine::DateTime&>& OnReceiveServerTime(Engine::Edition edition);
    static Engine::Event<const std::string&>& OnNextSongIdReceived(Engine::Edition edition);

    // Connection.
    /// With `names`, each channel takes the port of the name that fits its delivery method; without, port i.
    void ConnectToServer(const std::string& ticket, const std::string& address, const std::vector<int>& ports,
                         const std::vector<std::string>* names);
    void DisconnectFromServer();
    void ResetMultiplayer();
    void DisconnectWithError();
    void UnregisterCallbacks(LiteNetClient& client);

    // Sending.
    void SendScore(int score);
    void SendPlayerIdentity(bool force);
    void SendPlayerTendenciesData(bool /*force*/) {}
    void RequestServerTime();
    /// 2024 edition only.
    void Send3DAvatar(const std::shared_ptr<ZR2024::AvatarSavedData>& look);

    // Queries.
    bool Connected() const;
    bool StateValid() const;
    bool PlayerDataValid() const;
    bool Authenticated() const { return Connected() && StateValid() && PlayerDataValid(); }
    std::string PlayerPlayfabDisplayName() const;
    PlayerDataPtr GetPlayer(const std::string& playfabId) const;
    PlayerDataPtr MyPlayerData() const { return GetPlayer(PlayfabId); }
    int GetRank(const PlayerDataPtr& player) const;
    int GetRank(const std::string& playfabId) const { return GetRank(GetPlayer(playfabId)); }
    int MyRank() const { return GetRank(MyPlayerData()); }
    /// Sorts the roster by score. The same list object on every call.
    const std::vector<PlayerDataPtr>& GetFriendsInGame();
    Engine::DateTime ServerTime() const;

    const std::shared_ptr<StageState>& GetStageState() const { return m_StageState; }
    const std::shared_ptr<PlayersData>& PlayersGameData() const { return m_PlayersGameData; }
    /// Null while the podium's looks are gathered.
    const std::shared_ptr<AvatarsData>& GetAvatarsData() const { return m_AvatarsData; }
    const std::shared_ptr<ZR2024::AvatarsData>& GetAvatarsData2024() const { return m_AvatarsData2024; }
    const std::optional<std::string>& NextSongId() const { return nextSongId; }
    const std::shared_ptr<MultiplayerShared::PlayerIdentity>& CurrentPlayerIdentity() const {
        return currentPlayerIdentity;
    }
    bool HandlingDisconnect() const { return handlingDisconnect; }

    // Channel client callbacks.
    void LiteNetClient_OnReceive(const Engine::UdpPeerPtr& peer, Engine::DataReader& reader);
    void LiteNetClient_OnError(const std::optional<Engine::EndPoint>& endPoint, int code);
    void LiteNetClient_OnConnectedPeer(const Engine::UdpPeerPtr& peer,
                                       const Quorvel::LiteNetNetworking::ConnectionCode& code);
    void LiteNetClient_OnDisconnectedPeer(const Engine::UdpPeerPtr& peer, Engine::DisconnectInfo& info);
    void HandleDisconnect(Engine::DisconnectInfo& info);

    void WriteNet(Engine::NetLogLevel level, const std::string& text, const std::vector<std::string>& args) override;

    std::vector<int> localDockerPorts = {56100, 56101};
    std::vector<int> localServerPorts = {777, 778};
    std::string localServerIPs = "127.0.0.1";
    ConnexionHost connexionHost = ConnexionHost::Remote;
    std::vector<Engine::Ref<LiteNetClient>> liteNetClients;
    std::vector<Engine::Ref<LiteNetEntityConfig>> liteNetConfigs;
    float ftimeOutStageState = 15.0f;  // seconds of grace after a state's planned end
    Term ErrorDisconnected;
    Term ErrorUnknown;
    Term errorServer;  // the 2024 edition's one text
    ::Quorvel::FriendsList FriendsList;
    std::string PlayfabId;
    std::string ReliablePortName = "LiteNetReliable";
    std::string UnreliablePortName = "LiteNetUnreliable";

protected:
    /// A 2024 client is the one that leaving for the festival stage selection disconnects.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnReceiveIdentityRequest_handler();
    void OnReceivePlayersList_handler(Engine::DataReader& reader);
    void OnReceiveAvatar3DRequest_handler();
    void OnReceiveAvatar3DUpdate_handler(Engine::DataReader& reader);
    void OnReceiveEloUpdated_handler(Engine::DataReader& reader);
    /// The server's tendencies are not used by the phone.
    void OnReceiveTendenciesRequest_handler(Engine::DataReader& /*reader*/) {}
    void OnReceiveGameState_handler(Engine::DataReader& reader);
    void OnReceiveTimesync_handler(Engine::DataReader& reader);

    Engine::Routine SendPlayerIdentityLoop();
    Engine::Routine TimeOutState(std::shared_ptr<StageState> state);
    Engine::Routine RetrievePodiumAvatars();
    Engine::Routine Disconnection2024(Engine::DisconnectInfo info);
    void OpenDisconnectionPopup(const std::string& text, bool async);
    void BackToMainMenu(bool validate);
    void StopTimeout();
    bool Is2024() const { return GetEdition() == Engine::Edition::ZR2024; }
    /// Highest score first; equal scores keep their order.
    void SortPlayersByScore();
    /// The line with every trace of the ticket masked.
    std::string Masked(std::string line) const;

    Engine::RoutineHandle m_TimeoutRoutine;
    std::shared_ptr<StageState> m_StageState = std::make_shared<StageState>();
    std::shared_ptr<PlayersData> m_PlayersGameData = std::make_shared<PlayersData>(Engine::CreationEdition());
    std::shared_ptr<AvatarsData> m_AvatarsData = std::make_shared<AvatarsData>();
    std::shared_ptr<ZR2024::AvatarsData> m_AvatarsData2024 = std::make_shared<ZR2024::AvatarsData>();
    std::vector<PlayerDataPtr> friendsInGame;
    std::optional<std::string> nextSongId;
    Engine::DateTime ServerDateReference;
    double m_ServerTimeElapsedStart = 0.0;  // real seconds when the stopwatch was last restarted
    std::shared_ptr<MultiplayerShared::PlayerIdentity> currentPlayerIdentity;
    bool handlingDisconnect = false;  // `justDisconnected` in the 2024 edition
    std::string m_Ticket;
};

}  // namespace Quorvel
