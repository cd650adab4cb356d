/*
 * Serves leaderboard pages from a per-statistic cache and collects score increments to be posted
 * in one batch. Both readers answer at once from a cached list that fits the request and is recent
 * enough; otherwise they ask the facade, store the answer with its time and pass it on.
 * `PostScore` only fills the buffer, and `ProcessScores` sends it. When that post succeeds, the
 * cached lists are aged so that the next read fetches new standings.
 */
#include "game/boards/LeaderboardManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/globals/GameGlobals.h"
#include "app/globals/TimeHelper.h"
#include "app/globals/zr2024/GameGlobals.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/Enum.h"
#include "game/masteries/zr2024/Mastery.h"
#include "game/seasons/SeasonSkuConfig.h"
#include "online/facade/PlayfabInstance.h"

namespace Quorvel {
namespace {

const Engine::Registered<LeaderboardManager> c_LeaderboardManagerType("Quorvel.LeaderboardManager");

struct LeaderboardStatics {
    Engine::Ref<LeaderboardManager> instance;
};

LeaderboardStatics& BoardStatics(Engine::Edition edition) {
    return Engine::ProcessState<Engine::PerEdition<LeaderboardStatics>>()[edition];
}

// Each edition has its own SKU enum and globals, so the name has to be taken from the set that
// belongs to the manager's edition.
std::string CurrentSkuName(Engine::Edition edition) {
    if (edition == Engine::Edition::ZR2024) {
        return Engine::EnumName(::ZR2024::QBGame::GameGlobals::Get().CurrentSku);
    }
    return Engine::EnumName(::QBGame::GameGlobals::CurrentSku());
}

/// Logs a failed request of the statistic before the caller's own handler, when it has one, hears of it.
LeaderboardManager::ErrorHandler LoggedError(const std::string& statisticName, LeaderboardManager::ErrorHandler error) {
    // The statistic's name and the handler are captured by value, because the request can fail
    // long after the caller's arguments are gone.
    return [statisticName, error = std::move(error)](const Backend::PlayFabError& failure) {
        Engine::Log::Error("Error getting leaderboard " + statisticName + " - Err : " + failure.ErrorMessage);
        if (error) {
            error(failure);
        }
    };
}

}  // namespace

void LeaderboardManager::Describe(Engine::TypeBuilder<LeaderboardManager>& /*type*/) {}

Engine::Ref<LeaderboardManager> LeaderboardManager::Instance(Engine::Edition edition) {
    return BoardStatics(edition).instance;
}

LeaderboardManager::LeaderboardManager() : m_Edition(Engine::CreationEdition()) {}

LeaderboardManager::~LeaderboardManager() = default;

void LeaderboardManager::Awake() {
    BoardStatics(m_Edition).instance = this;
}

void LeaderboardManager::OnDestroy() {
    // Clears the slot only if it still holds this manager. If another one has since woken up for
    // the edition, its registration must survive the destruction of the older one.
    if (BoardStatics(m_Edition).instance.Get() == this) {
        BoardStatics(m_Edition).instance = nullptr;
    }
}

// These names have to agree with those `PostScore` builds: a Genre mastery whose `Info` is "Pop"
// posts to "mastery_Pop", the statistic read here for `Pop`.
std::string LeaderboardManager::GetLeaderboardStatisticName(LeaderboardStatistic kind) const {
    switch (kind) {
        case LeaderboardStatistic::HighScore:
            return "mastery_ZRMA_20";
        case LeaderboardStatistic::MainStage:
            return "mmr_Sub";
        case LeaderboardStatistic::LocalStage:
            return fmt::format("mmr_{}", CurrentSkuName(m_Edition));
        case LeaderboardStatistic::Pop:
            return "mastery_Pop";
        case LeaderboardStatistic::Rock:
            return "mastery_Rock";
        case LeaderboardStatistic::HipHop:
            return "mastery_HipHop";
        case LeaderboardStatistic::RnB:
            return "mastery_RnB";
        case LeaderboardStatistic::Electro:
            return "mastery_Electro";
        case LeaderboardStatistic::Summer:
            return "mastery_Summer";
        case LeaderboardStatistic::Ballad:
            return "mastery_Ballad";
        default:
            return "mmr";
    }
}

std::string LeaderboardManager::GetLeaderboardStatisticName(bool iGlobalStageSelected) const {
    return GetLeaderboardStatisticName(iGlobalStageSelected ? LeaderboardStatistic::MainStage
                                                            : LeaderboardStatistic::LocalStage);
}

bool LeaderboardManager::CanPostLeaderboardEntry() const {
    const PlayfabInstance* facade = PlayfabInstance::Instance(m_Edition);
    // The season data is tested before use, so a missing facade or missing seasons simply mean
    // that nothing can be posted.
    return facade && facade->Seasons() && facade->Seasons()->SeasonInProgress();
}

bool LeaderboardManager::ContainsEntries(const Entries& list, int startPosition, int count, bool aroundPlayer) {
    if (aroundPlayer) {
        // The player's rank is not known in advance, so only the size can be compared. A list of
        // 20 does not serve a request for 10.
        return static_cast<int>(list.size()) == count;
    }
    const auto holds = [&list](int position) {
        return std::any_of(list.begin(), list.end(), [position](const Backend::PlayerLeaderboardEntry& entry) {
            return entry.Position == position;
        });
    };
    // Only the two ends of the range are looked up; the positions between them are taken to be
    // present. For start 10 and count 5 these are 10 and 14. A board that ends at 12 lacks the
    // last one and counts as a miss.
    return holds(startPosition) && holds(startPosition + count - 1);
}

bool LeaderboardManager::IsFresh(const std::map<std::string, Clock::time_point>& times,
                                 const std::string& statisticName) const {
    const auto found = times.find(statisticName);
    if (found == times.end()) {
        return false;
    }
    // The age is kept in fractional minutes, so 90 seconds are 1.5 and nothing is rounded down
    // before the comparison. An age of exactly the minimum is no longer fresh.
    const std::chrono::duration<double, std::ratio<60>> age = QBGame::TimeHelper::UtcNow(m_Edition) - found->second;
    return age.count() < MinimumTimeBetweenRequestsMinutes;
}

bool LeaderboardManager::HasFreshLeaderboard(const std::string& statisticName, int startPosition, int count) const {
    const auto cached = Leaderboards.find(statisticName);
    return cached != Leaderboards.end() && ContainsEntries(cached->second, startPosition, count, false) &&
           IsFresh(LeaderboardsRequests, statisticName);
}

void LeaderboardManager::GetLeaderboard(const std::string& statisticName, int startPosition, int count,
                                        EntriesHandler success, ErrorHandler error) {
    if (HasFreshLeaderboard(statisticName, startPosition, count)) {
        // The handler gets the whole cached list, which can be wider than the request: with
        // positions 0 to 99 held, a request for 10 to 19 receives all 100 entries. It also runs
        // before this method returns, unlike a handler that waits for an answer.
        success(Leaderboards.at(statisticName));
        return;
    }
    PlayfabInstance* facade = PlayfabInstance::Instance(m_Edition);
    if (!facade) {
        return;
    }
    const Engine::Ref<LeaderboardManager> self(this);
    facade->GetLeaderboard(
        statisticName, startPosition, count, std::nullopt,
        [self, statisticName, success](std::shared_ptr<Backend::GetLeaderboardResult> result) {
            if (!self) {
                return;
            }
            Entries& stored = self->Leaderboards[statisticName];
            // Each answer replaces the statistic's list instead of extending it. After 0 to 9,
            // fetching 50 to 59 drops the first page, and asking for that page again sends a new
            // request. A null result is stored as an empty list.
            stored = result ? result->Leaderboard : Entries();
            // The time is stored before the handler runs, so a handler that repeats the same
            // request can already be served from the cache.
            self->LeaderboardsRequests[statisticName] = QBGame::TimeHelper::UtcNow(self->m_Edition);
            success(stored);
        },
        LoggedError(statisticName, std::move(error)));
}

void LeaderboardManager::GetLeaderboardAroundPlayer(const std::string& statisticName, int count, EntriesHandler success,
                                                    ErrorHandler error) {
    // Lists around the player have their own cache and times, so they never overwrite a page
    // fetched by position for the same statistic.
    const auto cached = LeaderboardsAroundMe.find(statisticName);
    if (cached != LeaderboardsAroundMe.end() && ContainsEntries(cached->second, 0, count, true) &&
        IsFresh(LeaderboardsAroundMeRequests, statisticName)) {
        success(cached->second);
        return;
    }
    PlayfabInstance* facade = PlayfabInstance::Instance(m_Edition);
    if (!facade) {
        return;
    }
    const Engine::Ref<LeaderboardManager> self(this);
    facade->GetLeaderboardAroundPlayer(
        statisticName, count, std::nullopt,
        [self, statisticName, success](std::shared_ptr<Backend::GetLeaderboardAroundPlayerResult> result) {
            if (!self) {
                return;
            }
            Entries& stored = self->LeaderboardsAroundMe[statisticName];
            stored = result ? result->Leaderboard : Entries();
            self->LeaderboardsAroundMeRequests[statisticName] = QBGame::TimeHelper::UtcNow(self->m_Edition);
            success(stored);
        },
        LoggedError(statisticName, std::move(error)));
}

void LeaderboardManager::RefreshLeaderboards() {
    // Moving each time back by the full minimum makes every entry fail `IsFresh`, even one stored
    // a moment ago. The lists themselves stay until an answer replaces them.
    const auto age = std::chrono::minutes(MinimumTimeBetweenRequestsMinutes);
    for (auto& [name, time] : LeaderboardsRequests) {
        time -= age;
    }
    for (auto& [name, time] : LeaderboardsAroundMeRequests) {
        time -= age;
    }
}

void LeaderboardManager::PostScore(const ZR2024::Mastery& mastery, int increment) {
    // The season is checked when a score is buffered; `ProcessScores` does not check it again
    // before sending.
    if (!CanPostLeaderboardEntry()) {
        Engine::Log::Info("Cannot Post in leaderboard, conditions are not met.");
        return;
    }
    switch (mastery.Category) {
        case ZR2024::MasteryCategory::Genre:
            scores.push_back({"mastery_" + mastery.Info, increment, std::nullopt});
            break;
        case ZR2024::MasteryCategory::ZRMA:
            // The name joins category and id, so the ZRMA mastery with id 20 gives
            // "mastery_ZRMA_20", the name read for `HighScore`.
            scores.push_back({fmt::format("mastery_{}_{}", Engine::EnumName(mastery.Category), mastery.Id), increment,
                              std::nullopt});
            break;
        // Masteries of other categories have no leaderboard here and add nothing to the buffer.
        default:
            break;
    }
}

void LeaderboardManager::ProcessScores() {
    for (const Backend::StatisticUpdate& update : scores) {
        Engine::Log::Info(fmt::format("Post in leaderboard {} - increment : {}", update.StatisticName, update.Value));
    }
    // The batch is moved to a local list, so increments buffered while the post is out belong to
    // the next batch. The buffer is already given up at this point, even if no facade is found
    // below.
    const std::vector<Backend::StatisticUpdate> sent = std::move(scores);
    // A failed post is not tried again, so the buffer is emptied before any answer.
    scores.clear();
    PlayfabInstance* facade = PlayfabInstance::Instance(m_Edition);
    if (!facade) {
        return;
    }
    const Engine::Ref<LeaderboardManager> self(this);
    facade->PostScores(
        sent,
        [self](std::shared_ptr<PostLeaderboardResponse>) {
            if (self) {
                // Only a successful post ages the cached lists; after a failure they stay fresh
                // for the rest of their time.
                self->RefreshLeaderboards();
            }
        },
        [](const Backend::PlayFabError& failure) {
            Engine::Log::Error("[PostScores] Error posting score : " + failure.ErrorMessage);
        });
}

}  // namespace Quorvel
