/*
 * Checks the planning records without any download: a JSON text is parsed into a Planning, Init
 * puts a schedule's slots in order, and the lookups by time, stage and SKU then work on that
 * order. Further tests cover slot progress, concert criteria, calendar dates and local times. Some
 * results depend on state outside the records, namely the current edition and the wall clock's UTC
 * offset, which a test sets for itself.
 */
#include <gmock/gmock.h>

#include "engine/core/reflection/Json.h"
#include "game/seasons/Planning.h"

namespace Quorvel::MultiplayerShared {
namespace {

using Time = TimeSlot::Time;

/// One Wednesday with its slots out of order: the evening slot has a main concert, the noon slot only a local one
/// for SKU 2, and the afternoon slot nothing.
constexpr const char* c_PlanningFile = R"({
    "regularSchedules": [{"name": "Wednesday", "dayOfWeek": 3, "schedule": [
        {"slot": {"beginTime": {"hour": 18, "minute": 0}, "endTime": {"hour": 24, "minute": 0}},
         "mainConcert": {"name": "Night Bloom", "criteria": {"genres": ["Pop"], "decade": 1990}}},
        {"slot": {"beginTime": {"hour": 10, "minute": 0}, "endTime": {"hour": 12, "minute": 0}},
         "localConcerts": [{"Sku": 2, "sku": 1, "concert": {"name": "Morning Tide"}}],
         "mainConcert": {"name": ""}},
        {"slot": {"beginTime": {"hour": 12, "minute": 0}, "endTime": {"hour": 18, "minute": 0}}}]},
        {"name": "Default"}],
    "specialSchedules": [{"name": "Fest", "dates": [{"year": 2025, "month": 12, "day": 31}]}]})";

class Schedules : public testing::Test {
protected:
    // Init sorts the slots by begin time and numbers them, so in these tests index 0 is the 10:00
    // slot, 1 the 12:00 slot and 2 the 18:00 slot. m_Wednesday shares its object with m_Planning,
    // which therefore sees the sorted order as well.
    void SetUp() override {
        m_Planning = Engine::Json::FromJson<Planning>(c_PlanningFile);
        m_Wednesday = m_Planning.regularSchedules[0];
        m_Wednesday->Init();
    }

    Planning m_Planning;
    std::shared_ptr<RegularSchedule> m_Wednesday;
};

TEST_F(Schedules, SortTheirSlotsAndFindTheOneThatHoldsATime) {
    EXPECT_EQ(m_Wednesday->schedule[0].slot.beginTime.hour, 10);
    EXPECT_EQ(m_Wednesday->schedule[2].Index, 2);

    // Each row gives a time and the begin hour of the slot expected to hold it, or -1 for none. A
    // slot includes its begin and excludes its end, so 12:00 belongs to the slot from 12 to 18 and
    // not to the one from 10 to 12.
    const std::vector<std::pair<Time, int>> cases = {
        {{11, 59}, 10}, {{12, 0}, 12}, {{23, 59}, 18}, {{0, 0}, -1}, {{9, 59}, -1}};
    for (const auto& [time, begin] : cases) {
        // A new item for each row, so that a failed lookup shows the default hour 0 and not the
        // result of the row before.
        ScheduleItem item;
        EXPECT_EQ(m_Wednesday->TryGetScheduleItem(time, item), begin >= 0);
        EXPECT_EQ(item.slot.beginTime.hour, begin >= 0 ? begin : 0) << time.hour << ":" << time.minute;
    }
}

