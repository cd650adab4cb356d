/*
 * Decodes what the server sends and brings the client's records up to date.
 * LiteNetClient_OnReceive takes the type from the first byte and passes the rest to one handler,
 * which typically decodes into a new object, stores it and then raises the class-wide event, so
 * that listeners find the new data in place. A new connection starts the clock request and the
 * identity loop, whose answers make the client authenticated. Each stage state also starts a
 * timeout routine that disconnects when the stage does not move on, and a podium state starts
 * gathering the looks of the leading players outside the 2024 edition.
 */
#include <fmt/format.h>

#include <chrono>

#include "app/globals/GameGlobals.h"
#include "app/globals/TimeHelper.h"
#include "app/globals/zr2024/GameGlobals.h"
#include "engine/core/log/Log.h"
#include "engine/core/reflection/Enum.h"
#include "engine/core/time/Time.h"
#include "game/save/SaveIdentitySections.h"
#include "game/stage/client/IStageClientHost.h"
#include "game/stage/client/Multiplayer.h"
#include "game/stage/records/NetDataReader.h"
#include "online/facade/PlayerIdentityResult.h"
#include "online/facade/PlayfabInstance.h"
#include "online/identity/PlayfabIdentityRetriever.h"

namespace Quorvel {
namespace {

using MultiplayerShared::MultiplayerMessageType;
using MultiplayerShared::StageStateEnum;
using MultiplayerShared::UpdatePlayersListKind;

// Converts the corrected clock into DateTime ticks of 100 ns, so 1.5 s after the epoch becomes
// 15,000,000 ticks. The cast is explicit because the clock's own unit may be finer or coarser.
Engine::DateTime CorrectedUtcNow(Engine::Edition edition) {
    const auto sinceEpoch = QBGame::TimeHelper::UtcNow(edition).time_since_epoch();
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch);
    return Engine::DateTime::UnixEpoch().AddTicks(ticks.count());
}

}  // namespace

// The byte read here is gone from the reader, so the handlers see only the payload. Callbacks come
// from the per-frame poll, so handlers run one after another on the main thread.
void Multiplayer::LiteNetClient_OnReceive(const Engine::UdpPeerPtr&, Engine::DataReader& reader) {
    if (reader.AtEnd()) {
        Engine::Log::Error("[Multiplayer].Receive message with no MessageType", this);
        return;
    }
    const auto type = static_cast<MultiplayerMessageType>(reader.ReadByte());
    if (type != MultiplayerMessageType::PlayersListUpdated) {
        Engine::Log::Info(fmt::format("[Multiplayer].Receive MessageType {}", Engine::EnumName(type)), this);
    }
    // There is no default case: a byte that matches no type leaves the switch and reaches the drop
    // line at the end. The two 3D types do the same outside the 2024 edition.
    switch (type) {
        case MultiplayerMessageType::IdentityReceived:
            OnReceiveIdentityRequest_handler();
            return;
        case MultiplayerMessageType::PlayersListUpdated:
            OnReceivePlayersList_handler(reader);
            return;
        case MultiplayerMessageType::TimeSync:
            OnReceiveTimesync_handler(reader);
            return;
        case MultiplayerMessageType::GameStateChange:
            OnReceiveGameState_handler(reader);
            return;
        case MultiplayerMessageType::EloUpdated:
            OnReceiveEloUpdated_handler(reader);
            return;
        case MultiplayerMessageType::TendenciesReceived:
            OnReceiveTendenciesRequest_handler(reader);
            return;
        case MultiplayerMessageType::Avatar3DRequest:
            if (Is2024()) {
                OnReceiveAvatar3DRequest_handler();
                return;
            }
            break;
        case MultiplayerMessageType::Avatar3DUpdated:
            if (Is2024()) {
                OnReceiveAvatar3DUpdate_handler(reader);
                return;
            }
            break;
        // SendScore sends this type; one that arrives here has no handler and is dropped.
        case MultiplayerMessageType::ScoreUpdated:
            break;
    }
    Engine::Log::Info(fmt::format("[Multiplayer].Receive dropped MessageType {}", Engine::EnumName(type)), this);
}

void Multiplayer::OnReceiveIdentityRequest_handler() {
    // The request and our answer share the type IdentityReceived. Passing false reuses the
    // identity that SendPlayerIdentityLoop may already have built.
    SendPlayerIdentity(false);
}

