#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/reflection/TypeBuilder.h"
#include "engine/core/time/DateTime.h"
#include "game/seasons/SeasonConfig.h"
#include "game/seasons/SkuName.h"

namespace Quorvel::MultiplayerShared {

/// The seasons of one catalogue SKU, and the answers that every season screen asks for: which season runs, which
/// comes next and how long is left. The backend client sets `GetUTCNow` to its corrected clock before anyone reads
/// it; without a clock, now is the zero date-time. Nothing here is sorted: overlapping seasons answer with the one
/// listed first. Main thread only.
struct SeasonSkuConfig {
    using SeasonPtr = std::shared_ptr<SeasonConfig>;

    static void Describe(Engine::TypeBuilder<SeasonSkuConfig>& type);

    /// `SkuName` read afresh each time; throws std::invalid_argument when it names no SKU.
    template <class TSkus>
    TSkus Sku() const {
        return ParseSkuName<TSkus>(SkuName);
    }

    Engine::DateTime GetUTCNowOrDefault() const;

    /// Both bounds are strict.
    SeasonPtr GetSeasonAtDateTime(const Engine::DateTime& time) const;
    SeasonPtr CurrentSeason() const { return GetSeasonAtDateTime(GetUTCNowOrDefault()); }
    bool SeasonInProgress() const { return CurrentSeason() != nullptr; }

    SeasonPtr GetNextSeasonAtDateTime(const Engine::DateTime& time) const;
    SeasonPtr NextSeason() const { return GetNextSeasonAtDateTime(GetUTCNowOrDefault()); }
    /// The season listed just before the first one that starts after `time`: the last one that started, when the
    /// file is in start order. Null when none starts after `time` or the first one does.
    SeasonPtr GetPreviousSeasonAtDateTime(const Engine::DateTime& time) const;
    SeasonPtr PreviousSeason() const { return GetPreviousSeasonAtDateTime(GetUTCNowOrDefault()); }

    /// Counts a season from its start instant on, unlike CurrentSeason; zero when none runs.
    Engine::TimeSpan TimeRemainingInSeason() const;
    /// To the earliest future start, whatever the list order; zero when none.
    Engine::TimeSpan TimeUntilNextSeason() const;
    /// Months of 30 days and the days left over, of the time remaining while a season runs, else of the time until
    /// the next one. The argument is not read.
    std::array<std::int32_t, 2> GetTimeSpanMonthAndDays(const Engine::DateTime& unused = {}) const;
    std::int32_t MonthRemainingInSeason() const;
    /// Whole months of the wait for the next season, even while one runs.
    std::int32_t MonthUntilNextSeason() const;

    /// The seasons that have not ended by the 2024 edition's corrected clock, in list order.
    std::vector<SeasonPtr> FutureSeasons() const;
    /// The index of the current season, else of the next one, else -1.
    int GetCurrentSeasonIndex() const;

    std::function<Engine::DateTime()> GetUTCNow;
    std::string SkuName;
    std::vector<SeasonPtr> Seasons;

private:
    bool HasRunningSeason(const Engine::DateTime& now) const;
    bool HasFutureSeason(const Engine::DateTime& now) const;
};

}  // namespace Quorvel::MultiplayerShared
