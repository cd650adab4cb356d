/*
 * Checks how season files are read and how questions about the running, next and previous season
 * are answered for a given moment. A SeasonsConfig parsed from JSON hands out the config of one
 * SKU, whose GetUTCNow is replaced by a fixed clock, and the answers are then computed from the
 * start and length of its seasons. The edition in force decides how a season gets its number and
 * its mastery. The last tests look up SKUs by value or name, and songs within a SKU's list.
 */
#include <gmock/gmock.h>

#include "engine/core/reflection/Json.h"
#include "game/seasons/SeasonsConfig.h"
#include "game/seasons/SkuConfig.h"
#include "game/seasons/StageType.h"

namespace Quorvel::MultiplayerShared {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

// Marks the value as UTC, the kind that a parsed season start also has.
DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0) {
    return DateTime(year, month, day, hour, minute, 0, DateTimeKind::Utc);
}

/// A 2025 file as the content server serves it, with a key that the records do not know.
constexpr const char* c_SeasonsFile = R"({"Skus": [
    {"SkuName": "Int", "Seasons": []},
    {"SkuName": "Base", "Seasons": [
        {"Id": 0, "StartDate": "01/09/2025 00:00:00", "DurationDays": 30, "MasteryId": 40, "Banner": "x"},
        {"Id": 1, "StartDate": "01/10/2025 00:00:00", "DurationDays": 30, "MasteryId": 41},
        {"Id": 2, "StartDate": "15/01/2026 12:00:00", "DurationDays": 75, "MasteryId": 42}]}]})";

class Seasons : public testing::Test {
protected:
    // The clock keeps its own copy of now, so a temporary may be passed. Finish with one result
    // before asking for the next: GetConfig returns shared pointers, so two results may be the
    // same object, showing the later time.
    std::shared_ptr<SeasonSkuConfig> At(const DateTime& now) {
        std::shared_ptr<SeasonSkuConfig> base = m_File.GetConfig(QBGame::Skus::Base);
        base->GetUTCNow = [now] { return now; };
        return base;
    }

    SeasonsConfig m_File = Engine::Json::FromJson<SeasonsConfig>(c_SeasonsFile);
};

TEST_F(Seasons, TellTheRunningAndTheNextSeasonWithStrictBounds) {
    const auto mid = At(Utc(2025, 9, 15));
    ASSERT_NE(mid->CurrentSeason(), nullptr);
    EXPECT_EQ(mid->CurrentSeason()->Id, 0);
    // Under this edition the number is the Id plus one, so Id 0 is season 1.
    EXPECT_EQ(mid->CurrentSeason()->SeasonNumber(), 1);
    EXPECT_EQ(mid->CurrentSeason()->SeasonMasteryId(), 40);
    EXPECT_EQ(mid->NextSeason()->Id, 1);
    // Season 0 ends 30 days after 1 September, on 1 October, which is 16 days from the 15th.
    EXPECT_EQ(mid->TimeRemainingInSeason(), TimeSpan::FromDays(16));
    // The previous season is the one listed before the next season, not before the running one.
    // Next is Id 1 here, so the result is Id 0, which is still running.
    EXPECT_EQ(mid->PreviousSeason()->Id, 0);

    // At the first instant of season 1 it is not yet current, but its time already counts down.
    const auto edge = At(Utc(2025, 10, 1));
    // This instant is also the end of season 0. Both bounds are strict, so neither season is
    // current at the moment where they meet.
    EXPECT_EQ(edge->CurrentSeason(), nullptr);
    EXPECT_FALSE(edge->SeasonInProgress());
    EXPECT_EQ(edge->TimeRemainingInSeason(), TimeSpan::FromDays(30));

    // At its end it is neither.
    const auto end = At(Utc(2025, 10, 31));
    // 1 October plus 30 days is 31 October, and the end is excluded like the start.
    EXPECT_EQ(end->CurrentSeason(), nullptr);
    EXPECT_EQ(end->TimeRemainingInSeason(), TimeSpan::Zero());

    const auto after = At(Utc(2027, 1, 1));
    // Season 2 ended on 31 March 2026. With nothing ahead, the seasons are null and the spans are
    // zero; no call throws.
    EXPECT_EQ(after->NextSeason(), nullptr);
    EXPECT_EQ(after->PreviousSeason(), nullptr);
    EXPECT_EQ(after->TimeUntilNextSeason(), TimeSpan::Zero());
    EXPECT_EQ(after->MonthUntilNextSeason(), 0);
    EXPECT_EQ(At(Utc(2025, 8, 1))->PreviousSeason(), nullptr);
}