// Decodes the list, filters it by platform when cross-play is off, merges it into the existing
// roster, and for lists with game data sorts and raises the event.
void Multiplayer::OnReceivePlayersList_handler(Engine::DataReader& reader) {
    // Read whole before anything changes, so that a cut or hostile list leaves the roster as it was.
    PlayersData received(GetEdition());
    MultiplayerShared::NetDataReader payload(reader.Remaining());
    received.Deserialize(payload);
    const bool crossPlay =
        Is2024() ? ::ZR2024::QBGame::GameGlobals::Get().CrossPlay : QBGame::GameGlobals::Get().CrossPlay;
    bool addAndRemove = true;
    if (!crossPlay) {
        // A GameData list is not filtered. Merge is told instead not to add or remove, so that a
        // score update does not bring back a player whom the platform filter left out.
        if (received.Kind == UpdatePlayersListKind::GameData) {
            addAndRemove = false;
        } else {
            const auto foreign = [this](const PlayerDataPtr& player) {
                // Bots stay whatever platform they carry. The test dereferences Identity, so each
                // player in a list of these kinds must have one.
                if (player->Identity->bot) {
                    return false;
                }
                const auto platform = static_cast<Engine::RuntimePlatform>(player->Identity->platform);
                const bool same = Is2024() ? ::ZR2024::QBGame::GameGlobals::IsSamePlatformGroup(platform)
                                           : QBGame::GameGlobals::IsSamePlatformGroup(platform);
                return !same;
            };
            // The received players sit in two containers, by id and in order. Both get the same
            // filter, or Merge would be given a list that disagrees with itself.
            std::erase_if(received.dataById, [&](const auto& entry) { return foreign(entry.second); });
            std::erase_if(received.PlayerData, foreign);
        }
    }
    m_PlayersGameData->Merge(received, addAndRemove);
    // A list that brings only identities is merged without sorting or an event. For the others the
    // sort comes before the event, so that listeners asking for a rank read positions that match
    // the new scores.
    if (received.Kind == UpdatePlayersListKind::GameData || received.Kind == UpdatePlayersListKind::Both) {
        SortPlayersByScore();
        if (Is2024()) {
            Engine::Log::Info("[Multiplayer].OnReceivePlayersList PlayerDataList " + m_PlayersGameData->ToString(),
                              this);
        }
        OnReceivePlayerGameData(GetEdition()).Raise();
    }
}

void Multiplayer::OnReceiveAvatar3DRequest_handler() {
    const std::shared_ptr<IStageClientHost> host = IStageClientHost::Instance();
    // With no host the look is null, and Send3DAvatar still answers the request if the client is
    // authenticated.
    Send3DAvatar(host ? host->OwnLook2024() : nullptr);
}

void Multiplayer::OnReceiveAvatar3DUpdate_handler(Engine::DataReader& reader) {
    const std::size_t size = reader.Size();
    auto avatars = std::make_shared<ZR2024::AvatarsData>();
    avatars->Deserialize(reader);
    Engine::Log::Info(fmt::format("[Multiplayer].OnReceiveAvatar3DUpdate received with {} Avatars - size {}",
                                  avatars->avatars.size(), size),
                      this);
    // The whole set is replaced, not merged. It is stored before the event, so a listener that
    // calls GetAvatarsData2024() gets the same object it was handed.
    m_AvatarsData2024 = avatars;
    OnReceiveAvatars().Raise(avatars);
}

// Writes the new Elo into the login result that the facade already holds; nothing is sent to the
// backend here. A missing facade or login result is thrown and caught below, so a failure ends as
// a log line and does not reach the channel client.
void Multiplayer::OnReceiveEloUpdated_handler(Engine::DataReader& reader) {
    try {
        MultiplayerShared::EloUpdatedData elo;
        MultiplayerShared::NetDataReader payload(reader.Remaining());
        elo.Deserialize(payload);
        if (!Is2024()) {
            Engine::Log::Info(fmt::format("[Multiplayer].OnReceiveEloUpdated_handler received Elo Change {} -> {}",
                                          elo.PreviousElo, elo.CurrentElo),
                              this);
        }
        PlayfabInstance* facade = PlayfabInstance::Instance(GetEdition());
        if (!facade) {
            throw std::runtime_error("there is no backend facade");
        }
        std::string statistic = "mmr_Sub";
        if (facade->StageType() != MultiplayerShared::StageType::Main) {
            statistic =
                fmt::format("mmr_{}", Is2024() ? Engine::EnumName(::ZR2024::QBGame::GameGlobals::Get().CurrentSku)
                                               : Engine::EnumName(QBGame::GameGlobals::CurrentSku()));
        }
        const LoginResultPtr& login = facade->CurrentLoginResult();
        if (!login || !login->InfoResultPayload) {
            throw std::runtime_error("there is no login result");
        }
        auto& statistics = login->InfoResultPayload->PlayerStatistics;
        // The login may have come without statistics; an empty list is created so that the value
        // has a place.
        if (!statistics) {
            statistics.emplace();
        }
        const auto found = std::find_if(statistics->begin(), statistics->end(),
                                        [&](const auto& value) { return value.StatisticName == statistic; });
        // An existing entry is changed in place and its other fields stay. Otherwise a new one is
        // appended, so the name does not appear twice.
        if (found != statistics->end()) {
            found->Value = elo.CurrentElo;
        } else {
            statistics->push_back({statistic, elo.CurrentElo, 0});
        }
        // Comes after the write, so that a refresh already finds the new value in the login
        // result.
        if (const std::shared_ptr<IStageClientHost> host = IStageClientHost::Instance()) {
            host->RefreshLeaderboards();
        }
    } catch (const std::exception& exception) {
        Engine::Log::Error(fmt::format("[Multiplayer].OnReceiveEloUpdated_handler Exception {}", exception.what()),
                           this);
    }
}

