/*
 * Checks what the season widgets show for a given clock, progress and connection: a gift track, a
 * mastery gauge, a season countdown and two showtime countdowns. The fixture is given its season
 * or happy hours before a widget is built from its text description, since the gift track fills
 * itself while it is built. The tests then read ticks, fills and label texts back from the built
 * objects. To show another moment, a test assigns the fixture's clock and calls the widget's
 * update method itself.
 */
#include <gmock/gmock.h>

#include "app/services/ServicesManager.h"
#include "engine/ui/controls/Slider.h"
#include "game/progressscreens/ZRMABar.h"
#include "game/seasongauges/ZRMAGauge.h"
#include "game/seasongauges/ZRMAMasteryGauge.h"
#include "game/seasongauges/ZRShowtimeCountdown.h"
#include "game/seasongauges/ZRShowtimeCountdownGauge.h"
#include "tests/game/seasongauges/SeasonFixture.h"

namespace Quorvel {
namespace {

// What one gift on the track shows, copied out so that it can be compared without going back to
// the bar.
struct Gift {
    bool ticked;
    float slider;
};

// Both prefabs stand beside Zone and start inactive: they are the originals for the gifts on the
// track, and a search below Zone does not meet them.
constexpr const char* c_Bar = R"(
name: Bar
ZRMABar: {ZRMAGiftsZone: ./Zone, nextSeasonParent: ./Next, SeasonLabel: ./Season, nextSeasonLabel: ./Message,
          giftPrefab: ./Gift, endPrefab: ./End}
children:
  - {name: Zone}
  - {name: Next, active: false}
  - {name: Season, Text: {}}
  - {name: Message, Text: {}}
  - name: Gift
    active: false
    ZRMAGift: {checkIcon: ./Check, slider: ./Slider}
    children: [{name: Check, active: false}, {name: Slider, Slider: {}}]
  - name: End
    active: false
    ZRMAGift: {checkIcon: ./Check, slider: ./Slider}
    children: [{name: Check, active: false}, {name: Slider, Slider: {}}]
)";

// The template stands outside Tiles, so it is not counted among the tiles. Its Check and Last are
// active from the start, so a false reading in a test means that the gauge switched them off.
constexpr const char* c_Gauge = R"(
name: Gauge
ZRMAMasteryGauge:
  zrmaRewardParent: ./Tiles
  zrmaRewardTilePrefab: ./Template
  zrmaExpFillBar: ./Bar
  durationPanelMonthNumber: {links: ["./Months:Text"]}
  durationPanelDaysNumber: {links: ["./Days:Text"]}
  durationPanelHoursAndMinutesNumber: {links: ["./Clock:Text"]}
children:
  - {name: Tiles}
  - {name: Bar, Image: {}}
  - {name: Months, Text: {}}
  - {name: Days, Text: {}}
  - {name: Clock, Text: {}}
  - name: Template
    active: false
    ZRMARewardTile: {checkMark: ./Check, lockObject: ./Lock, lastUnlockedImage: ./Last, progressBar: ./Fill}
    children: [{name: Check}, {name: Lock}, {name: Last}, {name: Fill, Image: {}}]
)";

class SeasonGaugesTest : public Testing::SeasonFixture {
protected:
    std::vector<Gift> Gifts(const Engine::Ref<Engine::GameObject>& bar) {
        std::vector<Gift> gifts;
        // `true` takes inactive gifts as well, so a gift that was left switched off would still be
        // counted.
        for (const auto& gift : bar->GetComponent<ZRMABar>()->ZRMAGiftsZone->GetComponentsInChildren<ZRMAGift>(true)) {
            gifts.push_back({gift->checkIcon->ActiveSelf(), gift->slider->Value()});
        }
        return gifts;
    }
};

// The fills come from float divisions, hence a tolerance instead of equality.
MATCHER_P2(IsGift, ticked, slider, "") {
    return arg.ticked == ticked && std::abs(arg.slider - slider) < 1e-4f;
}

TEST_F(SeasonGaugesTest, TheGiftTrackTicksTheStepsThatTheWholeProgressReached) {
    Season(Utc(2025, 9, 20), {100, 250, 500}, 260.0f);
    const auto bar = Build(c_Bar);
    // 260 is past 100 and 250; the third gift measures from the step before it: (260 - 250) / (500
    // - 250) = 0.04.
    EXPECT_THAT(Gifts(bar), testing::ElementsAre(IsGift(true, 1.0f), IsGift(true, 1.0f), IsGift(false, 0.04f)));
    EXPECT_EQ(Label("Bar/Season"), "S4") << "2025 seasons count from id 0";
    EXPECT_FALSE(IsShown("Bar/Next"));
}

