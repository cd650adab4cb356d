#include <gmock/gmock.h>

#include <string>

#include "engine/core/reflection/Json.h"
#include "game/seasons/HappyHoursConfig.h"

namespace Quorvel::MultiplayerShared {
namespace {

using Engine::DateTime;
using Engine::TimeSpan;

// 1 October 2025 is a Wednesday, 5 October a Sunday.
DateTime Moment(int month, int day, int hour, int minute = 0, int year = 2025) {
    return DateTime(year, month, day, hour, minute, 0, Engine::DateTimeKind::Utc);
}

HappyHourServerTypeConfig Windows(std::vector<HappyHourConfig> windows, const DateTime& now) {
    HappyHourServerTypeConfig entry;
    entry.SkuName = "Base";
    for (const HappyHourConfig& window : windows) {
        entry.HappyHours.push_back(std::make_shared<HappyHourConfig>(window));
    }
    entry.GetUTCNow = [now] { return now; };
    return entry;
}

TEST(HappyHours, RunFromTheirStartMinuteToTheirEnd) {
    const HappyHourConfig window{3, 18, 30, 60};
    const std::vector<std::pair<DateTime, bool>> cases = {
        {Moment(10, 1, 18, 10), false}, {Moment(10, 1, 18, 30), true},  {Moment(10, 1, 19, 29), true},
        {Moment(10, 1, 19, 30), false}, {Moment(10, 2, 18, 45), false},
    };
    for (const auto& [time, running] : cases) {
        EXPECT_EQ(window.IsHappyHour(time), running) << time.ToString();
    }

    // Not yet begun at 18:10: no time left, no negative fill.
    EXPECT_EQ(Windows({window}, Moment(10, 1, 18, 10)).TimeRemainingInHappyHour(), TimeSpan::Zero());
    const auto during = Windows({window}, Moment(10, 1, 18, 45));
    EXPECT_EQ(during.TimeRemainingInHappyHour(), TimeSpan::FromMinutes(45));
    EXPECT_EQ(during.HappyHourTotalTimeSpan(), TimeSpan::FromMinutes(60));
    EXPECT_EQ(during.currentHappyHourStartDate(), Moment(10, 1, 18, 30));
    EXPECT_EQ(during.currentHappyHourEndDate(), Moment(10, 1, 19, 30));
    EXPECT_EQ(window.GetEndDate(Moment(10, 1, 18, 45)), Moment(10, 1, 19, 30));
    EXPECT_EQ(window.GetEndDate(Moment(10, 1, 20, 0)), DateTime::MinValue());
}

TEST(HappyHours, StopAtMidnight) {
    const HappyHourConfig late{3, 23, 0, 120};
    EXPECT_TRUE(late.IsHappyHour(Moment(10, 1, 23, 59)));
    EXPECT_FALSE(late.IsHappyHour(Moment(10, 2, 0, 30)));
}

TEST(HappyHours, FindTheNextStartAndThePreviousEnd) {
    const std::vector<HappyHourConfig> week = {{0, 20, 0, 60}, {3, 20, 0, 60}};
    const auto wednesday = Windows(week, Moment(10, 1, 21, 30));
    EXPECT_EQ(wednesday.GetNextHappyHourStartDate(), Moment(10, 5, 20, 0));
    EXPECT_EQ(wednesday.GetPreviousHappyHourEndDate(), Moment(10, 1, 21, 0));
    const auto monday = Windows(week, Moment(10, 6, 9, 0));
    EXPECT_EQ(monday.GetNextHappyHourStartDate(), Moment(10, 8, 20, 0));
    EXPECT_EQ(monday.GetPreviousHappyHourEndDate(), Moment(10, 5, 21, 0));

    // On a Sunday whose own window has just ended, that end is the previous one, not last Monday's.
    const auto sunday = Windows({{0, 20, 0, 60}, {1, 18, 0, 60}}, Moment(10, 5, 22, 0));
    EXPECT_EQ(sunday.GetPreviousHappyHourEndDate(), Moment(10, 5, 21, 0));
    // Earlier that Sunday, last Monday's end is the latest.
    EXPECT_EQ(Windows({{0, 20, 0, 60}, {1, 18, 0, 60}}, Moment(10, 5, 9, 0)).GetPreviousHappyHourEndDate(),
              Moment(9, 29, 19, 0));
    // A window later in the week ended last week.
    EXPECT_EQ(Windows({{6, 10, 0, 30}}, Moment(10, 1, 9, 0)).GetPreviousHappyHourEndDate(), Moment(9, 27, 10, 30));
}

TEST(HappyHours, CountDownToTheNextStartAcrossMonthsYearsAndWeeks) {
    // 28 November 2025 is a Friday; a Wednesday window lies in December.
    EXPECT_EQ(Windows({{3, 12, 0, 60}}, Moment(11, 28, 12, 0)).TimeUntilNextHappyHour(), TimeSpan::FromDays(5));
    // 29 December is a Monday; Friday is 2 January.
    EXPECT_EQ(Windows({{5, 8, 0, 60}}, Moment(12, 29, 8, 0)).TimeUntilNextHappyHour(), TimeSpan::FromDays(4));

    // A single weekly window that began earlier today comes again in a week.
    const auto passed = Windows({{3, 10, 0, 60}}, Moment(10, 1, 18, 0));
    EXPECT_EQ(passed.TimeUntilNextHappyHour(), TimeSpan(6, 16, 0, 0));
    EXPECT_EQ(Windows({}, Moment(10, 1, 18, 0)).TimeUntilNextHappyHour(), TimeSpan::MaxValue());
}

TEST(HappyHours, AnswerEmptyListsWithZeroDates) {
    const auto none = Windows({}, Moment(10, 1, 18, 0));
    EXPECT_EQ(none.GetNextHappyHourStartDate(), DateTime());
    EXPECT_EQ(none.GetPreviousHappyHourEndDate(), DateTime());
    EXPECT_EQ(none.currentHappyHourStartDate(), DateTime());
    EXPECT_EQ(none.TimeRemainingInHappyHour(), TimeSpan::Zero());
    EXPECT_EQ(none.TotalTimeUntilNextHappyHour(), TimeSpan::MaxValue());
}

TEST(HappyHours, MeasureTheSpanBetweenTwoWindows) {
    // The predecessor's start is taken on the coming window's date, so only windows of one day qualify.
    const auto between = Windows({{3, 12, 0, 60}, {3, 20, 0, 60}}, Moment(10, 1, 15, 0));
    EXPECT_EQ(between.TotalTimeUntilNextHappyHour(), TimeSpan(8, 0, 0));
    const auto apart = Windows({{1, 18, 0, 60}, {3, 20, 0, 60}}, Moment(9, 30, 12, 0));
    EXPECT_EQ(apart.TotalTimeUntilNextHappyHour(), TimeSpan::MaxValue());
}

TEST(HappyHoursConfig, ReadsTheFileAndAsksEachSku) {
    const auto file = Engine::Json::FromJson<HappyHoursConfig>(R"({"Skus": [
        {"SkuName": "Base", "HappyHours": [{"DayNumber": 3, "StartHour": 18, "StartMinute": 30,
                                            "MinuteDuration": 60}]},
        {"SkuName": "Fr"}]})");
    EXPECT_TRUE(file.IsHappyHour(QBGame::Skus::Base, Moment(10, 1, 19, 0)));
    EXPECT_FALSE(file.IsHappyHour(QBGame::Skus::Fr, Moment(10, 1, 19, 0)));
    EXPECT_FALSE(file.IsHappyHour(QBGame::Skus::Uk, Moment(10, 1, 19, 0)));
    EXPECT_TRUE(file.IsAnySKUHappyHour(Moment(10, 1, 19, 0)));
    EXPECT_FALSE(file.IsAnySKUHappyHour(Moment(10, 1, 20, 0)));

