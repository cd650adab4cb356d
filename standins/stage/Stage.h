#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/text/Bytes.h"
#include "engine/net/udp/UdpHost.h"
#include "standins/frame/Service.h"

namespace StandIns {

class World;
class StageChannel;

/// The online stage server: two reliable-UDP ports, "LiteNetReliable" and "LiteNetUnreliable", that let in only
/// connections whose key is a live session ticket of the backend. It asks each phone for its identity, lists it
/// with two bots, answers time requests, takes scores, and plays the round's states when told to; once its last
/// listener has left it opens its lobby again, with the bots alone. It can fall silent or close every connection with a
/// reason byte. It decodes the stage wire itself.
class Stage : public Service {
public:
    explicit Stage(World& world);
    ~Stage() override;

    void Start() override;
    void Stop() override;

    // Called by a channel with the world's lock held.
    bool Admits(const std::string& ticket);
    void Admit(const Engine::UdpPeerPtr& peer, const std::string& ticket);
    void OnJoined(StageChannel& channel, const Engine::UdpPeerPtr& peer);
    void OnLeft(const Engine::UdpPeerPtr& peer);
    void OnMessage(const Engine::UdpPeerPtr& peer, Engine::ByteView message);

private:
    struct Player {
        std::string Id;
        std::string Name;
        int Platform = 0;
        bool Bot = false;
        int Score = 0;
    };

    void AddCommands();
    void OpenLobby();
    void Run();
    void Broadcast(const std::vector<std::uint8_t>& message);
    void SendRoster(int kind);
    void SendState(int state, int seconds);
    std::vector<std::uint8_t> RosterMessage(int kind) const;
    std::vector<std::uint8_t> StateMessage() const;

    World& m_World;
    std::unique_ptr<StageChannel> m_Reliable;
    std::unique_ptr<StageChannel> m_Unreliable;
    std::map<Engine::UdpPeerPtr, std::string> m_Tickets;  // the player that each peer signed in as
    std::set<Engine::UdpPeerPtr> m_Listeners;             // the reliable port's peers, which hear the round
    std::vector<Player> m_Players;
    int m_State = 0;
    std::int64_t m_StateStart = 0;  // date ticks
    std::int64_t m_NextStateStart = 0;
    std::string m_SongId = "song_neon_tide";
    std::string m_NextSongId = "song_paper_moons";
    bool m_Silent = false;
    std::thread m_Thread;
    std::atomic<bool> m_Stopping = false;
};

}  // namespace StandIns