TEST_F(SeasonGaugesTest, BetweenSeasonsTheTrackIsEmptyAndWithoutSeasonsItSaysWhy) {
    // The season begins a month after the clock's 1 October, so none is running, and the saved 260
    // leaves the ordinary gifts unticked.
    Season(Utc(2025, 11, 1), {100, 250, 500}, 260.0f);
    const auto waiting = Build(c_Bar);
    const std::vector<Gift> gifts = Gifts(waiting);
    // ASSERT, because back(), front() and end() - 1 below need a filled list.
    ASSERT_EQ(gifts.size(), 15U);
    EXPECT_EQ(std::count_if(gifts.begin(), gifts.end() - 1, [](const Gift& gift) { return !gift.ticked; }), 14);
    EXPECT_THAT(gifts.back(), IsGift(true, 1.0f)) << "the end gift is ticked";
    EXPECT_THAT(gifts.front(), IsGift(false, 1.0f)) << "a step that needs what the one before needed is full";
    EXPECT_TRUE(IsShown("Next"));
    EXPECT_FALSE(IsShown("Message"));
    // Removed before more bars with the same object names are built.
    Engine::Destroy(waiting.Get());

    // The bar picks its message while it is built, so each case needs a new one. The calendar is
    // missing in both cases; the connection state alone chooses the text, and a lost connection
    // outranks the silent server.
    facade->SetSeasons(nullptr);
    EXPECT_EQ(Build(c_Bar)->GetComponent<ZRMABar>()->nextSeasonLabel->GetText(), "The server is not answering");
    QBGame::ServicesManager::Instance().SetConnectionState(QBGame::ServicesManager::ConnectionStates::Disconnected);
    EXPECT_EQ(Build(c_Bar)->GetComponent<ZRMABar>()->nextSeasonLabel->GetText(), "No internet connection");
}

TEST_F(SeasonGaugesTest, TheMasteryGaugeMarksTheLastReachedStepAndFillsEachStepFromTheOneBefore) {
    // Each tuple holds the tick, the mark of the last reached step and the fill, in the order of
    // the tiles.
    const auto tiles = [](const Engine::Ref<Engine::GameObject>& gauge) {
        std::vector<std::tuple<bool, bool, float>> found;
        for (const auto& tile :
             gauge->GetComponent<ZRMAMasteryGauge>()->zrmaRewardParent->GetComponentsInChildren<ZRMARewardTile>()) {
            found.emplace_back(tile->checkMark->ActiveSelf(), tile->lastUnlockedImage->ActiveSelf(),
                               tile->progressBar->FillAmount());
        }
        return found;
    };
    Season(Utc(2025, 9, 20), {100, 250, 500}, 260.7f);
    const auto gauge = Build(c_Gauge);
    gauge->GetComponent<ZRMAMasteryGauge>()->Init(now);
    // The image clamps the fills: 260.7 / 100 is full, (260.7 - 250) / 250 is 0.0428.
    EXPECT_THAT(tiles(gauge),
                testing::ElementsAre(testing::FieldsAre(true, false, 1.0f), testing::FieldsAre(true, true, 1.0f),
                                     testing::FieldsAre(false, false, testing::FloatNear(0.0428f, 1e-4f))));
    // The long bar measures the whole progress against the last step: 260.7 / 500 = 0.5214.
    EXPECT_NEAR(gauge->GetComponent<ZRMAMasteryGauge>()->zrmaExpFillBar->FillAmount(), 260.7f / 500, 1e-5f);

    // 600 is past the last step, so every tile is ticked and the mark moves from the second to the
    // third. The record is changed in place, and it takes another Init to show it.
    CurrentSave().saveSharedReadable.masteriesData.front()->progress = 600.0f;
    gauge->GetComponent<ZRMAMasteryGauge>()->Init(now);
    EXPECT_THAT(tiles(gauge),
                testing::ElementsAre(testing::FieldsAre(true, false, 1.0f), testing::FieldsAre(true, false, 1.0f),
                                     testing::FieldsAre(true, true, 1.0f)))
        << "the tiles are taken again, not added";

    // 11 days 6 h 5 min are left of the season that began on 20 September.
    now = Utc(2025, 10, 8, 17, 55);
    // Init was given the earlier time; the labels follow the fixture's clock instead. The 30 days
    // end on 20 October at 00:00.
    gauge->GetComponent<ZRMAMasteryGauge>()->UpdateSeasonLabel();
    EXPECT_EQ(Label("Gauge/Months"), "0");
    EXPECT_EQ(Label("Gauge/Days"), "11");
    EXPECT_EQ(Label("Gauge/Clock"), "06:05");
}

