/*
 * Answers which season of one SKU runs, comes next or came before, and turns the time left into
 * days and 30-day months. The queries scan `Seasons` in list order and skip null entries. Most
 * take the present from `GetUTCNow`, while `FutureSeasons` reads the corrected 2024 clock itself.
 */
#include "game/seasons/SeasonSkuConfig.h"

#include <algorithm>

#include "engine/core/reflection/TypeOf.h"
#include "game/seasons/CorrectedClock.h"

namespace Quorvel::MultiplayerShared {
namespace {

constexpr std::int32_t c_DaysInMonth = 30;

}  // namespace

void SeasonSkuConfig::Describe(Engine::TypeBuilder<SeasonSkuConfig>& type) {
    type.Field("SkuName", &SeasonSkuConfig::SkuName);
    type.Field("Seasons", &SeasonSkuConfig::Seasons);
}

Engine::DateTime SeasonSkuConfig::GetUTCNowOrDefault() const {
    // Calling an empty std::function would throw, so a missing clock gives the zero date-time
    // instead.
    return GetUTCNow ? GetUTCNow() : Engine::DateTime();
}

SeasonSkuConfig::SeasonPtr SeasonSkuConfig::GetSeasonAtDateTime(const Engine::DateTime& time) const {
    for (const SeasonPtr& season : Seasons) {
        // A time equal to the start or the end belongs to no season here.
        if (season && season->Start() < time && time < season->End()) {
            return season;
        }
    }
    return nullptr;
}

SeasonSkuConfig::SeasonPtr SeasonSkuConfig::GetNextSeasonAtDateTime(const Engine::DateTime& time) const {
    for (const SeasonPtr& season : Seasons) {
        // Takes the first match in list order, which is the earliest start only if the list is
        // sorted by start.
        if (season && time < season->Start()) {
            return season;
        }
    }
    return nullptr;
}

SeasonSkuConfig::SeasonPtr SeasonSkuConfig::GetPreviousSeasonAtDateTime(const Engine::DateTime& time) const {
    for (std::size_t index = 0; index < Seasons.size(); ++index) {
        if (Seasons[index] && time < Seasons[index]->Start()) {
            // The entry before the match is returned unchecked, so it may be null or, in an
            // unsorted list, not the latest one to have started.
            return index == 0 ? nullptr : Seasons[index - 1];
        }
    }
    return nullptr;
}

bool SeasonSkuConfig::HasRunningSeason(const Engine::DateTime& now) const {
    return std::any_of(Seasons.begin(), Seasons.end(), [&now](const SeasonPtr& season) {
        // The start instant counts and the end instant does not, so of two back-to-back seasons
        // just one runs at the boundary.
        return season && season->Start() <= now && now < season->End();
    });
}

bool SeasonSkuConfig::HasFutureSeason(const Engine::DateTime& now) const {
    return GetNextSeasonAtDateTime(now) != nullptr;
}

Engine::TimeSpan SeasonSkuConfig::TimeRemainingInSeason() const {
    // The clock is read once, so the test and the subtraction use the same instant and the result
    // stays positive.
    const Engine::DateTime now = GetUTCNowOrDefault();
    for (const SeasonPtr& season : Seasons) {
        if (season && season->Start() <= now && season->End() > now) {
            return season->End() - now;
        }
    }
    return Engine::TimeSpan::Zero();
}

Engine::TimeSpan SeasonSkuConfig::TimeUntilNextSeason() const {
    const Engine::DateTime now = GetUTCNowOrDefault();
    std::vector<Engine::DateTime> starts;
    for (const SeasonPtr& season : Seasons) {
        if (season && season->Start() > now) {
            starts.push_back(season->Start());
        }
    }
    // std::min_element returns the end iterator for an empty list, which must not be dereferenced
    // below.
    if (starts.empty()) {
        return Engine::TimeSpan::Zero();
    }
    return *std::min_element(starts.begin(), starts.end()) - now;
}

std::array<std::int32_t, 2> SeasonSkuConfig::GetTimeSpanMonthAndDays(const Engine::DateTime&) const {
    const Engine::TimeSpan span = CurrentSeason() ? TimeRemainingInSeason() : TimeUntilNextSeason();
    const std::int32_t days = span.Days();
    // 75 days give {2, 15}.
    return {days / c_DaysInMonth, days % c_DaysInMonth};
}

std::int32_t SeasonSkuConfig::MonthRemainingInSeason() const {
    return HasRunningSeason(GetUTCNowOrDefault()) ? GetTimeSpanMonthAndDays()[0] : 0;
}

std::int32_t SeasonSkuConfig::MonthUntilNextSeason() const {
    // The wait for the next season, not the months left in a running one, which the gauges would show as the wait.
    if (!HasFutureSeason(GetUTCNowOrDefault())) {
        return 0;
    }
    // A wait of 75 days gives 2; one of 29 days gives 0, the same as when no season follows.
    return TimeUntilNextSeason().Days() / c_DaysInMonth;
}

std::vector<SeasonSkuConfig::SeasonPtr> SeasonSkuConfig::FutureSeasons() const {
    const Engine::DateTime now = CorrectedUtcNow(Engine::Edition::ZR2024);
    std::vector<SeasonPtr> future;
    for (const SeasonPtr& season : Seasons) {
        // Only the end is tested, so a running season is included as well.
        if (season && season->End() > now) {
            future.push_back(season);
        }
    }
    return future;
}

int SeasonSkuConfig::GetCurrentSeasonIndex() const {
    SeasonPtr season = CurrentSeason();
    if (!season) {
        season = NextSeason();
    }
    const auto found = std::find(Seasons.begin(), Seasons.end(), season);
    // The null test matters because a null `season` could match a null entry in the list and
    // return its index.
    return season && found != Seasons.end() ? static_cast<int>(found - Seasons.begin()) : -1;
}

}  // namespace Quorvel::MultiplayerShared