// Months here are blocks of 30 days and don't follow the calendar: 75 days are 2 months and 15
// days. No season runs at these moments, so the span reaches to the next start. That start is at
// noon, and the clocks are set to noon to get whole days.
TEST_F(Seasons, SplitSpansIntoMonthsOfThirtyDays) {
    // 29, 30 and 75 whole days before the 15 January start.
    const std::vector<std::pair<DateTime, std::array<std::int32_t, 2>>> cases = {
        {Utc(2025, 12, 17, 12), {0, 29}},
        {Utc(2025, 12, 16, 12), {1, 0}},
        {Utc(2025, 11, 1, 12), {2, 15}},
    };
    for (const auto& [now, expected] : cases) {
        EXPECT_EQ(At(now)->GetTimeSpanMonthAndDays(), expected) << now.ToString();
    }
}

TEST_F(Seasons, CountTheWaitForTheNextSeasonWhileOneRuns) {
    // Season 2 runs 75 days; on its first day the next season is nowhere, so there is no wait to show.
    const auto running = At(Utc(2026, 1, 16));
    // From 16 January 00:00 to the end on 31 March 12:00 are 74.5 days, which hold two full blocks
    // of 30.
    EXPECT_EQ(running->MonthRemainingInSeason(), 2);
    EXPECT_EQ(running->MonthUntilNextSeason(), 0);

    // With a later season added, the wait for it is what counts, not the 70 days left in season 2.
    SeasonConfig later;
    later.StartDate = "01/03/2026 00:00:00";
    later.DurationDays = 10;
    const auto late = At(Utc(2026, 1, 20));
    late->Seasons.push_back(std::make_shared<SeasonConfig>(later));
    EXPECT_EQ(late->MonthRemainingInSeason(), 2);
    // 11 days to the end of January, 28 in February and one more to 1 March make 40, which is one
    // month and 10 days.
    EXPECT_EQ(late->TimeUntilNextSeason().Days(), 40);
    EXPECT_EQ(late->MonthUntilNextSeason(), 1);
    EXPECT_EQ(late->GetTimeSpanMonthAndDays()[1], 10);
}

TEST_F(Seasons, FindTheEarliestFutureStartWhateverTheOrder) {
    auto base = At(Utc(2025, 8, 1));
    std::reverse(base->Seasons.begin(), base->Seasons.end());
    // The wait is measured to the earliest future start, 1 September, whatever the list order.
    // NextSeason goes by list order, so in an unsorted list the two can speak of different
    // seasons.
    EXPECT_EQ(base->TimeUntilNextSeason(), TimeSpan::FromDays(31));
    // The next season by list order is the first listed that starts later.
    EXPECT_EQ(base->NextSeason()->Id, 2);
}

TEST(SeasonConfig, ParsesItsStartOnceAndRetriesABadOne) {
    SeasonConfig season;
    season.StartDate = "2025-09-01";
    season.DurationDays = 3;
    // The text isn't in day/month/year form, so the start falls back to the default DateTime and
    // the end is counted from there. The failure isn't remembered: a good text assigned later is
    // parsed.
    EXPECT_EQ(season.Start(), DateTime());
    EXPECT_EQ(season.End(), DateTime().AddDays(3));
    season.StartDate = "02/09/2025 18:30:00";
    EXPECT_EQ(season.Start(), Utc(2025, 9, 2, 18, 30));
    EXPECT_EQ(season.Start().Kind(), DateTimeKind::Utc);

    season.SetStart(Utc(2026, 2, 1, 8, 5));
    // SetStart writes the text back with the day first, so 1 February becomes 01/02.
    EXPECT_EQ(season.StartDate, "01/02/2026 08:05:00");
    season.SetEnd(Utc(2030, 1, 1));
    EXPECT_EQ(season.End(), Utc(2030, 1, 1));
    // An end that was set explicitly stands apart from the length, which keeps its old value.
    EXPECT_EQ(season.DurationDays, 3);
}