// The order matters: decode, store, restart the timeout, raise the event, then announce the next
// song. A payload that fails to decode throws before anything is stored, so the old state and its
// timeout go on. Exceptions thrown later, by listeners for instance, are logged here too, but by
// then the new state is in place.
void Multiplayer::OnReceiveGameState_handler(Engine::DataReader& reader) {
    try {
        Engine::Log::Info("[Multiplayer] OnReceiveGameState_handler", this);
        auto state = std::make_shared<StageState>();
        MultiplayerShared::NetDataReader payload(reader.Remaining());
        state->Deserialize(payload);
        m_StageState = state;
        Engine::Log::Info(fmt::format("[Multiplayer].OnReceiveGameState {}", state->ToString()), this);
        // Only one timeout runs at a time. It is started after m_StageState is set, because
        // TimeOutState compares its own state with that one.
        StopTimeout();
        m_TimeoutRoutine = StartRoutine(TimeOutState(state));
        if (state->State == StageStateEnum::Podium && !Is2024()) {
            // Null tells readers of GetAvatarsData() that the looks are still being gathered;
            // RetrievePodiumAvatars sets it once the last answer is in.
            m_AvatarsData = nullptr;
            StartRoutine(RetrievePodiumAvatars());
        }
        OnReceiveGameState(GetEdition()).Raise(state);
        // value_or returns a temporary, and binding it to a const reference keeps it alive to the
        // end of the block.
        const std::string& next = state->nextSongId.value_or("");
        // The server may repeat the id with each state, but the event comes only on a change: "A",
        // "A", "B" raises it twice. An unset nextSongId differs from any string, so the first id
        // always counts.
        if (!next.empty() && next != nextSongId) {
            nextSongId = next;
            OnNextSongIdReceived(GetEdition()).Raise(next);
            Engine::Log::Info("[Multiplayer].OnNextSongIdReceived " + next, this);
        }
    } catch (const std::exception& exception) {
        Engine::Log::Exception(exception, this);
    }
}

// Estimates the server's time now as its stamp plus half the round trip, taking both directions as
// equally long. A request at 10.000 s answered at 10.125 s gives 125 ms, and the integer division
// adds 62 ms.
void Multiplayer::OnReceiveTimesync_handler(Engine::DataReader& reader) {
    MultiplayerShared::NetDataReader payload(reader.Remaining());
    const Engine::DateTime received = payload.GetDateTime();
    const auto elapsed = static_cast<std::int64_t>((Engine::Time::RealPrecise() - m_ServerTimeElapsedStart) * 1000.0);
    ServerDateReference = received.AddMilliseconds(static_cast<double>(elapsed / 2));
    // Restarted so that ServerTime() counts from the arrival of this answer and not from the
    // request.
    m_ServerTimeElapsedStart = Engine::Time::RealPrecise();
    // Listeners get the stamp as the server sent it; the corrected time comes from ServerTime().
    OnReceiveServerTime(GetEdition()).Raise(received);
}

// Runs for each channel that connects. If another channel comes up before the first one,
// RequestServerTime returns at once and the identity loop ends immediately; both do their work
// when the first channel connects.
void Multiplayer::LiteNetClient_OnConnectedPeer(const Engine::UdpPeerPtr& peer,
                                                const LiteNetNetworking::ConnectionCode&) {
    Engine::Log::Info(fmt::format("[Multiplayer].OnConnectedPeer {}", peer ? peer->Id() : -1), this);
    // A new connection ends the handling of the previous loss, so that the next one is reported
    // again.
    handlingDisconnect = false;
    OnConnectedMultiplayer(GetEdition()).Raise();
    RequestServerTime();
    StartRoutine(SendPlayerIdentityLoop());
}

