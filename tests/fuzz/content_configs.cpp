// The configurations that the content server publishes, read as the backend client reads them: the first byte picks
// the file and the edition, the rest is its JSON. A file may be refused with DataError while it is read; the seasons
// and happy hours refuse a SKU name that names none with std::invalid_argument, and a festival planning without a
// schedule for a day of the week with std::runtime_error. Whatever reads is then asked what the screens ask of it.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "app/globals/Skus.h"
#include "engine/core/object/Edition.h"
#include "engine/core/reflection/Json.h"
#include "engine/core/time/DateTime.h"
#include "game/seasons/HappyHoursConfig.h"
#include "game/seasons/Planning.h"
#include "game/seasons/PlanningRetriever.h"
#include "game/seasons/SeasonsConfig.h"
#include "game/seasons/WeekPlanning.h"
#include "game/stage/StageStateConfig.h"

namespace {

using namespace Quorvel::MultiplayerShared;

/// A moment inside the content's seasons and weeks, and the zero date-time that stands for no clock.
const Engine::DateTime c_Moments[] = {Engine::DateTime(2025, 9, 15, 18, 45, 0, Engine::DateTimeKind::Utc),
                                      Engine::DateTime()};

void AskSeasons(SeasonSkuConfig& config, const Engine::DateTime& now) {
    config.GetUTCNow = [now] { return now; };
    config.CurrentSeason();
    config.NextSeason();
    config.PreviousSeason();
    config.TimeRemainingInSeason();
    config.TimeUntilNextSeason();
    config.GetTimeSpanMonthAndDays();
    config.MonthRemainingInSeason();
    config.MonthUntilNextSeason();
    config.GetCurrentSeasonIndex();
    for (const auto& season : config.Seasons) {
        if (season) {
            season->SeasonNumber();
            season->SeasonMasteryId();
            season->Start();
            season->End();
        }
    }
}

template <class TSkus, int Count>
void ReadSeasons(const Engine::Node& file) {
    const auto config = Engine::Json::FromNode<SeasonsConfig>(file);
    for (int sku = 0; sku < Count; ++sku) {
        try {
            if (const auto schedule = config.GetConfig(static_cast<TSkus>(sku))) {
                for (const Engine::DateTime& now : c_Moments) {
                    AskSeasons(*schedule, now);
                }
                schedule->FutureSeasons();
            }
        } catch (const std::invalid_argument&) {
        }
    }
}

void AskHappyHours(HappyHourServerTypeConfig& config, const Engine::DateTime& now) {
    config.GetUTCNow = [now] { return now; };
    config.RunningHappyHour();
    config.currentHappyHourStartDate();
    config.currentHappyHourEndDate();
    config.TimeRemainingInHappyHour();
    config.HappyHourTotalTimeSpan();
    config.GetNextHappyHourStartDate();
    config.GetPreviousHappyHourEndDate();
    config.TimeUntilNextHappyHour();
    config.TotalTimeUntilNextHappyHour();
}

template <class TSkus, int Count>
void ReadHappyHours(const Engine::Node& file) {
    const auto config = Engine::Json::FromNode<HappyHoursConfig>(file);
    for (int sku = 0; sku < Count; ++sku) {
        try {
            // Happy hours always have the corrected clock, and never the zero date-time.
            if (const auto schedule = config.GetConfig(static_cast<TSkus>(sku))) {
                AskHappyHours(*schedule, c_Moments[0]);
            }
            config.IsHappyHour(static_cast<TSkus>(sku), c_Moments[0]);
        } catch (const std::invalid_argument&) {
        }
    }
}

/// The week that the planning retriever builds from the first moment on, and what the festival screens ask of it.
void ReadPlanning(const Engine::Node& file) {
    const auto planning = Engine::Json::FromNode<Planning>(file);
    WeekPlanning week;
    const Engine::DateTime first = c_Moments[0];
    for (int day = 0; day < PlanningRetriever::DAYS_AMOUNT; ++day) {
        const Engine::DateTime date = first.Date().AddDays(day);
        const SpecialSchedule::Date calendarDate = SpecialSchedule::Date::FromDateTime(date);
        std::shared_ptr<SpecialSchedule> special;
        std::shared_ptr<BaseSchedule> schedule;
        if (PlanningRetriever::TryGetSpecialSchedule(calendarDate, planning.specialSchedules, special)) {
            schedule = special;
        } else {
            schedule = PlanningRetriever::GetNormalSchedule(calendarDate, planning.regularSchedules);
        }
        if (!schedule) {
            return;
        }
        schedule->Init();
        week.Set(static_cast<int>(date.DayOfWeek()), schedule);
    }
    for (int hour = 0; hour < 24; hour += 5) {
        const Engine::DateTime time = first.Date().AddHours(hour);
        ScheduleItem item;
        week.TryGetScheduleItemByDateTime(time, item);
        for (const StageType stage : {StageType::Local, StageType::Main}) {
            std::shared_ptr<Concert> concert;
            week.TryGetConcertByDateTime(time, stage, 0, concert);
            WeekPlanning::Next next;
            week.TryGetNextScheduleItem(time, stage, 0, next);
            week.TryGetNextScheduleItem(time, item, stage, 0, next);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const Engine::Edition edition = data[0] & 1 ? Engine::Edition::ZR2024 : Engine::Edition::ZR2025;
    const Engine::EditionScope scope(edition);
    try {
        const Engine::Node file = Engine::Json::Parse(text);
        switch ((data[0] >> 1) % 4) {
            case 0:
                if (edition == Engine::Edition::ZR2024) {
                    ReadSeasons<::ZR2024::QBGame::Skus, static_cast<int>(::ZR2024::QBGame::Skus::Count)>(file);
                } else {
                    ReadSeasons<::QBGame::Skus, static_cast<int>(::QBGame::Skus::Uk) + 1>(file);
                }
                break;
            case 1:
                if (edition == Engine::Edition::ZR2024) {
                    ReadHappyHours<::ZR2024::QBGame::Skus, static_cast<int>(::ZR2024::QBGame::Skus::Count)>(file);
                } else {
                    ReadHappyHours<::QBGame::Skus, static_cast<int>(::QBGame::Skus::Uk) + 1>(file);
                }
                break;
            case 2:
                Engine::Json::FromNode<StageStateConfig>(file);
                break;
            default:
                ReadPlanning(file);
                break;
        }
    } catch (const Engine::DataError&) {
    }
    return 0;
}
