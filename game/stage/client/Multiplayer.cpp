/*
 * Opens and closes the connection, sends the player's messages and answers queries about the
 * roster, the stage state and the server clock. ConnectToServer picks a port for each channel,
 * subscribes this object and connects; from then on every message leaves through the first channel
 * client. Score and 3D look go out only when Authenticated() holds, whereas the clock request and
 * the identity go out earlier, because the roster entry that completes authentication follows from
 * the identity. The handlers that receive messages replace or merge the same records that the
 * queries read, and DisconnectFromServer swaps those records for new ones before it stops the
 * clients.
 */
#include "game/stage/client/Multiplayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/globals/GameGlobals.h"
#include "app/globals/zr2024/GameGlobals.h"
#include "engine/core/device/Device.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/core/text/Culture.h"
#include "engine/core/text/Strings.h"
#include "engine/core/time/Time.h"
#include "game/screens/machine/MSSBehaviourKinds.h"
#include "game/stage/client/IStageClientHost.h"
#include "game/stage/host/StageClientHost.h"
#include "game/stage/records/NetDataWriter.h"
#include "link/entity/MaskedSecret.h"

namespace Quorvel {
namespace {

// Both names register the same C++ class; at run time GetEdition() tells the two editions apart.
const Engine::Registered<Multiplayer> c_MultiplayerType("Quorvel.Multiplayer");
const Engine::Registered<Multiplayer> c_Multiplayer2024Type("ZR2024.Quorvel.Multiplayer");

using MultiplayerShared::MultiplayerMessageType;

// One edition's events. They live outside the component, so a subscription belongs to the edition
// and not to a single Multiplayer object.
struct ClassEvents {
    Engine::Event<> connected;
    Engine::Event<> disconnected;
    Engine::Event<> playerGameData;
    Engine::Event<const std::shared_ptr<MultiplayerShared::StageState>&> gameState;
    Engine::Event<const Engine::DateTime&> serverTime;
    Engine::Event<const std::string&> nextSongId;
};

// The edition's numeric value is the index into `editions`, so it must be 0 or 1: another value
// would reach past the array. The avatars event has no second set because only the 2024 edition
// raises it.
struct AllClassEvents {
    ClassEvents editions[2];
    Engine::Event<const std::shared_ptr<ZR2024::AvatarsData>&> avatars;
};

ClassEvents& EventsOf(Engine::Edition edition) {
    return Engine::ProcessState<AllClassEvents>().editions[static_cast<int>(edition)];
}

// Sequenced belongs here because it drops late packets but never resends lost ones. Every other
// delivery method counts as reliable when ConnectToServer looks for a port name.
bool IsUnreliable(Engine::DeliveryMethod method) {
    return method == Engine::DeliveryMethod::Unreliable || method == Engine::DeliveryMethod::Sequenced;
}

}  // namespace

// Lists the configuration only. Run-time state such as the ticket, the roster and the stage state
// stays out, and a new configurable field needs its own line here.
void Multiplayer::Describe(Engine::TypeBuilder<Multiplayer>& type) {
    type.Field("localDockerPorts", &Multiplayer::localDockerPorts);
    type.Field("localServerPorts", &Multiplayer::localServerPorts);
    type.Field("localServerIPs", &Multiplayer::localServerIPs);
    type.Field("connexionHost", &Multiplayer::connexionHost);
    type.Field("liteNetClients", &Multiplayer::liteNetClients);
    type.Field("liteNetConfigs", &Multiplayer::liteNetConfigs);
    type.Field("ftimeOutStageState", &Multiplayer::ftimeOutStageState);
    type.Field("ErrorDisconnected", &Multiplayer::ErrorDisconnected);
    type.Field("ErrorUnknown", &Multiplayer::ErrorUnknown);
    type.Field("errorServer", &Multiplayer::errorServer);
    type.Field("ReliablePortName", &Multiplayer::ReliablePortName);
    type.Field("UnreliablePortName", &Multiplayer::UnreliablePortName);
}

Engine::Event<>& Multiplayer::OnConnectedMultiplayer(Engine::Edition edition) {
    return EventsOf(edition).connected;
}

Engine::Event<>& Multiplayer::OnDisconnectedMultiplayer(Engine::Edition edition) {
    return EventsOf(edition).disconnected;
}

Engine::Event<>& Multiplayer::OnReceivePlayerGameData(Engine::Edition edition) {
    return EventsOf(edition).playerGameData;
}

Engine::Event<const std::shared_ptr<ZR2024::AvatarsData>&>& Multiplayer::OnReceiveAvatars() {
    return Engine::ProcessState<AllClassEvents>().avatars;
}

Engine::Event<const std::shared_ptr<MultiplayerShared::StageState>&>& Multiplayer::OnReceiveGameState(
    Engine::Edition edition) {
    return EventsOf(edition).gameState;
}

Engine::Event<const Engine::DateTime&>& Multiplayer::OnReceiveServerTime(Engine::Edition edition) {
    return EventsOf(edition).serverTime;
}

Engine::Event<const std::string&>& Multiplayer::OnNextSongIdReceived(Engine::Edition edition) {
    return EventsOf(edition).nextSongId;
}

// Works in two passes: first it writes a port into each config, then it hands each config to the
// client at the same index and connects. With names {"LiteNetUnreliable", "LiteNetReliable"} and
// ports {9001, 9000}, a reliable channel matches the second name and takes 9000, whatever its own
// index is.
void Multiplayer::ConnectToServer(const std::string& ticket, const std::string& address, const std::vector<int>& ports,
                                  const std::vector<std::string>* names) {
    std::string host = address;
    const std::vector<int>* chosenPorts = &ports;
    // Docker and Local both ignore the given address and use localServerIPs; they differ only in
    // the port list. Remote keeps what the caller passed.
    if (connexionHost == ConnexionHost::Docker) {
        host = localServerIPs;
        chosenPorts = &localDockerPorts;
    } else if (connexionHost == ConnexionHost::Local) {
        host = localServerIPs;
        chosenPorts = &localServerPorts;
    }
    for (std::size_t index = 0; index < liteNetConfigs.size(); ++index) {
        LiteNetEntityConfig& config = *liteNetConfigs[index];
        if (!names) {
            // A channel beyond the end of the port list keeps the port already in its config.
            if (index < chosenPorts->size()) {
                config.Port = (*chosenPorts)[index];
            }
            continue;
        }
        const std::string& wanted = IsUnreliable(config.OutgoingDeliveryMethod) ? UnreliablePortName : ReliablePortName;
        // The shorter of the two lists bounds the search and the first matching name wins. When no
        // name matches, the config keeps its port.
        for (std::size_t name = 0; name < names->size() && name < ports.size(); ++name) {
            if (Engine::Strings::EqualsIgnoreCase((*names)[name], wanted)) {
                config.Port = ports[name];
                break;
            }
        }
    }
    // Stored before a client gets this object as its logger, so that Masked() already knows the
    // ticket when the first connection line is written.
    m_Ticket = ticket;
    // Clients and configs are paired by index; an entry without a partner in the other list is
    // skipped.
    for (std::size_t index = 0; index < liteNetClients.size() && index < liteNetConfigs.size(); ++index) {
        LiteNetClient& client = *liteNetClients[index];
        const LiteNetEntityConfig& config = *liteNetConfigs[index];
        client.ConfigureEntity(config);
        // Clears what an earlier connection subscribed. Without it, a second ConnectToServer would
        // have each callback run twice.
        UnregisterCallbacks(client);
        client.OnConnectedPeer.Subscribe(this, &Multiplayer::LiteNetClient_OnConnectedPeer);
        client.OnDisconnectedPeer.Subscribe(this, &Multiplayer::LiteNetClient_OnDisconnectedPeer);
        client.OnError.Subscribe(this, &Multiplayer::LiteNetClient_OnError);
        client.OnReceive.Subscribe(this, &Multiplayer::LiteNetClient_OnReceive);
        // Routes the client's own log lines through WriteNet, which masks the ticket that is
        // passed to Connect below.
        client.SetNetLogger(this);
        Engine::Log::Info(fmt::format("[Multiplayer].ConnectToServer try to connect to {}:{}", host, config.Port),
                          this);
        client.Connect(host, config.Port, ticket);
    }
}

// May be called at any time, also without a connection: null clients are skipped and StopTimeout
// does nothing without a running routine. It raises no event and opens no pop-up; HandleDisconnect
// and DisconnectWithError do that around it.
void Multiplayer::DisconnectFromServer() {
    ResetMultiplayer();
    StopTimeout();
    Engine::Log::Info("[Multiplayer].DisconnectFromServer", this);
    for (const Engine::Ref<LiteNetClient>& client : liteNetClients) {
        if (!client) {
            continue;
        }
        // Unsubscribing comes before Stop, so that whatever Stop reports cannot come back into
        // HandleDisconnect.
        UnregisterCallbacks(*client);
        client->Stop();
    }
}

// Puts new objects in place instead of emptying the old ones, so a caller still holding the old
// roster or state keeps it unchanged. Clearing the identity makes the next SendPlayerIdentity
// build a new one. The ticket, nextSongId and the clock reference are kept.
void Multiplayer::ResetMultiplayer() {
    m_StageState = std::make_shared<StageState>();
    m_PlayersGameData = std::make_shared<PlayersData>(GetEdition());
    m_AvatarsData = std::make_shared<AvatarsData>();
    m_AvatarsData2024 = std::make_shared<ZR2024::AvatarsData>();
    currentPlayerIdentity = nullptr;
}

// Mirrors the four subscriptions in ConnectToServer. A callback added there must be removed here
// too, or it doubles on reconnecting and outlives a disconnection.
void Multiplayer::UnregisterCallbacks(LiteNetClient& client) {
    client.OnConnectedPeer.UnsubscribeAll(this);
    client.OnDisconnectedPeer.UnsubscribeAll(this);
    client.OnError.UnsubscribeAll(this);
    client.OnReceive.UnsubscribeAll(this);
}

// A score reported before authentication is dropped, not queued.
void Multiplayer::SendScore(int score) {
    if (!Authenticated()) {
        return;
    }
    if (Is2024()) {
        Engine::Log::Info(fmt::format("[Multiplayer].SendScore {}", score), this);
    }
    Engine::DataWriter writer;
    writer.WriteInt32(score);
    // Authenticated() includes Connected(), which has already checked that the first client
    // exists, so neither at(0) nor the dereference can fail here.
    LiteNetClient& client = *liteNetClients.at(0);
    if (!client.Send(static_cast<std::uint8_t>(MultiplayerMessageType::ScoreUpdated), writer.Bytes())) {
        Engine::Log::Error(fmt::format("[Multiplayer].SendScore failed {}", client.Name()), this);
    }
}

// Builds the identity once and sends the cached one on later calls, unless `force` asks for a new
// one. It does not check the connection itself: the caller must make sure there is a first client,
// as SendPlayerIdentityLoop does through Connected().
void Multiplayer::SendPlayerIdentity(bool force) {
    if (force || !currentPlayerIdentity) {
        auto identity = std::make_shared<MultiplayerShared::PlayerIdentity>(GetEdition());
        // Never a login identity: the stage shows and logs this name to everyone.
        identity->displayName = "";
        identity->platform = static_cast<std::uint8_t>(Engine::Device::Profile().Platform);
        identity->bot = false;
        identity->Kind = MultiplayerShared::UpdatePlayersListKind::Identity;
        if (Is2024()) {
            identity->sku = static_cast<std::uint8_t>(::ZR2024::QBGame::GameGlobals::Get().CurrentSku);
            identity->systemLanguage = static_cast<std::uint8_t>(Engine::Device::Profile().Language);
            // Without a registered host the preview and its length keep their defaults, and the
            // identity is still sent.
            if (const std::shared_ptr<IStageClientHost> host = IStageClientHost::Instance()) {
                identity->avatarPreview = host->OwnPreview2024();
                // The length must agree with the preview: 0 when there is none, otherwise its size
                // in bytes.
                identity->avatarPreviewLength =
                    identity->avatarPreview ? static_cast<std::int32_t>(identity->avatarPreview->size()) : 0;
            }
        } else {
            identity->sku = static_cast<std::uint8_t>(QBGame::GameGlobals::CurrentSku());
        }
        currentPlayerIdentity = identity;
    }
    LiteNetClient& client = *liteNetClients.at(0);
    MultiplayerShared::NetDataWriter writer;
    currentPlayerIdentity->Serialize(writer);
    if (!client.Send(static_cast<std::uint8_t>(MultiplayerMessageType::IdentityReceived), writer.Data())) {
        Engine::Log::Error("[Multiplayer].OnIdentityRequest Send PlayerIdentity Failed " + client.Name(), this);
        return;
    }
    Engine::Log::Info(fmt::format("[Multiplayer].OnIdentityRequest PlayerIdentity sent - platform: {}",
                                  currentPlayerIdentity->platform),
                      this);
}

// Needs only a connection, not authentication, because LiteNetClient_OnConnectedPeer asks for the
// time before the player is in the roster.
void Multiplayer::RequestServerTime() {
    if (!Connected()) {
        return;
    }
    // Restarted before sending, because OnReceiveTimesync_handler takes the time since this moment
    // as the round trip.
    m_ServerTimeElapsedStart = Engine::Time::RealPrecise();
    LiteNetClient& client = *liteNetClients.at(0);
    if (!client.Send(static_cast<std::uint8_t>(MultiplayerMessageType::TimeSync))) {
        Engine::Log::Error(fmt::format("[Multiplayer].RequestServerTime failed {}", client.Name()), this);
    }
}

// Like a score, a look offered before authentication is dropped. A null look does not stop the
// message; the record then carries no avatar data.
void Multiplayer::Send3DAvatar(const std::shared_ptr<ZR2024::AvatarSavedData>& look) {
    if (!Authenticated()) {
        return;
    }
    Engine::Log::Info("[Multiplayer].Send3DAvatar", this);
    ZR2024::AvatarData record;
    record.avatarData = look;
    LiteNetClient& client = *liteNetClients.at(0);
    if (!client.Send(static_cast<std::uint8_t>(MultiplayerMessageType::Avatar3DRequest), &record)) {
        Engine::Log::Error(fmt::format("[Multiplayer].Send3DAvatar failed {}", client.Name()), this);
    }
}

// Only the first channel decides. The others may be down while this still returns true.
bool Multiplayer::Connected() const {
    return !liteNetClients.empty() && liteNetClients[0] && liteNetClients[0]->IsConnected();
}

// None means that no usable state has arrived. An Ingame state counts only with its current song,
// so nothing is sent for a round whose song is unknown.
bool Multiplayer::StateValid() const {
    if (m_StageState->State == MultiplayerShared::StageStateEnum::None) {
        return false;
    }
    return m_StageState->State != MultiplayerShared::StageStateEnum::Ingame || m_StageState->currentSongId;
}

// True once the roster holds our own entry with a display name. An empty name is enough, which
// matters because SendPlayerIdentity sends exactly that.
bool Multiplayer::PlayerDataValid() const {
    const PlayerDataPtr player = MyPlayerData();
    return player && player->Identity && player->Identity->displayName.has_value();
}

std::string Multiplayer::PlayerPlayfabDisplayName() const {
    const PlayerDataPtr player = MyPlayerData();
    if (!player || !player->Identity || !player->Identity->displayName) {
        return "Identity null - PlayfabId: " + PlayfabId;
    }
    return *player->Identity->displayName;
}

// Linear search that returns the first match, or null. It dereferences each entry, so the roster
// must not hold null players.
Multiplayer::PlayerDataPtr Multiplayer::GetPlayer(const std::string& playfabId) const {
    const std::vector<PlayerDataPtr>& players = m_PlayersGameData->PlayerData;
    const auto found = std::find_if(players.begin(), players.end(),
                                    [&playfabId](const PlayerDataPtr& player) { return player->Id == playfabId; });
    return found == players.end() ? nullptr : *found;
}

// The rank is the 1-based position in the roster, so it follows the score only while the list is
// sorted: the entry at index 1 has rank 2. Players are compared by pointer, so an object kept from
// a replaced roster gives -1, as does null.
int Multiplayer::GetRank(const PlayerDataPtr& player) const {
    if (!player) {
        return -1;
    }
    const std::vector<PlayerDataPtr>& players = m_PlayersGameData->PlayerData;
    const auto found = std::find(players.begin(), players.end(), player);
    return found == players.end() ? -1 : static_cast<int>(found - players.begin()) + 1;
}

// Sorts the shared roster itself, so the friends come out in rank order and ranks read afterwards
// match. The next call rewrites the returned list; copy it to keep it.
const std::vector<Multiplayer::PlayerDataPtr>& Multiplayer::GetFriendsInGame() {
    friendsInGame.clear();
    SortPlayersByScore();
    for (const PlayerDataPtr& player : m_PlayersGameData->PlayerData) {
        if (FriendsList.IsFriend(*player)) {
            friendsInGame.push_back(player);
        }
    }
    return friendsInGame;
}

void Multiplayer::SortPlayersByScore() {
    std::stable_sort(m_PlayersGameData->PlayerData.begin(), m_PlayersGameData->PlayerData.end(),
                     &PlayersData::SortOnScore);
}

// Adds the time since the stopwatch was last restarted to the stored reference, cut to whole
// milliseconds: 2.3456 s adds 2345 ms.
Engine::DateTime Multiplayer::ServerTime() const {
    const double elapsed = (Engine::Time::RealPrecise() - m_ServerTimeElapsedStart) * 1000.0;
    return ServerDateReference.AddMilliseconds(static_cast<double>(static_cast<std::int64_t>(elapsed)));
}

void Multiplayer::WriteNet(Engine::NetLogLevel level, const std::string& text, const std::vector<std::string>& args) {
    const std::vector<Engine::FormatArgument> arguments(args.begin(), args.end());
    // Text without arguments skips the formatter, so braces in it are printed as they are.
    const std::string formatted = args.empty() ? text : Engine::Culture::Invariant().FormatList(text, arguments);
    // Masked after formatting, because the ticket may come in through an argument as well as
    // through the text.
    const std::string line = Masked(fmt::format("{} {}", Engine::ToString(level), formatted));
    switch (level) {
        case Engine::NetLogLevel::Trace:
        case Engine::NetLogLevel::Info:
            Engine::Log::Info(line, this);
            break;
        case Engine::NetLogLevel::Error:
            Engine::Log::Error(line, this);
            break;
        case Engine::NetLogLevel::Warning:
            Engine::Log::Warning(line, this);
            break;
    }
}

std::string Multiplayer::Masked(std::string line) const {
    // An empty search string is found at every position, so without this return the loop below
    // would insert masks without end.
    if (m_Ticket.empty()) {
        return line;
    }
    for (std::size_t at = line.find(m_Ticket); at != std::string::npos; at = line.find(m_Ticket, at)) {
        line.replace(at, m_Ticket.size(), LiteNetNetworking::c_MaskedSecret);
    }
    return line;
}

void Multiplayer::Awake() {
    StageClientHost::InstallIfMissing(GetEdition());
    if (Is2024()) {
        // The handle reads null once this client is gone, so a stale hook disconnects nothing.
        const Engine::Ref<Multiplayer> self(this);
        ZR2024::MSSBToScene::SetDisconnectFromServer([self] {
            if (self) {
                self->DisconnectFromServer();
            }
        });
    }
}

// Removes only the callbacks and the timeout routine. The clients are separate objects and are not
// stopped here, nor is a disconnection reported.
void Multiplayer::OnDestroy() {
    StopTimeout();
    for (const Engine::Ref<LiteNetClient>& client : liteNetClients) {
        if (client) {
            UnregisterCallbacks(*client);
        }
    }
}

}  // namespace Quorvel
