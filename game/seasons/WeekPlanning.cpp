/*
 * Answers what is on at a moment, and what comes next, from a map of weekday to schedule. A lookup
 * turns the date-time into a weekday, then into a time of day, and leaves the choice of slot and
 * concert to the schedule. Both searches for the next slot share one walk over the days and differ
 * only in how they treat the first day and in the date they hand out. No time is converted here,
 * so callers pass UTC, as the slots are.
 */
#include "game/seasons/WeekPlanning.h"

namespace Quorvel::MultiplayerShared {
namespace {

constexpr int c_WeekDays = 7;

int WeekdayOf(const Engine::DateTime& time) {
    return static_cast<int>(time.DayOfWeek());
}

}  // namespace

bool WeekPlanning::TryGetScheduleByDay(int weekday, std::shared_ptr<BaseSchedule>& schedule) const {
    const auto found = m_Days.find(weekday);
    // A weekday set to a null schedule counts as missing, so success always comes with a usable
    // pointer.
    schedule = found == m_Days.end() ? nullptr : found->second;
    return schedule != nullptr;
}

bool WeekPlanning::TryGetScheduleItemByDateTime(const Engine::DateTime& time, ScheduleItem& item) const {
    std::shared_ptr<BaseSchedule> schedule;
    if (!TryGetScheduleByDay(WeekdayOf(time), schedule)) {
        item = ScheduleItem();
        return false;
    }
    return schedule->TryGetScheduleItem(TimeSlot::Time::FromDateTime(time), item);
}

bool WeekPlanning::TryGetConcertByDateTime(const Engine::DateTime& time, StageType stage, SkuValue sku,
                                           std::shared_ptr<Concert>& concert) const {
    ScheduleItem item;
    if (!TryGetScheduleItemByDateTime(time, item)) {
        concert = nullptr;
        return false;
    }
    // False can mean that no slot is on, or that the slot has no concert for this stage and SKU.
    return item.TryGetConcert(stage, sku, concert);
}

// Asks `firstDay` about the weekday of `time`, then takes the first fitting slot of the days after
// it. If only Wednesday has a schedule and its last slot has passed, steps 0 to 5 find nothing and
// step 6 gives the first slot of the next Wednesday. `next` is reset first, so a failed search
// leaves it at its default.
template <class FirstDay>
bool WeekPlanning::FindNext(const Engine::DateTime& time, StageType stage, SkuValue sku, bool atMidnight,
                            FirstDay firstDay, Next& next) const {
    next = Next();
    if (m_Days.empty()) {
        return false;
    }
    std::shared_ptr<BaseSchedule> schedule;
    ScheduleItem item;
    if (TryGetScheduleByDay(WeekdayOf(time), schedule) && firstDay(*schedule, item)) {
        next = {atMidnight ? time.Date() : time, item};
        return true;
    }
    Engine::DateTime day = time;
    // The seventh step reaches the same weekday a week later.
    for (int step = 0; step < c_WeekDays; ++step) {
        day = day.AddDays(1);
        if (TryGetScheduleByDay(WeekdayOf(day), schedule) && schedule->TryGetFirstScheduleItem(stage, sku, item)) {
            // Without `atMidnight` the time of day is kept: Monday 18:05 with a slot found on
            // Tuesday gives Tuesday 18:05, not the slot's begin.
            next = {atMidnight ? day.Date() : day, item};
            return true;
        }
    }
    return false;
}

bool WeekPlanning::TryGetNextScheduleItem(const Engine::DateTime& time, const ScheduleItem& current, StageType stage,
                                          SkuValue sku, Next& next) const {
    return FindNext(
        time, stage, sku, false,
        [&](const BaseSchedule& schedule, ScheduleItem& item) {
            return schedule.TryGetNextScheduleItem(current, stage, sku, item);
        },
        next);
}

bool WeekPlanning::TryGetNextScheduleItem(const Engine::DateTime& time, StageType stage, SkuValue sku,
                                          Next& next) const {
    const TimeSlot::Time moment = TimeSlot::Time::FromDateTime(time);
    return FindNext(
        time, stage, sku, true,
        [&](const BaseSchedule& schedule, ScheduleItem& item) {
            return schedule.TryGetNextScheduleItem(moment, stage, sku, item);
        },
        next);
}

}  // namespace Quorvel::MultiplayerShared