    // In the 2024 numbering "Base" is 7.
    EXPECT_NE(file.GetConfig(::ZR2024::QBGame::Skus::Base), nullptr);
    const auto broken = Engine::Json::FromJson<HappyHoursConfig>(R"({"Skus": [{"SkuName": "Moon"}]})");
    EXPECT_THROW(broken.GetConfig(QBGame::Skus::Base), std::invalid_argument);
}

// A window that read with an hour of 63 made every later question about the running SKU throw, at each frame of
// the showtime widgets; a weekday, start or length outside its range refuses the file instead.
TEST(HappyHoursConfig, RefusesAFileWithAWindowOutsideItsRanges) {
    const auto file = [](const std::string& window) {
        return R"({"Skus": [{"SkuName": "Base", "HappyHours": [)" + window + "]}]}";
    };
    for (const char* window : {R"({"DayNumber": 3, "StartHour": 63, "StartMinute": 30, "MinuteDuration": 61})",
                               R"({"DayNumber": 7, "StartHour": 18})", R"({"DayNumber": -1})", R"({"StartHour": 24})",
                               R"({"StartHour": -1})", R"({"StartMinute": 60})", R"({"MinuteDuration": -1})",
                               R"({"MinuteDuration": -2147483648})"}) {
        EXPECT_THROW(Engine::Json::FromJson<HappyHoursConfig>(file(window)), Engine::DataError) << window;
    }
    const auto edges = Engine::Json::FromJson<HappyHoursConfig>(
        file(R"({"DayNumber": 6, "StartHour": 23, "StartMinute": 59, "MinuteDuration": 0})"));
    const auto sunday = Engine::Json::FromJson<HappyHoursConfig>(file(R"({"DayNumber": 0, "StartHour": 0})"));
    EXPECT_EQ(edges.Skus.at(0)->HappyHours.at(0)->StartMinute, 59);
    EXPECT_EQ(sunday.Skus.at(0)->HappyHours.at(0)->DayNumber, 0);
}

TEST(HappyHourConfig, RefusesAStartThatIsNoTimeOfDay) {
    const HappyHourConfig bad{3, 25, 0, 60};
    EXPECT_THROW(bad.ToDateTimeForDay(Moment(10, 1, 0)), std::out_of_range);
}

}  // namespace
}  // namespace Quorvel::MultiplayerShared