TEST_F(Schedules, FindTheNextSlotWithAConcertForTheStage) {
    ScheduleItem item;
    // The 12:00 slot is passed over because it has no main concert, which leaves the one at 18:00.
    // A slot that begins exactly at the given time isn't a next one, so asking from 18:00 finds
    // nothing.
    ASSERT_TRUE(m_Wednesday->TryGetNextScheduleItem(Time{10, 0}, StageType::Main, 2, item));
    EXPECT_EQ(item.slot.beginTime.hour, 18);
    EXPECT_FALSE(m_Wednesday->TryGetNextScheduleItem(Time{18, 0}, StageType::Main, 2, item));
    EXPECT_FALSE(m_Wednesday->TryGetNextScheduleItem(Time{9, 0}, StageType::Local, 3, item));

    ASSERT_TRUE(m_Wednesday->TryGetFirstScheduleItem(StageType::Local, 2, item));
    EXPECT_EQ(item.Index, 0);
    // The same item is both the starting point and the result, so the method has to finish reading
    // the one before it writes the other.
    ASSERT_TRUE(m_Wednesday->TryGetNextScheduleItem(item, StageType::Main, 2, item));
    EXPECT_EQ(item.Index, 2);
    // A stage value outside the two takes any slot.
    ASSERT_TRUE(m_Wednesday->TryGetNextScheduleItem(m_Wednesday->schedule[0], static_cast<StageType>(5), 0, item));
    EXPECT_EQ(item.Index, 1);

    const auto& empty = m_Planning.regularSchedules[1];
    empty->Init();
    EXPECT_FALSE(empty->TryGetFirstScheduleItem(StageType::Main, 2, item));
    EXPECT_FALSE(empty->TryGetScheduleItem(Time{12, 0}, item));
}

TEST_F(Schedules, HandOutConcertsByEdition) {
    // This is the 10:00 slot. Its main concert exists but has an empty name, and its local entry
    // carries both `Sku` 2 and `sku` 1, which differ only in case.
    const ScheduleItem& noon = m_Wednesday->schedule[0];
    std::shared_ptr<Concert> concert;
    EXPECT_FALSE(noon.TryGetConcert(StageType::Main, 2, concert));
    ASSERT_NE(concert, nullptr);  // the nameless main concert itself
    EXPECT_TRUE(noon.TryGetConcert(StageType::Local, 2, concert));
    EXPECT_EQ(concert->name, "Morning Tide");
    EXPECT_FALSE(noon.TryGetConcert(StageType::Local, 3, concert));
    EXPECT_EQ(concert, nullptr);
    // Being live asks only whether the slot has a main concert, so the nameless one counts here
    // although TryGetConcert refuses it. The 12:00 slot has none at all.
    EXPECT_TRUE(noon.IsConcertLiveBySku(StageType::Main, 2));
    EXPECT_FALSE(m_Wednesday->schedule[1].IsConcertLiveBySku(StageType::Main, 2));

    // The 2024 line reads `sku` and lets the local concert stand in for a missing main one.
    const Engine::EditionScope scope(Engine::Edition::ZR2024);
    const Planning older = Engine::Json::FromJson<Planning>(c_PlanningFile);
    // Init isn't called on this copy, so the slots keep the file's order and the 10:00 slot is at
    // index 1, not 0.
    const ScheduleItem& oldNoon = older.regularSchedules[0]->schedule[1];
    EXPECT_TRUE(oldNoon.TryGetConcert(StageType::Main, 1, concert));
    EXPECT_EQ(concert->name, "Morning Tide");
    EXPECT_FALSE(oldNoon.TryGetConcert(StageType::Main, 2, concert));
}

TEST_F(Schedules, MeasureTheProgressOfASlot) {
    const ScheduleItem& noon = m_Wednesday->schedule[0];
    const Engine::DateTime day(2025, 10, 1);
    // One of the slot's two hours has passed at 11:00. Neither measure is clamped: progress is
    // negative before the slot begins, and the remaining time is negative after it ends.
    EXPECT_DOUBLE_EQ(noon.GetProgress(day.AddHours(11)), 0.5);
    EXPECT_LT(noon.GetProgress(day.AddHours(9)), 0.0);
    EXPECT_EQ(noon.GetRemainingTime(day.AddHours(11.5)), Engine::TimeSpan(0, 30, 0));
    EXPECT_LT(noon.GetRemainingTime(day.AddHours(13)), Engine::TimeSpan::Zero());
}

