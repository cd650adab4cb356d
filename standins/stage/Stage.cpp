#include "standins/stage/Stage.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/text/Bytes.h"
#include "standins/backend/Backend.h"
#include "standins/console/Wire.h"
#include "standins/frame/World.h"
#include "standins/stage/StageChannel.h"

namespace StandIns {
namespace {

const Registered<Stage> c_Stage;

constexpr int c_UsualReliablePort = 47780;
constexpr int c_UsualUnreliablePort = 47781;
constexpr auto c_IdleWait = std::chrono::milliseconds(5);

// Message types of the stage wire.
constexpr char c_Identity = 1;
constexpr char c_PlayersList = 2;
constexpr char c_TimeSync = 3;
constexpr char c_GameState = 4;
constexpr char c_Score = 5;
constexpr char c_Avatar3D = 8;
constexpr char c_EloUpdated = 10;

// The kinds of a players list.
constexpr int c_KindIdentity = 0;
constexpr int c_KindGameData = 1;
constexpr int c_KindBoth = 2;

constexpr std::int64_t c_TicksPerSecond = 10'000'000;
constexpr std::int64_t c_LobbySeconds = 3600;
constexpr std::int64_t c_UnixEpochTicks = 621'355'968'000'000'000;
constexpr std::uint64_t c_UtcKind = std::uint64_t{1} << 62;

std::int64_t UtcTicks(std::chrono::system_clock::time_point time) {
    const auto since = std::chrono::duration_cast<std::chrono::microseconds>(time.time_since_epoch()).count();
    return c_UnixEpochTicks + since * 10;
}

std::int64_t AsUtcDate(std::int64_t ticks) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | c_UtcKind);
}

const std::vector<std::string> c_StateNames = {"None", "Ingame", "Podium", "Rewards", "Waiting"};

}  // namespace

Stage::Stage(World& world)
    : m_World(world),
      m_Reliable(std::make_unique<StageChannel>(*this, "LiteNetReliable")),
      m_Unreliable(std::make_unique<StageChannel>(*this, "LiteNetUnreliable")) {
    OpenLobby();
    AddCommands();
}

Stage::~Stage() = default;

void Stage::Start() {
    for (StageChannel* channel : {m_Reliable.get(), m_Unreliable.get()}) {
        const int usual = channel == m_Reliable.get() ? c_UsualReliablePort : c_UsualUnreliablePort;
        m_World.OpenPort("stage " + channel->Name(), usual,
                         [channel](int port) { return channel->Host().Start(port) ? channel->Host().LocalPort() : 0; });
    }
    m_World.Get<Backend>().SetStagePort(m_Reliable->Host().LocalPort());
    m_Thread = std::thread([this] { Run(); });
}

void Stage::Stop() {
    m_Stopping = true;
    if (m_Thread.joinable()) {
        m_Thread.join();
    }
    m_Reliable->Host().Stop();
    m_Unreliable->Host().Stop();
}

void Stage::Run() {
    std::unique_lock lock(m_World.Lock());
    while (!m_Stopping) {
        m_Reliable->Host().Poll();
        m_Unreliable->Host().Poll();
        m_Reliable->Host().WaitForEvents(c_IdleWait, &lock);
    }
}

bool Stage::Admits(const std::string& ticket) {
    const bool known = m_World.Get<Backend>().PlayerOfTicket(ticket).has_value();
    if (!known) {
        m_World.GetJournal().Record("stage.refused", {{"reason", "unknown ticket"}});
    }
    return known;
}

void Stage::Admit(const Engine::UdpPeerPtr& peer, const std::string& ticket) {
    if (peer) {
        m_Tickets[peer] = m_World.Get<Backend>().PlayerOfTicket(ticket).value_or("");
    }
}

void Stage::OnJoined(StageChannel& channel, const Engine::UdpPeerPtr& peer) {
    m_World.GetJournal().Record("stage.joined", {{"channel", channel.Name()}, {"player", m_Tickets[peer]}});
    if (&channel == m_Reliable.get()) {
        m_Listeners.insert(peer);
    }
    if (!m_Silent) {
        peer->Send(WireWriter(c_Identity).Bytes(), Engine::DeliveryMethod::ReliableOrdered);
    }
}

