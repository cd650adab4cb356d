#pragma once

#include <map>
#include <memory>
#include <utility>

#include "engine/core/time/DateTime.h"
#include "game/seasons/BaseSchedule.h"

namespace Quorvel::MultiplayerShared {

/// The schedule of each weekday (0 Sunday ... 6 Saturday) of a built week, and the slot and concert that are on at a
/// moment. It is keyed by weekday alone, so a date outside the week answers from the same weekday inside it. Main
/// thread only.
class WeekPlanning {
public:
    using Next = std::pair<Engine::DateTime, ScheduleItem>;

    bool Empty() const { return m_Days.empty(); }
    void Clear() { m_Days.clear(); }
    void Set(int weekday, std::shared_ptr<BaseSchedule> schedule) { m_Days[weekday] = std::move(schedule); }

    bool TryGetScheduleByDay(int weekday, std::shared_ptr<BaseSchedule>& schedule) const;
    bool TryGetScheduleItemByDateTime(const Engine::DateTime& time, ScheduleItem& item) const;
    bool TryGetConcertByDateTime(const Engine::DateTime& time, StageType stage, SkuValue sku,
                                 std::shared_ptr<Concert>& concert) const;
    /// The slot after `current` with a concert for the stage, that day or on one of the seven days after it; the
    /// date-time handed out is `time` moved by whole days.
    bool TryGetNextScheduleItem(const Engine::DateTime& time, const ScheduleItem& current, StageType stage,
                                SkuValue sku, Next& next) const;
    /// The first slot that begins after `time` with a concert for the stage; the date handed out is the midnight of
    /// the day found.
    bool TryGetNextScheduleItem(const Engine::DateTime& time, StageType stage, SkuValue sku, Next& next) const;

private:
    template <class FirstDay>
    bool FindNext(const Engine::DateTime& time, StageType stage, SkuValue sku, bool atMidnight, FirstDay firstDay,
                  Next& next) const;

    std::map<int, std::shared_ptr<BaseSchedule>> m_Days;
};

}  // namespace Quorvel::MultiplayerShared
