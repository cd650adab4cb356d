/*
 * Answers what the showtime widgets ask about one SKU's weekly windows by turning each weekday and
 * start time into concrete dates around the present. RunningHappyHour serves the questions about
 * the current window, NextStart most of those about coming or past ones. Nothing is cached, so two
 * calls may see different times. Null windows in the list are tolerated, and a question without an
 * answer yields a zero date, a zero span or the largest span, which callers must tell apart from
 * real values.
 */
#include "game/seasons/HappyHourServerTypeConfig.h"

#include <cstdlib>

#include "engine/core/reflection/TypeOf.h"
#include "game/seasons/CorrectedClock.h"

namespace Quorvel::MultiplayerShared {
namespace {

constexpr int c_DaysInWeek = 7;

int WeekdayOf(const Engine::DateTime& time) {
    return static_cast<int>(time.DayOfWeek());
}

// Counts from midnight of today, so the time of day in `now` has no effect; the window supplies
// the start time. Adding days to a date also carries over month and year ends.
Engine::DateTime StartInDays(const HappyHourConfig& window, const Engine::DateTime& now, int days) {
    return window.ToDateTimeForDay(now.Date().AddDays(days));
}

}  // namespace

void HappyHourServerTypeConfig::Describe(Engine::TypeBuilder<HappyHourServerTypeConfig>& type) {
    type.Field("SkuName", &HappyHourServerTypeConfig::SkuName);
    type.Field("HappyHours", &HappyHourServerTypeConfig::HappyHours);
}

Engine::DateTime HappyHourServerTypeConfig::Now() const {
    return GetUTCNow ? GetUTCNow() : CorrectedUtcNow(edition);
}

// When windows overlap, the one earlier in the list wins, even if the other started first.
HappyHourServerTypeConfig::WindowPtr HappyHourServerTypeConfig::RunningHappyHour() const {
    const Engine::DateTime now = Now();
    for (const WindowPtr& window : HappyHours) {
        if (window && window->IsHappyHour(now)) {
            return window;
        }
    }
    return nullptr;
}

Engine::DateTime HappyHourServerTypeConfig::currentHappyHourStartDate() const {
    const WindowPtr window = RunningHappyHour();
    return window ? window->ToDateTimeForDay(Now()) : Engine::DateTime();
}

Engine::DateTime HappyHourServerTypeConfig::currentHappyHourEndDate() const {
    const WindowPtr window = RunningHappyHour();
    return window ? window->ToDateTimeForDay(Now()) + window->Duration() : Engine::DateTime();
}

Engine::TimeSpan HappyHourServerTypeConfig::TimeRemainingInHappyHour() const {
    const Engine::DateTime now = Now();
    const WindowPtr window = RunningHappyHour();
    // The start date is rebuilt from today, which holds because a window runs only on its own
    // weekday. A 90-minute window from 18:00 has 20 minutes left at 19:10.
    return window ? window->ToDateTimeForDay(now) + window->Duration() - now : Engine::TimeSpan::Zero();
}

Engine::TimeSpan HappyHourServerTypeConfig::HappyHourTotalTimeSpan() const {
    const WindowPtr window = RunningHappyHour();
    return window ? window->Duration() : Engine::TimeSpan::Zero();
}

Engine::DateTime HappyHourServerTypeConfig::GetNextHappyHourStartDate() const {
    const Engine::DateTime now = Now();
    const int today = WeekdayOf(now);
    // Returns at the first window still ahead this week without comparing it with later ones, so
    // the list must be in order of weekday and, within a day, of start time.
    for (const WindowPtr& window : HappyHours) {
        if (!window) {
            continue;
        }
        if (window->DayNumber > today) {
            return StartInDays(*window, now, window->DayNumber - today);
        }
        if (window->DayNumber == today && now < window->ToDateTimeForDay(now)) {
            return window->ToDateTimeForDay(now);
        }
    }
    if (HappyHours.empty() || !HappyHours.front()) {
        return Engine::DateTime();
    }
    const HappyHourConfig& first = *HappyHours.front();
    // Reached when no window is left this week, so the first window's weekday is today's or an
    // earlier one and it comes round next week. On Friday (5) with a first window on Sunday (0)
    // that is 7 - 5 = 2 days; for today's own weekday it is 7.
    return StartInDays(first, now, c_DaysInWeek - std::abs(first.DayNumber - today));
}

Engine::DateTime HappyHourServerTypeConfig::GetPreviousHappyHourEndDate() const {
    // Each window's most recent end at or before now, the latest of them: on a Sunday whose own window has just
    // ended that is today's end, not last Monday's.
    const Engine::DateTime now = Now();
    Engine::DateTime latest;
    for (const WindowPtr& window : HappyHours) {
        if (!window) {
            continue;
        }
        // NextStart may give today or a later day, so the end can lie ahead and is moved back by
        // whole weeks. On Sunday at 20:00, a Sunday window that ended at 19:00 stays as it is,
        // while Monday's goes back from tomorrow to six days ago.
        Engine::DateTime end = NextStart(*window, now) + window->Duration();
        while (end > now) {
            end -= Engine::TimeSpan::FromDays(c_DaysInWeek);
        }
        if (end > latest) {
            latest = end;
        }
    }
    return latest;
}

Engine::TimeSpan HappyHourServerTypeConfig::TimeUntilNextHappyHour() const {
    const Engine::DateTime now = Now();
    Engine::TimeSpan best = Engine::TimeSpan::MaxValue();
    for (const WindowPtr& window : HappyHours) {
        if (!window) {
            continue;
        }
        Engine::TimeSpan span = NextStart(*window, now) - now;
        // A start at exactly `now` counts as passed too. On a Wednesday at 20:00, a Wednesday
        // window from 18:00 gives -2 hours, which becomes 6 days and 22 hours.
        if (span <= Engine::TimeSpan::Zero()) {
            // Today's start has passed: the window comes again a week later.
            span += Engine::TimeSpan::FromDays(c_DaysInWeek);
        }
        if (span < best) {
            best = span;
        }
    }
    return best;
}

Engine::TimeSpan HappyHourServerTypeConfig::TotalTimeUntilNextHappyHour() const {
    const Engine::DateTime now = Now();
    Engine::TimeSpan result = Engine::TimeSpan::MaxValue();
    for (std::size_t index = 0; index < HappyHours.size(); ++index) {
        if (!HappyHours[index]) {
            continue;
        }
        const Engine::DateTime start = NextStart(*HappyHours[index], now);
        Engine::DateTime previous = now;
        if (index > 0 && HappyHours[index - 1]) {
            previous = HappyHours[index - 1]->ToDateTimeForDay(start);
        }
        if (previous < now && now < start) {
            result = start - previous;
        }
    }
    return result;
}

// Looks at weekdays only, so on the window's own day the result may already lie in the past;
// callers have to handle that. From Friday (5) to a Monday window (1), -4 + 7 gives 3 days.
Engine::DateTime HappyHourServerTypeConfig::NextStart(const HappyHourConfig& window, const Engine::DateTime& now) {
    int days = window.DayNumber - WeekdayOf(now);
    if (days < 0) {
        days += c_DaysInWeek;
    }
    return StartInDays(window, now, days);
}

}  // namespace Quorvel::MultiplayerShared