void Stage::OnLeft(const Engine::UdpPeerPtr& peer) {
    m_World.GetJournal().Record("stage.left", {{"player", m_Tickets[peer]}});
    m_Tickets.erase(peer);
    // Once the last singer has gone, the next one finds the stage as it was before its first round, not a round that
    // ran out long ago.
    if (m_Listeners.erase(peer) > 0 && m_Listeners.empty()) {
        OpenLobby();
    }
}

void Stage::OpenLobby() {
    // The stage waits in its lobby state, planned to last an hour, as a live server announces it: a phone that joins
    // then must not take the lobby for a stalled round.
    m_State = 0;
    m_StateStart = UtcTicks(std::chrono::system_clock::now());
    m_NextStateStart = m_StateStart + c_LobbySeconds * c_TicksPerSecond;
    m_Players = {{"7", "Nova", 0, true, 0}, {"12", "Echo", 0, true, 0}};
}

void Stage::OnMessage(const Engine::UdpPeerPtr& peer, Engine::ByteView message) {
    if (m_Silent) {
        return;
    }
    const std::string playerId = m_Tickets[peer];
    try {
        WireReader reader(message);
        const auto type = reader.Take<std::uint8_t>();
        if (type == c_Identity) {
            reader.Take<std::uint8_t>();  // kind
            const int sku = reader.Take<std::uint8_t>();
            const std::string name = reader.TakeText();
            const int platform = reader.Take<std::uint8_t>();
            // The 2024 identity carries a language and a preview before the reserved date and the bot flag.
            if (reader.Left() != 9) {
                reader.Take<std::uint8_t>();
                reader.TakeBytes(reader.Take<std::uint32_t>());
            }
            reader.Take<std::int64_t>();
            reader.Take<std::uint8_t>();
            m_World.GetJournal().Record("stage.identity", {{"player", playerId},
                                                           {"name", name},
                                                           {"platform", std::to_string(platform)},
                                                           {"sku", std::to_string(sku)}});
            const auto known = std::find_if(m_Players.begin(), m_Players.end(),
                                            [&](const Player& player) { return player.Id == playerId; });
            if (known == m_Players.end()) {
                m_Players.insert(m_Players.begin(), {playerId, name, platform, false, 0});
            } else {
                known->Name = name;
                known->Platform = platform;
            }
            SendRoster(c_KindBoth);
            peer->Send(StateMessage(), Engine::DeliveryMethod::ReliableOrdered);
        } else if (type == c_TimeSync) {
            m_World.GetJournal().Record("stage.time", {{"player", playerId}});
            const std::int64_t now = AsUtcDate(UtcTicks(std::chrono::system_clock::now()));
            peer->Send(WireWriter(c_TimeSync).Add(now).Bytes(), Engine::DeliveryMethod::ReliableOrdered);
        } else if (type == c_Score) {
            const auto score = reader.Take<std::int32_t>();
            m_World.GetJournal().Record("stage.score", {{"player", playerId}, {"score", std::to_string(score)}});
            for (Player& player : m_Players) {
                if (player.Id == playerId) {
                    player.Score = score;
                }
            }
            SendRoster(c_KindGameData);
        } else if (type == c_Avatar3D) {
            m_World.GetJournal().Record("stage.avatar",
                                        {{"player", playerId}, {"size", std::to_string(reader.Left())}});
        } else {
            m_World.GetJournal().Record("stage.dropped", {{"type", std::to_string(type)}});
        }
    } catch (const std::exception& error) {
        m_World.GetJournal().Record("stage.damaged", {{"player", playerId}, {"error", error.what()}});
    }
}

void Stage::Broadcast(const std::vector<std::uint8_t>& message) {
    for (const Engine::UdpPeerPtr& peer : m_Listeners) {
        if (peer->State() == Engine::PeerState::Connected) {
            peer->Send(message, Engine::DeliveryMethod::ReliableOrdered);
        }
    }
}

