#include <stdexcept>

#include <gtest/gtest.h>

#include "app/services/ServicesManager.h"
#include "app/services/UserProfile.h"
#include "engine/core/time/Time.h"
#include "game/config/GameConfig.h"
#include "tests/game/boards/BoardsFixture.h"

namespace Quorvel {
namespace {

using QBGame::GameModes;
using SignIn = QBGame::UserProfile::SIGNINSTATUS;

class HighScores : public Testing::BoardsFixture {
protected:
    // The status function and the services user are reached through static calls and would outlive
    // the test, so both are put back for the next one.
    ~HighScores() override {
        HighScoreManager::SetPlatformUserStatus(nullptr);
        SetSignInStatus(SignIn::NotChecked);
    }

    // The shared services are initialised just when they have no user yet; a later call keeps that
    // user and changes its status.
    static void SetSignInStatus(SignIn status) {
        QBGame::ServicesManager& services = QBGame::ServicesManager::Instance();
        if (!services.User()) {
            services.InitQv();
        }
        services.User()->SetSignInStatus(status);
    }

    int HighScoreRequests() const {
        int count = 0;
        for (const auto& entry : standIns.Received("backend.function")) {
            count += entry.at("name") == "GetHighscores" ? 1 : 0;
        }
        return count;
    }

