/*
 * Checks DateTime arithmetic, its text patterns in both directions, and the wall clock that a test
 * can set. Dates out of range throw, while text that does not fit its pattern gives an empty
 * result.
 */
#include "engine/core/time/DateTime.h"

#include "tests/support/base/BaseFixture.h"

namespace Engine {
namespace {

TEST(DateTime, CountsTicksFromTheYearOne) {
    const DateTime leapDay(2024, 2, 29, 18, 5, 9, DateTimeKind::Utc);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::c_UnixEpochTicks);
    EXPECT_EQ(leapDay.ToUnixSeconds(), 1709229909);
    EXPECT_EQ(leapDay.DayOfWeek(), DayOfWeek::Thursday);
    // 2025 has no 29 February, so the day falls back to the 28th.
    EXPECT_EQ(leapDay.AddYears(1).ToString("s"), "2025-02-28T18:05:09");
    EXPECT_EQ((DateTime(2024, 2, 28) - leapDay).ToString(), "-1.18:05:09");
    EXPECT_EQ(DateTime::MaxValue().ToString("o"), "9999-12-31T23:59:59.9999999");
    EXPECT_THROW(DateTime(2025, 2, 29), std::out_of_range);
    EXPECT_THROW(leapDay + TimeSpan::MaxValue(), std::out_of_range);
    EXPECT_THROW(DateTime::FromUnixMilliseconds(INT64_MIN), std::out_of_range);
}

TEST(DateTime, WritesAndReadsPatterns) {
    const DateTime time(2025, 3, 1, 18, 30, 7, DateTimeKind::Utc);
    EXPECT_EQ(time.ToString("r"), "Sat, 01 Mar 2025 18:30:07 GMT");
    EXPECT_EQ(time.ToString("d MMMM yy 'at' h:mm tt"), "1 March 25 at 6:30 PM");
    // The last pattern has no separators and a 12-hour clock, so "20250301063007PM" must lead back
    // to 18:30:07.
    for (const char* format : {"s", "o", "u", "r", "dd/MM/yyyy HH:mm:ss", "yyyyMMddhhmmsstt"}) {
        EXPECT_EQ(DateTime::ParseExact(time.ToString(format), format), time) << format;
    }
    // In turn: a one-digit day, a day February lacks, missing seconds, a trailing space, and no
    // text.
    for (const char* bad :
         {"1/03/2025 18:30:07", "31/02/2025 18:30:07", "01/03/2025 18:30", "01/03/2025 18:30:07 ", ""}) {
        EXPECT_FALSE(DateTime::ParseExact(bad, "dd/MM/yyyy HH:mm:ss")) << bad;
    }
    EXPECT_EQ(DateTime::Parse("2025-03-01T19:30:07.25+01:00"), time.AddMilliseconds(250));
    EXPECT_EQ(DateTime::Parse("2025-03-01"), time.Date());
    EXPECT_EQ(DateTime::Parse(time.ToString()), time);
}

using WallClockTest = Testing::BaseFixture;

TEST_F(WallClockTest, DatesFollowTheInjectedClockAndZone) {
    WallClock::Set(DateTime(2025, 12, 31, 22, 0, 0));
    WallClock::SetUtcOffset(TimeSpan(1, 30, 0));
    // The clock now stands at 23:00 UTC. The offset of 1:30 carries local time to 00:30 in the
    // next year.
    WallClock::Advance(TimeSpan::FromHours(1));

    const DateTime local = DateTime::Now();
    EXPECT_EQ(local.ToString("o"), "2026-01-01T00:30:00.0000000+01:30");
    EXPECT_EQ(local.ToUniversalTime(), DateTime::UtcNow());
    EXPECT_EQ(DateTime::FromBinary(local.ToBinary()).ToString("o"), local.ToString("o"));
    // A UTC time's binary form is its ticks plus a mark in bit 62.
    EXPECT_EQ(DateTime::UtcNow().ToBinary(), DateTime::UtcNow().Ticks() + (std::int64_t{1} << 62));
}

}  // namespace
}  // namespace Engine