// Repeats the identity every second until the server's roster shows our own entry with a name, so
// one lost or early message does not leave the player unannounced. It also ends when the
// connection is lost.
Engine::Routine Multiplayer::SendPlayerIdentityLoop() {
    while (Connected() && !PlayerDataValid()) {
        SendPlayerIdentity(false);
        co_await Engine::Seconds(1.0f);
    }
}

Engine::Routine Multiplayer::TimeOutState(std::shared_ptr<StageState> state) {
    // The wait is the time to the state's planned end plus the grace. With the default 15 s, a
    // state that ends in 30 s waits 45 s; one whose end passed 20 s ago gives -5 and goes on in
    // the next frame.
    const double wait = (state->nextStateStartTime - CorrectedUtcNow(GetEdition())).TotalSeconds() +
                        static_cast<double>(ftimeOutStageState);
    const std::string name = Engine::EnumName(state->State);
    Engine::Log::Info(fmt::format("Register Timeout for state {} expire in {}s", name, wait), this);
    if (wait > 0.0) {
        co_await Engine::Seconds(static_cast<float>(wait));
    } else {
        // Even an overdue state gives up one frame, so that OnReceiveGameState_handler can store
        // the routine's handle and raise its event before a disconnection starts.
        co_await Engine::NextFrame();
    }
    // Compares the kind of state and not the object. If the client has moved to another kind, the
    // stage is not stuck.
    if (m_StageState->State != state->State) {
        Engine::Log::Info(fmt::format("State {} passed !", name), this);
        co_return;
    }
    Engine::Log::Error("Stuck on the stage " + name, this);
    // The routine is about to be stopped by the disconnection; it must not stop itself.
    m_TimeoutRoutine = {};
    DisconnectWithError();
}

// Gathers the looks of up to three leading players and publishes them together. Some answers come
// during the loop and others long after the coroutine has ended, so the list and both counters are
// shared with the callbacks.
Engine::Routine Multiplayer::RetrievePodiumAvatars() {
    co_await Engine::Until([this] { return Authenticated(); });
    auto avatars = std::make_shared<AvatarsData>();
    auto requests = std::make_shared<int>(0);
    auto answers = std::make_shared<int>(0);
    // This handle reads null once the component is gone, so a late answer does not touch a
    // destroyed object.
    const Engine::Ref<Multiplayer> self(this);
    const auto answer = [self, avatars, requests, answers](std::string id, std::shared_ptr<AvatarSavedData> look) {
        ++*answers;
        // A player without a look still adds an empty record. Otherwise the count would never be
        // reached and the podium would wait forever.
        AvatarData record;
        if (look) {
            record.playerId = std::move(id);
            record.avatarData = std::move(look);
        }
        avatars->avatars.push_back(std::move(record));
        // Published only with the last answer: of three players, the first and second leave
        // m_AvatarsData null. Records stand in order of arrival, not of rank, so readers must
        // match them by playerId.
        if (self && *answers >= *requests) {
            self->m_AvatarsData = avatars;
        }
    };
    // A copy, so that a roster update that sorts or merges the list does not disturb this loop.
    const std::vector<PlayerDataPtr> players = m_PlayersGameData->PlayerData;
    // The roster is sorted by score, so the first entries are the podium; two players give a count
    // of 2. Authenticated() has just confirmed our own entry, so the count is at least 1 and there
    // is always a last answer to publish on.
    const std::size_t count = std::min<std::size_t>(3, players.size());
    // Counted before asking, as the own look and cached identities answer at once.
    *requests = static_cast<int>(count);
    for (std::size_t index = 0; index < count; ++index) {
        const PlayerDataPtr& player = players[index];
        if (player->Id == PlayfabId) {
            const std::shared_ptr<IStageClientHost> host = IStageClientHost::Instance();
            answer(player->Id, host ? host->OwnLook() : nullptr);
        } else {
            // Bots and other players come through the identity cache, which the progress screen clears on leaving.
            const auto retrieved = [answer, id = player->Id](const AvatarIdentity& identity, bool /*fromRequest*/) {
                // The look is copied, because `identity` is only lent to the callback while the
                // podium keeps its records.
                answer(id, identity.Avatar ? std::make_shared<AvatarSavedData>(*identity.Avatar) : nullptr);
            };
            if (player->Identity->bot) {
                PlayfabIdentityRetriever::GetBotAvatarIdentity(player->Id, retrieved);
            } else {
                PlayfabIdentityRetriever::GetAvatarIdentity(player->Id, retrieved);
            }
        }
    }
}

}  // namespace Quorvel