TEST_F(SeasonGaugesTest, TheSeasonTimeGaugeWritesTheLargestUnit) {
    // A season of 30 days from 20 September, and the next from 10 November: 40 days of waiting on 1 October.
    Season(Utc(2025, 9, 20), {100}, 0.0f);
    auto next = std::make_shared<MultiplayerShared::SeasonConfig>();
    next->Id = 4;
    next->SetStart(Utc(2025, 11, 10));
    next->DurationDays = 30;
    // Added to the calendar that the facade already holds, so the running season stays and the
    // gauge has a next one to count to.
    facade->Seasons()->Seasons.push_back(next);
    const auto gauge = Build(
        "name: Gauge\nZRMAGauge: {timeLabel: {links: [\"./Time:Text\"]}}\n"
        "children: [{name: Time, Text: {}}]\n");
    EXPECT_FALSE(gauge->ActiveSelf()) << "it starts only once the server configuration has arrived";
    // Switched on by hand, since no configuration arrives during this test.
    gauge->SetActive(true);
    const std::vector<std::pair<DateTime, std::string>> cases = {
        {Utc(2025, 10, 1), "1 MONTHS"},
        {Utc(2025, 10, 10), "31 DAYS"},
        {Utc(2025, 11, 9, 18, 53), "05 HOURS"},
        {Utc(2025, 11, 9, 23, 18), "42 MINUTES"},
    };
    // Each case counts to the start on 10 November, even while the first season still runs, and
    // drops the remainder: 18:53 leaves 5 h 7 min and gives 05 HOURS. 40 days already read as a
    // month, 31 still as days. The clock is set before the update, which reads it.
    for (const auto& [time, text] : cases) {
        now = time;
        gauge->GetComponent<ZRMAGauge>()->UpdateSeasonLabel();
        EXPECT_EQ(Label("Gauge/Time"), text) << time.ToString();
    }
}

TEST_F(SeasonGaugesTest, ShowtimeFlipsAtTheStartOfItsWindow) {
    // 1 October 2025 is a Wednesday; its window runs from 18:30 for an hour.
    HappyHours({{3, 18, 30, 60}});
    const auto countdown = Build(R"(
name: Countdown
ZRShowtimeCountdown:
  showtimeLabel: {links: ["./Title:Text"]}
  showtimeDaysNumber: {links: ["./Days:Text"]}
  showtimeHoursAndMinutesNumber: {links: ["./Clock:Text"]}
children: [{name: Title, Text: {}}, {name: Days, Text: {}}, {name: Clock, Text: {}}]
)");
    const auto gauge = Build(
        "name: Gauge\nZRShowtimeCountdownGauge: {showtimeTimeRemainingLabel: {links: [\"./Left:Text\"]}}\n"
        "children: [{name: Left, Text: {}}]\n");
    // Updates both widgets at the same clock, so that their texts describe one moment.
    const auto refresh = [&] {
        countdown->GetComponent<ZRShowtimeCountdown>()->UpdateShowtimeLabel();
        gauge->GetComponent<ZRShowtimeCountdownGauge>()->UpdateShowtimeLabel();
    };
    // One second before the start, the last moment that still counts as waiting.
    now = Utc(2025, 10, 1, 18, 29, 59);
    refresh();
    EXPECT_EQ(Label("Countdown/Title"), "Showtime");
    EXPECT_EQ(Label("Countdown/Days"), "0") << "a wait shows its days unpadded";
    EXPECT_EQ(Label("Gauge/Left"), "01 seconds");

    now = Utc(2025, 10, 1, 18, 30);
    // The start minute already belongs to the window: both widgets now count the 60 minutes to its
    // end, and the days are padded to two digits.
    refresh();
    EXPECT_EQ(Label("Countdown/Title"), "It's showtime!");
    EXPECT_EQ(Label("Countdown/Days"), "00");
    EXPECT_EQ(Label("Countdown/Clock"), "01:00");
    EXPECT_EQ(Label("Gauge/Left"), "01 hours");

    now = Utc(2025, 10, 1, 19, 29, 15);
    // 45 s before the end at 19:30, the gauge has gone down from hours to seconds.
    refresh();
    EXPECT_EQ(Label("Gauge/Left"), "45 seconds");

    // After the window the wait runs to next Wednesday: six days and 23 hours.
    now = Utc(2025, 10, 1, 19, 30);
    // The end minute no longer belongs to the window. The countdown shows days and hours, while
    // the gauge writes the largest unit alone and drops the 23 hours.
    refresh();
    EXPECT_EQ(Label("Countdown/Title"), "Showtime");
    EXPECT_EQ(Label("Countdown/Days"), "6");
    EXPECT_EQ(Label("Countdown/Clock"), "23:00");
    EXPECT_EQ(Label("Gauge/Left"), "6 days");

    // Without a configuration the countdown stays up with question marks, while the gauge switches
    // itself off.
    facade->SetHappyHours(nullptr);
    refresh();
    EXPECT_EQ(Label("Countdown/Clock"), "??:??");
    EXPECT_FALSE(IsShown("Gauge")) << "the gauge hides without happy hours";
}

}  // namespace
}  // namespace Quorvel