std::vector<std::uint8_t> Stage::RosterMessage(int kind) const {
    WireWriter writer(c_PlayersList);
    writer.Add(static_cast<std::uint8_t>(kind));
    writer.Add(static_cast<std::int32_t>(m_Players.size()));
    for (const Player& player : m_Players) {
        writer.Add(static_cast<std::uint8_t>(kind));
        writer.AddText(player.Id);
        writer.Add(std::uint8_t{1});
        if (kind != c_KindGameData) {
            writer.Add(static_cast<std::uint8_t>(c_KindIdentity));
            writer.Add(std::uint8_t{0});
            writer.AddText(player.Name);
            writer.Add(static_cast<std::uint8_t>(player.Platform));
            writer.Add(std::int64_t{0});
            writer.Add(static_cast<std::uint8_t>(player.Bot));
        }
        if (kind != c_KindIdentity) {
            writer.Add(static_cast<std::uint8_t>(c_KindGameData));
            writer.Add(std::uint8_t{0});
            writer.Add(std::int32_t{0});
            writer.Add(std::int32_t{0});
            writer.Add(std::uint8_t{0});
            writer.Add(static_cast<std::int32_t>(player.Score));
        }
    }
    return writer.Bytes();
}

std::vector<std::uint8_t> Stage::StateMessage() const {
    WireWriter writer(c_GameState);
    writer.Add(static_cast<std::uint8_t>(m_State));
    writer.Add(AsUtcDate(m_StateStart));
    writer.Add(AsUtcDate(m_NextStateStart));
    writer.Add(AsUtcDate(m_StateStart));
    writer.AddText(m_State == 1 ? m_SongId : "");
    writer.AddText(m_NextSongId);
    return writer.Bytes();
}

void Stage::SendRoster(int kind) {
    Broadcast(RosterMessage(kind));
}

void Stage::SendState(int state, int seconds) {
    m_State = state;
    m_StateStart = UtcTicks(std::chrono::system_clock::now());
    m_NextStateStart = m_StateStart + static_cast<std::int64_t>(seconds) * c_TicksPerSecond;
    // The bots sing too: by the podium they have their final scores.
    if (c_StateNames[state] == "Podium") {
        m_Players[m_Players.size() - 2].Score = 4200;
        m_Players[m_Players.size() - 1].Score = 3100;
        SendRoster(c_KindGameData);
    }
    Broadcast(StateMessage());
}

void Stage::AddCommands() {
    Commands& commands = m_World.GetCommands();
    commands.Add("stage ports", "", "Show the reliable and the unreliable port", [this](const Arguments&) {
        return fmt::format("{} {}", m_Reliable->Host().LocalPort(), m_Unreliable->Host().LocalPort());
    });
    commands.Add("stage state", "NAME SECONDS", "Begin a state of the round that is planned to last SECONDS",
                 [this](const Arguments& arguments) {
                     const auto found = std::find(c_StateNames.begin(), c_StateNames.end(), arguments.Text(0));
                     if (found == c_StateNames.end()) {
                         throw std::invalid_argument("States are None, Ingame, Podium, Rewards and Waiting");
                     }
                     m_Silent = false;
                     SendState(static_cast<int>(found - c_StateNames.begin()), arguments.Int(1));
                     return std::string();
                 });
    commands.Add("stage next", "SONG", "Announce the next song", [this](const Arguments& arguments) {
        m_NextSongId = arguments.Text(0);
        return std::string();
    });
    commands.Add("stage elo", "PREVIOUS CURRENT", "Announce an Elo change to every player",
                 [this](const Arguments& arguments) {
                     Broadcast(WireWriter(c_EloUpdated)
                                   .Add(static_cast<std::int32_t>(arguments.Int(0)))
                                   .Add(static_cast<std::int32_t>(arguments.Int(1)))
                                   .Bytes());
                     return std::string();
                 });
    commands.Add("stage silent", "", "Answer nothing and send nothing more", [this](const Arguments&) {
        m_Silent = true;
        return std::string();
    });
    commands.Add("stage close", "REASON", "Close every connection with the reason byte",
                 [this](const Arguments& arguments) {
                     const std::uint8_t reason[] = {static_cast<std::uint8_t>(arguments.Int(0))};
                     for (const auto& [peer, player] : m_Tickets) {
                         peer->Disconnect(reason);
                     }
                     return std::string();
                 });
    commands.Add("stage send", "HEX", "Send raw bytes to every player", [this](const Arguments& arguments) {
        const std::string& hex = arguments.Text(0);
        std::vector<std::uint8_t> bytes;
        for (std::size_t at = 0; at + 1 < hex.size(); at += 2) {
            bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(at, 2), nullptr, 16)));
        }
        Broadcast(bytes);
        return std::string();
    });
}

}  // namespace StandIns