// A season whose start did not parse and whose length was negative ended before the calendar begins, and every
// question about the seasons then threw. An end outside the calendar is its first or last instant.
TEST(SeasonConfig, EndsInsideTheCalendarWhateverItsStartAndLength) {
    const auto file = Engine::Json::FromJson<SeasonsConfig>(R"({"Skus": [{"SkuName": "Base", "Seasons": [
        {"Id": 20, "StartDate": "01/09/2025 00:00:00gggg", "DurationDays": -5},
        {"Id": 21, "StartDate": "01/11/9999 00:00:00", "DurationDays": 2147483647},
        {"Id": 22, "StartDate": "01/11/2025 00:00:00", "DurationDays": 30}]}]})");
    const std::shared_ptr<SeasonSkuConfig> base = file.GetConfig(QBGame::Skus::Base);
    base->GetUTCNow = [] { return Utc(2025, 11, 10); };
    // The trailing letters make the start unreadable, so it is the calendar's first instant; five
    // days before that is held at the same instant.
    EXPECT_EQ(base->Seasons[0]->End(), DateTime());
    EXPECT_EQ(base->Seasons[1]->End(), DateTime::MaxValue());
    EXPECT_EQ(base->CurrentSeason(), base->Seasons[2]);
    // Season 22 is running but listed last. The first listed season with a later start is 21, and
    // the one listed before it is 20.
    EXPECT_EQ(base->NextSeason(), base->Seasons[1]);
    // Season 22 ends on 1 December, 21 days after 10 November, which is less than one month of 30
    // days.
    EXPECT_EQ(base->TimeRemainingInSeason(), TimeSpan::FromDays(21));
    EXPECT_EQ(base->MonthRemainingInSeason(), 0);
    EXPECT_EQ(base->PreviousSeason(), base->Seasons[0]);
}

// The identifier comes from a downloaded file, so it may lie at either end of its range.
TEST(SeasonConfig, ItsNumberStaysInRangeAtEitherEndOfTheIdentifiers) {
    // The number is the Id plus 1 under ZR2025 and the Id minus 19 under ZR2024, held at the
    // limits of 32 bits, because signed overflow is undefined in C++. For example, c_Least + 19
    // gives exactly c_Least, c_Least + 18 would fall one below it and is held there, and c_Least +
    // 20 gives c_Least + 1.
    constexpr std::int32_t c_Least = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t c_Most = std::numeric_limits<std::int32_t>::max();
    const struct {
        Engine::Edition edition;
        std::int32_t id;
        std::int32_t number;
    } cases[] = {
        {Engine::Edition::ZR2025, c_Most, c_Most},
        {Engine::Edition::ZR2025, c_Most - 1, c_Most},
        {Engine::Edition::ZR2025, c_Least, c_Least + 1},
        {Engine::Edition::ZR2024, c_Least, c_Least},
        {Engine::Edition::ZR2024, c_Least + 18, c_Least},
        {Engine::Edition::ZR2024, c_Least + 19, c_Least},
        {Engine::Edition::ZR2024, c_Least + 20, c_Least + 1},
        {Engine::Edition::ZR2024, c_Most, c_Most - 19},
    };
    for (const auto& each : cases) {
        // Made anew in each round, so every row is computed under its own edition.
        const Engine::EditionScope scope(each.edition);
        SeasonConfig season;
        season.Id = each.id;
        EXPECT_EQ(season.SeasonNumber(), each.number) << "Id " << each.id;
    }
}

