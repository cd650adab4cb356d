/*
 * Tests the leaderboard manager's statistic names, its caches, its error path and the score buffer
 * of the 2024 edition. Page and Around ask for a list and return how many backend requests that
 * took, so 0 means the cache answered and 1 means a fetch. Cache age is tested by moving the clock
 * of TimeHelper instead of waiting. In the 2024 edition PostScore just buffers, ProcessScores
 * sends the buffer, and the posted answer makes the cached list stale.
 */
#include <ctime>

#include <gtest/gtest.h>

#include "app/globals/GameGlobals.h"
#include "app/globals/TimeHelper.h"
#include "engine/core/time/DateTime.h"
#include "game/masteries/zr2024/Mastery.h"
#include "game/seasons/SeasonConfig.h"
#include "game/seasons/SeasonSkuConfig.h"
#include "tests/game/boards/BoardsFixture.h"

namespace Quorvel {
namespace {

using Statistic = LeaderboardManager::LeaderboardStatistic;
using Entries = LeaderboardManager::Entries;

// Coverage is judged by positions and by the number of entries, so the remaining fields are
// fillers: position 4 becomes the entry "P4".
Entries AtPositions(std::initializer_list<int> positions) {
    Entries entries;
    for (const int position : positions) {
        entries.push_back({std::nullopt, "P" + std::to_string(position), position, std::nullopt, 0});
    }
    return entries;
}

TEST(LeaderboardCoverage, PagesNeedTheirFirstAndLastPositionAndAroundListsTheirCount) {
    const Entries firstTen = AtPositions({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    // A page is covered when its first and last positions are present: 0 and 9 for ten entries
    // from 0, and 5 and 9 for five entries from 5.
    EXPECT_TRUE(LeaderboardManager::ContainsEntries(firstTen, 0, 10, false));
    EXPECT_TRUE(LeaderboardManager::ContainsEntries(firstTen, 5, 5, false));
    // Twenty entries from 0 would need position 19. The next list stops at 6 and so lacks 9, the
    // last position of a page of ten.
    EXPECT_FALSE(LeaderboardManager::ContainsEntries(firstTen, 0, 20, false));
    EXPECT_FALSE(LeaderboardManager::ContainsEntries(AtPositions({0, 1, 2, 3, 4, 5, 6}), 0, 10, false));
    // For a list around the player the start is ignored and the size has to match exactly:
    // positions 4 to 14 are 11 entries, which serve a request for 11 but not one for 10.
    EXPECT_TRUE(LeaderboardManager::ContainsEntries(AtPositions({4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}), 0, 11, true));
    EXPECT_FALSE(LeaderboardManager::ContainsEntries(AtPositions({4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}), 0, 10, true));
}

class Leaderboards : public Testing::BoardsFixture {
protected:
    // Matches by prefix because both kinds of request are measured with it, pages as well as lists
    // around the player.
    int Requests() const {
        int count = 0;
        for (const auto& entry : standIns.Received("backend.call")) {
            count += entry.at("operation").starts_with("GetLeaderboard") ? 1 : 0;
        }
        return count;
    }

    /// Asks and waits; the number of backend requests that it took.
    int Page(const std::string& statistic, int start, int count, Entries& got) {
        const int before = Requests();
        bool answered = false;
        leaderboards->GetLeaderboard(
            statistic, start, count,
            [&](const Entries& entries) {
                got = entries;
                answered = true;
            },
            nullptr);
        // EXPECT and not ASSERT, because a fatal assertion can be used only in a function that
        // returns void.
        EXPECT_TRUE(WaitUntilReal([&] { return answered; }));
        return Requests() - before;
    }

    int Around(const std::string& statistic, int count, Entries& got) {
        const int before = Requests();
        bool answered = false;
        leaderboards->GetLeaderboardAroundPlayer(
            statistic, count,
            [&](const Entries& entries) {
                got = entries;
                answered = true;
            },
            nullptr);
        EXPECT_TRUE(WaitUntilReal([&] { return answered; }));
        return Requests() - before;
    }
};

TEST_F(Leaderboards, NamesEveryKindAndTheStageBySku) {
    ASSERT_TRUE(SignedIn(Engine::Edition::ZR2025));
    // The current SKU is global and decides the name of the local stage statistic, so the test
    // sets Base again at its end.
    QBGame::GameGlobals::Get().CurrentSku = QBGame::Skus::Fr;
    EXPECT_EQ(leaderboards->GetLeaderboardStatisticName(Statistic::LocalStage), "mmr_Fr");
    // The bool overload chooses between two boards: false gives that of the current SKU, true
    // gives mmr_Sub whatever the SKU is.
    EXPECT_EQ(leaderboards->GetLeaderboardStatisticName(false), "mmr_Fr");
    EXPECT_EQ(leaderboards->GetLeaderboardStatisticName(true), "mmr_Sub");
    EXPECT_EQ(leaderboards->GetLeaderboardStatisticName(Statistic::HighScore), "mastery_ZRMA_20");
    EXPECT_EQ(leaderboards->GetLeaderboardStatisticName(Statistic::Summer), "mastery_Summer");
    EXPECT_EQ(leaderboards->GetLeaderboardStatisticName(Statistic::Outfit), "mmr");
    // A value that matches no kind falls back to the general statistic instead of failing.
    EXPECT_EQ(leaderboards->GetLeaderboardStatisticName(static_cast<Statistic>(42)), "mmr");
    QBGame::GameGlobals::Get().CurrentSku = QBGame::Skus::Base;
}

TEST_F(Leaderboards, TopAndAroundThePlayerAreKeptFiveMinutesPerStatistic) {
    ASSERT_TRUE(SignedIn(Engine::Edition::ZR2025));
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    Entries top;
    // The first request for a statistic finds no cached page and has to reach the backend.
    ASSERT_EQ(Page("mmr_Sub", 0, 15, top), 1);
    ASSERT_EQ(top.size(), 15U);
    EXPECT_EQ(top.front().Position, 0);
    EXPECT_GE(top.front().StatValue, top.back().StatValue);

    Entries around;
    // The page fetched above does not serve this call: lists around the player are cached apart
    // from pages.
    ASSERT_EQ(Around("mmr_Sub", 11, around), 1);
    ASSERT_EQ(around.size(), 11U);
    EXPECT_TRUE(std::any_of(around.begin(), around.end(),
                            [&](const auto& entry) { return entry.PlayFabId == facade->PlayfabID(); }));

    // Served from the caches: a part of the page, the same count around the player.
    Entries part;
    // Positions 5 to 9 lie within the cached 0 to 14, so nothing is sent. The callback gets the
    // whole cached list, which is why 15 entries arrive although five were asked for.
    EXPECT_EQ(Page("mmr_Sub", 5, 5, part), 0);
    EXPECT_EQ(part.size(), 15U);
    EXPECT_EQ(Around("mmr_Sub", 11, around), 0);
    // Ten would fit into the cached eleven, but this kind of list needs the exact count and is
    // fetched again.
    EXPECT_EQ(Around("mmr_Sub", 10, around), 1);
    // Sixteen entries from 0 need position 15, one past the end of the cached page.
    EXPECT_EQ(Page("mmr_Sub", 0, 16, part), 1);

    // 4:59 later still fresh, at 5:00 stale.
    const auto now = QBGame::TimeHelper::UtcNow();
    // Both offsets count from a time read just after the fetch, so the page is at least that old.
    // At 299 seconds it is still used; 300 is already too old, so the limit itself counts as
    // stale.
    QBGame::TimeHelper::SetUtcNow(now + std::chrono::seconds(299));
    EXPECT_EQ(Page("mmr_Sub", 0, 16, part), 0);
    QBGame::TimeHelper::SetUtcNow(now + std::chrono::seconds(300));
    EXPECT_EQ(Page("mmr_Sub", 0, 16, part), 1);
    // The fetch at the moved time starts a new five minutes for the page.
    EXPECT_EQ(Page("mmr_Sub", 0, 16, part), 0);

    leaderboards->RefreshLeaderboards();
    // The same page came from the cache just before, so this request is the effect of the refresh.
    EXPECT_EQ(Page("mmr_Sub", 0, 16, part), 1);
    EXPECT_EQ(Around("mmr_Sub", 10, around), 1);
}

TEST_F(Leaderboards, AFailedRequestLogsAndKeepsTheCachedList) {
    ASSERT_TRUE(SignedIn(Engine::Edition::ZR2025));
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    AllowErrors("[PlayfabWrapper]");
    ExpectError("Error getting leaderboard mastery_Nothing - Err : ");
    std::vector<Backend::PlayFabError> errors;
    bool answered = false;
    leaderboards->GetLeaderboardAroundPlayer(
        "mastery_Nothing", 11, [&](const Entries&) { answered = true; },
        [&](const Backend::PlayFabError& error) { errors.push_back(error); });
    ASSERT_TRUE(WaitUntilReal([&] { return !errors.empty(); }));
    EXPECT_FALSE(answered);

    // Without an error callback the failure only logs.
    leaderboards->GetLeaderboard(
        "mastery_Nothing", 0, 15, [&](const Entries&) { answered = true; }, nullptr);
    // With no error callback the log is the sole sign of the failure. The count is 2 because the
    // request around the player above has already logged the same text once.
    ASSERT_TRUE(WaitUntilReal([&] { return CountLogged("Error getting leaderboard mastery_Nothing") == 2; }));
    EXPECT_FALSE(answered);
}

TEST_F(Leaderboards, The2024LineBuffersGenreAndSeasonMasteriesAndSendsThemOnce) {
    ASSERT_TRUE(SignedIn(Engine::Edition::ZR2024));
    const Engine::EditionScope scope(Engine::Edition::ZR2024);
    // Three masteries that differ in how they get a statistic: the genre is named by its Info, the
    // season one by category and Id, and the Xp one has no leaderboard at all.
    ZR2024::Mastery genre;
    genre.Category = ZR2024::MasteryCategory::Genre;
    genre.Info = "Rock";
    ZR2024::Mastery season;
    season.Category = ZR2024::MasteryCategory::ZRMA;
    season.Id = 20;
    ZR2024::Mastery xp;
    xp.Category = ZR2024::MasteryCategory::Xp;

    // No season configuration: nothing is buffered.
    leaderboards->PostScore(genre, 5);
    EXPECT_TRUE(leaderboards->Scores().empty());
    EXPECT_TRUE(Logged("Cannot Post in leaderboard, conditions are not met."));

    // A season that began yesterday and runs ten days.
    auto config = std::make_shared<MultiplayerShared::SeasonSkuConfig>();
    // The configuration takes its time from this function, so the season is judged against the
    // real present that its start is also computed from.
    config->GetUTCNow = [] { return Engine::DateTime::UtcNow(); };
    auto running = std::make_shared<MultiplayerShared::SeasonConfig>();
    // 24 * 3600 is 86400 seconds, one day back; with ten days to run, the season has about nine
    // left whenever the test runs.
    running->SetStart(Engine::DateTime::FromUnixSeconds(std::time(nullptr) - 24 * 3600));
    running->DurationDays = 10;
    config->Seasons.push_back(running);
    facade->SetSeasons(config);
    // PostScore drops scores while this is false, as the call without seasons showed.
    ASSERT_TRUE(leaderboards->CanPostLeaderboardEntry());
    leaderboards->PostScore(genre, 5);
    leaderboards->PostScore(season, 7);
    leaderboards->PostScore(xp, 9);
    // Three scores were posted and two kept, in the order of posting; the Xp mastery was left out.
    ASSERT_EQ(leaderboards->Scores().size(), 2U);
    EXPECT_EQ(leaderboards->Scores()[0].StatisticName, "mastery_Rock");
    EXPECT_EQ(leaderboards->Scores()[1].StatisticName, "mastery_ZRMA_20");

    Entries before;
    // Puts the list into the cache before anything is sent. Without that, the later fetch could
    // not show that posting makes it stale.
    ASSERT_EQ(Page("mastery_Rock", 0, 15, before), 1);
    leaderboards->ProcessScores();
    // The buffer is emptied when the scores are sent, before the answers arrive, so a second
    // ProcessScores would have nothing to send again.
    EXPECT_TRUE(leaderboards->Scores().empty());
    ASSERT_TRUE(WaitUntilReal([&] { return Logged("Post in leaderboard mastery_ZRMA_20 - increment : 7"); }));
    // The posted answer made the cache stale, and the backend applied the increment.
    Entries after;
    // Asks repeatedly: while the cache is fresh, Page returns 0 and fills in the old list; once
    // the post has made it stale, Page returns 1 and the list comes from the backend.
    ASSERT_TRUE(WaitUntilReal([&] { return Page("mastery_Rock", 0, 15, after) == 1; }));
    const auto own = [&](const Entries& entries) {
        for (const auto& entry : entries) {
            if (entry.PlayFabId == facade->PlayfabID()) {
                return entry.StatValue;
            }
        }
        // Stands for a player who is not listed. The comparison below therefore needs the player
        // on the board already before the post, or -1 + 5 would be expected.
        return -1;
    };
    EXPECT_EQ(own(after), own(before) + 5);
}

}  // namespace
}  // namespace Quorvel