    /// Moves the unscaled clock past the minimum duration since now.
    static void PassMinimumDuration() {
        // The extra second is needed because a time equal to the minimum still counts as too
        // early.
        Engine::Time::Advance(GameConfig::Instance()->MinDurationBeforeRetrievingHighscores + 1.0);
    }
};

TEST_F(HighScores, FourRequestsOnceOnlineAndTheMinimumDurationPassed) {
    ASSERT_TRUE(SignedIn(Engine::Edition::ZR2025));
    const Engine::EditionScope scope(Engine::Edition::ZR2025);

    // The platform user never said it may play online.
    highScores->TryRetrieveHighScore();
    EXPECT_TRUE(Logged("[HighScoreManager].TryRetrieveHighScore: Not logged in to Playfab"));
    std::vector<bool> outcomes;
    highScores->RetrieveHighScore([&](bool ok) { outcomes.push_back(ok); });
    // The refusal reaches the callback before the call returns, so no wait is needed.
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    outcomes.clear();

    SetSignInStatus(SignIn::SignedInUnrestricted);
    // The first retrieval of a run waits for the minimum duration, counted from the start.
    if (Engine::Time::Unscaled() <= GameConfig::Instance()->MinDurationBeforeRetrievingHighscores) {
        // Checked just when the clock is still inside the minimum; if it is already past it here,
        // this refusal cannot be provoked.
        highScores->TryRetrieveHighScore();
        EXPECT_TRUE(Logged("[HighScoreManager].TryRetrieveHighScore: Not enough time passed since last retrieval"));
        EXPECT_EQ(HighScoreRequests(), 0);
    }
    PassMinimumDuration();
    highScores->TryRetrieveHighScore();
    // Set as soon as the call returns, before an answer is in. The second try is therefore
    // refused, and the total of four requests below shows that it sent none.
    EXPECT_TRUE(highScores->Retrieving());
    highScores->TryRetrieveHighScore();
    EXPECT_TRUE(Logged("[HighScoreManager].TryRetrieveHighScore: Already retrieving high score"));
    ASSERT_TRUE(WaitUntilReal([&] { return highScores->Retrieved(); }));
    EXPECT_EQ(HighScoreRequests(), 4);
    EXPECT_TRUE(HasFlag(facade->RetrievedInfosStatus(), RetrievedInfosStatusEnum::HighScores));

    const HighScoreManager::Songs* season = nullptr;
    ASSERT_TRUE(highScores->TryGetSeasonHighScores(GameModes::Classic, season));
    EXPECT_EQ(season->at("neon_harbour").score(), 90000);
    const HighScoreManager::Song* song = nullptr;
    EXPECT_TRUE(highScores->TryGetWeekHighScoreForSong(GameModes::Feat, "paper_comets", song));
    EXPECT_EQ(song->score(), 88500);
    EXPECT_FALSE(highScores->TryGetWeekHighScoreForSong(GameModes::Feat, "no_such_song", song));
    // The pointer still held the song found just before, so null shows that a failed lookup clears
    // it.
    EXPECT_EQ(song, nullptr);
    // A mode without high scores is treated as a wrong argument and throws, while an unknown song
    // merely returns false.
    EXPECT_THROW(highScores->TryGetSeasonHighScores(GameModes::Career, season), std::invalid_argument);

    // Just answered: the next try is too early.
    const int before = HighScoreRequests();
    // The same message may already have been logged by the early try above, so the counts are
    // compared; Logged alone could match the old entry.
    const int refused = CountLogged("Not enough time passed since last retrieval");
    highScores->TryRetrieveHighScore();
    EXPECT_EQ(CountLogged("Not enough time passed since last retrieval"), refused + 1);
    EXPECT_EQ(HighScoreRequests(), before);
}

TEST_F(HighScores, AScoreIsPostedOnlyWhenItBeatsAHeldBestAndANewBestIsKept) {
    ASSERT_TRUE(SignedIn(Engine::Edition::ZR2025));
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    SetSignInStatus(SignIn::SignedInUnrestricted);
    // The callback hears once, when the fourth part completes the model.
    std::vector<bool> outcomes;
    // Calls RetrieveHighScore directly, without first passing the minimum duration that
    // TryRetrieveHighScore asks for.
    highScores->RetrieveHighScore([&](bool ok) { outcomes.push_back(ok); });
    ASSERT_TRUE(WaitUntilReal([&] { return HighScoreRequests() == 4 && highScores->Retrieved(); }));
    // Gives a surplus callback time to arrive, so that the single true below really means one call
    // and not merely the first.
    Step(5);
    EXPECT_EQ(outcomes, std::vector<bool>{true});

    // Equal to both bests: nothing is sent.
    EXPECT_FALSE(highScores->TryPostHighScoreForSong(GameModes::Classic, "slow_tide", 85500, 100000));
    // 97000 beats the held 85500, so it is sent. The model is read right after the success is
    // logged, which means both the week and the season entry have to be updated by then.
    ASSERT_TRUE(highScores->TryPostHighScoreForSong(GameModes::Classic, "slow_tide", 97000, 100000));
    ASSERT_TRUE(WaitUntilReal([&] { return Logged("[PlayfabInstance].PostHighScore success: New high score"); }));
    const HighScoreManager::Song* week = nullptr;
    const HighScoreManager::Song* season = nullptr;
    ASSERT_TRUE(highScores->TryGetWeekHighScoreForSong(GameModes::Classic, "slow_tide", week));
    ASSERT_TRUE(highScores->TryGetSeasonHighScoreForSong(GameModes::Classic, "slow_tide", season));
    EXPECT_EQ(week->score(), 97000);
    EXPECT_EQ(season->player(), facade->PlayfabID());

    // The backend holds a better one already: the model is fetched again.
    const int before = HighScoreRequests();
    const int answered = CountLogged("[PlayfabInstance].GetHighScore success");
    // No best is held for this song, so there is nothing to beat and even a score of 0 is sent.
    // The backend then decides.
    ASSERT_TRUE(highScores->TryPostHighScoreForSong(GameModes::Feat, "no_song_held", 0, 100000));
    // This answer, unlike a new high score, starts the second retrieval.
    ASSERT_TRUE(WaitUntilReal([&] { return Logged("PostHighScore success: Not fast enough"); }));
    // The held model stays complete, so each of the four answers completes it again.
    ASSERT_TRUE(WaitUntilReal([&] { return CountLogged("[PlayfabInstance].GetHighScore success") == answered + 4; }));
    // Retrieved() was true all along and could not show the end of the second fetch, hence the
    // wait on the success count: from 4 logged answers, for instance, it runs until there are 8.
    EXPECT_EQ(HighScoreRequests(), before + 4);
    EXPECT_FALSE(highScores->TryGetWeekHighScoreForSong(GameModes::Feat, "no_song_held", week));
}

TEST_F(HighScores, The2024LineRetrievesWithoutIntervalUnlessThePlatformUserIsRestricted) {
    ASSERT_TRUE(SignedIn(Engine::Edition::ZR2024));
    const Engine::EditionScope scope(Engine::Edition::ZR2024);
    // The status is a set of bits: 1 | 2 is 3 and blocks the retrieval, while 1 alone lets it
    // through further down, so the added bit 2 is what restricts the user.
    HighScoreManager::SetPlatformUserStatus([] { return 1 | 2; });
    highScores->RetrieveHighScore();
    // A request that is never sent cannot be waited for, so a fixed number of steps gives it the
    // chance to appear. The refusal is also silent here, without the log line that the 2025
    // edition writes.
    Step(30);
    EXPECT_EQ(HighScoreRequests(), 0);
    EXPECT_FALSE(Logged("Not logged in to Playfab"));

    HighScoreManager::SetPlatformUserStatus([] { return 1; });
    // Follows the refused call without moving the clock, as this edition keeps no interval between
    // retrievals.
    highScores->RetrieveHighScore();
    ASSERT_TRUE(WaitUntilReal([&] { return highScores->Retrieved(); }));
    EXPECT_EQ(HighScoreRequests(), 4);
    const HighScoreManager::Songs* songs = nullptr;
    EXPECT_TRUE(highScores->TryGetWeekHighScores(GameModes::Feat, songs));
    EXPECT_EQ(songs->size(), 8U);
}

}  // namespace
}  // namespace Quorvel