TEST(SeasonConfig, ReadsThe2024FormWithAnEmbeddedMastery) {
    const Engine::EditionScope scope(Engine::Edition::ZR2024);
    const auto file = Engine::Json::FromJson<SeasonsConfig>(R"({"Skus": [{"SkuName": "Sub", "Seasons": [
        {"Id": 20, "StartDate": "01/09/2025 00:00:00", "DurationDays": 30, "Mastery": {"Id": 77, "Steps": [1]}},
        {"Id": 21, "StartDate": "01/11/2025 00:00:00", "DurationDays": 30}]}]})");
    const auto sub = file.GetConfig(::ZR2024::QBGame::Skus::Sub);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(file.GetConfig(::ZR2024::QBGame::Skus::Base), nullptr);
    EXPECT_EQ(sub->Seasons[0]->SeasonNumber(), 1);
    EXPECT_EQ(sub->Seasons[0]->SeasonMasteryId(), 77);
    // A season without an embedded Mastery gives -1, so callers must not take the result for a
    // real id unchecked.
    EXPECT_EQ(sub->Seasons[1]->SeasonMasteryId(), -1);

    sub->GetUTCNow = [] { return Utc(2025, 10, 10); };
    // On 10 October season 20 has ended and season 21 hasn't begun. The index then points at the
    // coming season; it is -1 only when every season is over.
    EXPECT_EQ(sub->GetCurrentSeasonIndex(), 1);
    sub->GetUTCNow = [] { return Utc(2025, 9, 10); };
    EXPECT_EQ(sub->GetCurrentSeasonIndex(), 0);
    sub->GetUTCNow = [] { return Utc(2026, 1, 1); };
    EXPECT_EQ(sub->GetCurrentSeasonIndex(), -1);
}

TEST(SeasonsConfig, FindsSkusByValueAndByExactName) {
    const auto file = Engine::Json::FromJson<SeasonsConfig>(c_SeasonsFile);
    EXPECT_EQ(file.GetConfig(QBGame::Skus::Int)->SkuName, "Int");
    EXPECT_EQ(file.GetConfig(QBGame::Skus::Uk), nullptr);
    EXPECT_EQ(file.GetConfig("Base")->SkuName, "Base");
    EXPECT_EQ(file.GetConfig("base"), nullptr);

    // Without a clock nothing is current and every season is ahead.
    SeasonSkuConfig unclocked = *file.GetConfig("Base");
    unclocked.GetUTCNow = nullptr;
    EXPECT_EQ(unclocked.CurrentSeason(), nullptr);
    EXPECT_EQ(unclocked.NextSeason()->Id, 0);

    const auto broken = Engine::Json::FromJson<SeasonsConfig>(R"({"Skus": [{"SkuName": "Mars"}, {"SkuName": "Fr"}]})");
    // "Mars" names no SKU and stands before "Fr", so the search throws on it and never reaches the
    // entry that would match.
    EXPECT_THROW(broken.GetConfig(QBGame::Skus::Fr), std::invalid_argument);
    const auto numbered = Engine::Json::FromJson<SeasonsConfig>(R"({"Skus": [{"SkuName": "2"}]})");
    // A number is accepted in place of a name: "2" is the value of Fr.
    EXPECT_NE(numbered.GetConfig(QBGame::Skus::Fr), nullptr);
}

TEST(SKUConfig, FindsSongsIgnoringCase) {
    const auto list = Engine::Json::FromJson<SKUConfig>(R"({"name": "Sub", "songs": [
        {"id": "lumen_drift", "year": 1999, "showtime_blacklist": true}, {"id": "other"}]})");
    ASSERT_NE(list.GetSong("LUMEN_DRIFT"), nullptr);
    EXPECT_EQ(list.GetSong("LUMEN_DRIFT")->year, 1999);
    EXPECT_TRUE(list.GetSong("lumen_drift")->showtime_blacklist);
    // Case is ignored, but the whole id must match; a prefix finds nothing.
    EXPECT_EQ(list.GetSong("lumen"), nullptr);
    EXPECT_EQ(list.ToString(), "Sub 2 songs");
    EXPECT_EQ(list.Sku<::ZR2024::QBGame::Skus>(), ::ZR2024::QBGame::Skus::Sub);
    EXPECT_EQ(GetStageType(list.Sku<::ZR2024::QBGame::Skus>()), StageType::Main);
    EXPECT_EQ(GetStageType(::ZR2024::QBGame::Skus::Fr), StageType::Local);
}

}  // namespace
}  // namespace Quorvel::MultiplayerShared
