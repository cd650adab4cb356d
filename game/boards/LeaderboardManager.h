#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object/Edition.h"
#include "engine/core/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "online/backend/DataModels.h"
#include "online/backend/LeaderboardModels.h"
#include "online/backend/PlayFabError.h"

namespace Quorvel {

namespace ZR2024 {
class Mastery;
}

/// The one reader of backend leaderboards for the screens: it names the statistic of each board kind, fetches a page
/// or the entries around the signed-in player through the session facade, and keeps each answer for five minutes per
/// statistic so that moving between tabs does not ask again. In the 2024 line it also buffers and posts mastery
/// increments. It lives on the edition's game manager object. Main thread only.
class LeaderboardManager : public Engine::Behaviour {
public:
    enum class LeaderboardStatistic : int {
        HighScore = 0,
        MainStage = 1,
        LocalStage = 2,
        Pop = 3,
        Rock = 4,
        HipHop = 5,
        RnB = 6,
        Electro = 7,
        Summer = 8,
        Ballad = 9,
        Outfit = 10
    };

    using Entries = std::vector<Backend::PlayerLeaderboardEntry>;
    using EntriesHandler = std::function<void(const Entries&)>;
    using ErrorHandler = std::function<void(const Backend::PlayFabError&)>;
    using Clock = std::chrono::system_clock;

    static constexpr int MinimumTimeBetweenRequestsMinutes = 5;

    static void Describe(Engine::TypeBuilder<LeaderboardManager>& type);

    /// The edition's running manager; null before one was created or after it was destroyed.
    static Engine::Ref<LeaderboardManager> Instance(Engine::Edition edition = Engine::CreationEdition());

    LeaderboardManager();
    ~LeaderboardManager() override;

    /// Any kind outside the table reads as `Outfit`.
    std::string GetLeaderboardStatisticName(LeaderboardStatistic kind) const;
    /// The stage rating: the global one, or the current SKU's.
    std::string GetLeaderboardStatisticName(bool iGlobalStageSelected) const;
    /// Whether a season runs by the season configuration that the facade holds; false without one.
    bool CanPostLeaderboardEntry() const;

    /// `success` must be given; `error` may be empty.
    void GetLeaderboard(const std::string& statisticName, int startPosition, int count, EntriesHandler success,
                        ErrorHandler error);
    void GetLeaderboardAroundPlayer(const std::string& statisticName, int count, EntriesHandler success,
                                    ErrorHandler error);
    /// Whether GetLeaderboard answers at once, from a list that came less than the minimum time between requests ago.
    bool HasFreshLeaderboard(const std::string& statisticName, int startPosition, int count) const;
    /// Makes every cached list count as expired.
    void RefreshLeaderboards();
    /// Whether a cached list covers a request: around the player, exactly `count` entries; a page, entries at the
    /// first and at the last asked position.
    static bool ContainsEntries(const Entries& list, int startPosition, int count, bool aroundPlayer);

    /// 2024: buffers the increment of a genre or season mastery; nothing for the others or while no season runs.
    void PostScore(const ZR2024::Mastery& mastery, int increment);
    /// 2024: sends the buffer, empty or not, and empties it at once.
    void ProcessScores();

    const std::vector<Backend::StatisticUpdate>& Scores() const { return scores; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool IsFresh(const std::map<std::string, Clock::time_point>& times, const std::string& statisticName) const;

    Engine::Edition m_Edition;
    std::vector<Backend::StatisticUpdate> scores;
    std::map<std::string, Entries> Leaderboards;
    std::map<std::string, Clock::time_point> LeaderboardsRequests;
    std::map<std::string, Entries> LeaderboardsAroundMe;
    std::map<std::string, Clock::time_point> LeaderboardsAroundMeRequests;
};

}  // namespace Quorvel