TEST(ConcertCriteria, CompareTextsExactlyAndYearsByDecade) {
    Concert::Criteria criteria;
    criteria.genres = {"Pop"};
    criteria.decade = 1990;
    EXPECT_TRUE(criteria.IsGenreValid("Pop"));
    EXPECT_FALSE(criteria.IsGenreValid("pop"));
    // No themes are set, and an empty list accepts any text.
    EXPECT_TRUE(criteria.IsThemeValid("Love"));
    // Decade 1990 takes the years 1990 to 1999; a decade of 0 means no limit, so 1912 passes
    // below.
    EXPECT_TRUE(criteria.IsYearValid(1999));
    EXPECT_FALSE(criteria.IsYearValid(2000));
    criteria.decade = 0;
    EXPECT_TRUE(criteria.IsYearValid(1912));
    EXPECT_FALSE(criteria.HasDecade());
    EXPECT_FALSE(EventTools::IsValid(nullptr));
}

TEST(PlanningDates, MatchCalendarDaysAndOrderWeekdaysFromMonday) {
    const auto planning = Engine::Json::FromJson<Planning>(c_PlanningFile);
    const auto& fest = planning.specialSchedules[0];
    // FromDateTime drops the time of day, so 23:00 still matches the listed date.
    EXPECT_TRUE(fest->IsDateValid(SpecialSchedule::Date::FromDateTime(Engine::DateTime(2025, 12, 31, 23, 0))));
    EXPECT_FALSE(fest->IsDateValid(SpecialSchedule::Date{2025, 12, 30}));
    EXPECT_EQ(fest->dates[0].DayOfWeek(), Engine::DayOfWeek::Wednesday);
    // 30 February is refused with an exception; it doesn't roll over into March.
    EXPECT_THROW(SpecialSchedule::Date({2025, 2, 30}).ToDateTime(), std::out_of_range);

    // Weekdays count from Sunday as 0, indexes from Monday as 0. The two functions undo each
    // other: Sunday goes to 6 and back to 0.
    EXPECT_EQ(EventTools::DayToIndex(0), 6);
    EXPECT_EQ(EventTools::DayToIndex(1), 0);
    EXPECT_EQ(EventTools::IndexToDay(6), 0);
    EXPECT_EQ(EventTools::IndexToDay(0), 1);

    // An absent weekday is Monday, which sorts before Wednesday; against another kind the names decide.
    const auto& wednesday = *planning.regularSchedules[0];
    const auto& monday = *planning.regularSchedules[1];
    EXPECT_EQ(monday.dayOfWeek, Engine::DayOfWeek::Monday);
    EXPECT_EQ(monday.CompareTo(wednesday), -1);
    // Fest is a special schedule, so the names are compared, and "Wednesday" sorts after "Fest".
    EXPECT_EQ(wednesday.CompareTo(*fest), 1);
}

TEST(PlanningTimes, WriteLocalTimesAndCompareAsDurations) {
    Engine::WallClock::SetUtcOffset(Engine::TimeSpan(2, 0, 0));
    TimeSlot slot;
    slot.beginTime = {8, 5};
    slot.endTime = {24, 0};
    // With an offset of two hours 8:05 becomes 10:05, and the end at 24:00 becomes 2:00 of the
    // next day. Minutes are padded to two digits, hours aren't.
    EXPECT_EQ(slot.ToLocalString(Engine::DateTime(2025, 10, 1)), "10:05 - 2:00");
    // The offset is global, so it must be put back or it would shift the local times of later
    // tests.
    Engine::WallClock::Reset();
    EXPECT_TRUE(slot.Contains(Time{23, 59}));
    EXPECT_EQ(Time::FromDateTime(Engine::DateTime(2025, 1, 1, 7, 45)).CompareTo(Time{7, 45}), 0);
}

}  // namespace
}  // namespace Quorvel::MultiplayerShared
