/*
 * Tests a single leaderboard row together with the helpers that reuse rows and cache avatar
 * pictures. The fixture builds the row's object tree from text, connects the parts by hand and
 * then initialises the row. One RenderData overload fills a stage row with a league badge, the
 * other a high-score row with a song and a percentage. A row tells its owner screen when its
 * content is loaded, and the tests read that from the owner's loading counter. Many tests first
 * plant a visible value and then check whether the row has overwritten it.
 */
#include <gmock/gmock.h>

#include "avatar/model/AvatarSavedData.h"
#include "engine/scene/GameObject.h"
#include "game/boardscreens/HighScoreRows.h"
#include "game/boardscreens/LeaderboardAvatarsCache.h"
#include "game/boardscreens/LeaderboardRecapScreen.h"
#include "game/boardscreens/PlayerProgressLeaderboardEntry.h"
#include "game/config/GameConfig.h"
#include "game/songs/GameSong.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

/// A stage row with every part, linked to a loading owner, with the league steps 1000, 2000, 3000, 4000 and stars of
/// 200 points.
class LeaderboardEntryTest : public Testing::EngineFixture {
protected:
    // The base class sets up the engine first, as the objects built below need it.
    void SetUp() override {
        EngineFixture::SetUp();
        root = Build(R"(
name: Row
children:
  - {name: Rank, Text: {}}
  - {name: Name, Text: {}}
  - {name: Title, Text: {}}
  - {name: Score, Text: {}}
  - {name: Percent, Text: {}}
  - {name: Song, Text: {}}
  - {name: Artist, Text: {}}
  - name: League
    children:
      - {name: Icon, Image: {}}
      - {name: Star1}
      - {name: Star2}
      - {name: Star3}
      - {name: Diamond, Text: {}}
  - {name: Overlay}
  - {name: Avatar, CanvasGroup: {}}
)");
        // The owner and the row are components of the same root object, so switching the row's
        // object on or off does so for the owner's too.
        owner = root->AddComponent<LeaderboardRecapScreen>();
        row = root->AddComponent<PlayerProgressLeaderboardEntry>();
        config = Engine::DataAsset::CreateInstance<GameConfig>();
        // Small, even steps set here keep the expected badges independent of the game's real
        // configuration.
        config->silverScoreStep = 1000;
        config->goldScoreStep = 2000;
        config->platinumScoreStep = 3000;
        config->diamondScoreStep = 4000;
        config->starRequiedScore = 200;
        row->gameConfig = config;
        row->screenParent = owner;
        row->rankText = Text("Rank");
        row->nameText = Text("Name");
        row->titleText = Text("Title");
        row->scoreText = Text("Score");
        row->percentText = Text("Percent");
        row->songText = Text("Song");
        row->artistText = Text("Artist");
        row->leagueIconParent = Find("Row/League");
        row->leagueIcon = Find("Row/League/Icon")->GetComponent<Engine::Image>();
        // The order matters: stars are addressed by index, from the first to the third.
        row->leagueStars = {Find("Row/League/Star1"), Find("Row/League/Star2"), Find("Row/League/Star3")};
        row->leagueDiamondNumber = Text("League/Diamond");
        row->playerOverlay = Find("Row/Overlay");
        row->avatarCanvasGroup = Find("Row/Avatar")->GetComponent<Engine::CanvasGroup>();
        // Comes last, when the configuration, the owner and the parts are all in place.
        row->InitQv();
    }

    // Paths are relative to the row, so a nested part is asked for as "League/Diamond".
    Engine::Ref<Engine::Text> Text(const std::string& path) {
        return Find("Row/" + path)->GetComponent<Engine::Text>();
    }

    int Stars() {
        int count = 0;
        for (const auto& star : row->leagueStars) {
            count += star->ActiveSelf() ? 1 : 0;
        }
        return count;
    }

    Engine::Ref<Engine::GameObject> root;
    Engine::Ref<LeaderboardRecapScreen> owner;
    Engine::Ref<PlayerProgressLeaderboardEntry> row;
    Engine::Ref<GameConfig> config;
};

TEST_F(LeaderboardEntryTest, TheLeagueBadgeFollowsTheStepsAndStars) {
    struct Case {
        int score;
        int stars;
        bool diamond;
        std::string diamondText;
    };
    // 1500 is two whole 200-point steps above silver and shows one star, 1600 is three above and
    // shows two, 1800 is four above and shows three, and 1999 stays at three. 4000 reaches diamond
    // with an empty number; 4450 is 450 above it, two whole steps, hence "2".
    const std::vector<Case> cases = {
        {1500, 1, false, ""}, {1600, 2, false, ""}, {1800, 3, false, ""},
        {1999, 3, false, ""}, {4000, 1, true, ""},  {4450, 1, true, "2"},
    };
    for (const Case& c : cases) {
        // The same row is reused, so stars left from the case before have to be switched off: 1999
        // shows three, and the 4000 after it one.
        row->RenderData("p", 5, "Ann", "", c.score);
        EXPECT_EQ(Stars(), c.stars) << c.score;
        EXPECT_EQ(row->leagueDiamondNumber->GetGameObject()->ActiveSelf(), c.diamond) << c.score;
        // The number is compared just while it is shown; below diamond its text does not matter.
        if (c.diamond) {
            EXPECT_EQ(row->leagueDiamondNumber->GetText(), c.diamondText) << c.score;
        }
    }
}

TEST_F(LeaderboardEntryTest, TopRanksKeepTheirTextUnlessTheRowIsMinor) {
    // Rank 7 writes a text that can be recognised. Rank 2 then leaves it alone, so a "7" that is
    // still there shows that the text was not touched.
    row->RenderData("p", 7, "Ann", "", 10);
    row->RenderData("p", 2, "Ann", "", 10);
    EXPECT_EQ(row->rankText->GetText(), "7");
    row->isMinorEntry = true;
    row->RenderData("p", 2, "Ann", "", 10);
    EXPECT_EQ(row->rankText->GetText(), "2");
}

// The high-score rows are minor rows copied from a template whose rank text is empty: the first three must not stay
// without a rank.
TEST_F(LeaderboardEntryTest, AMinorHighScoreRowShowsEveryRankAndAnotherKeepsTheTopThreesText) {
    row->isHighScore = true;
    // Leaves a "7" behind, which rank 1 must not replace as long as the row is not minor.
    row->RenderData(nullptr, "p", 7, "Ann", 10, 0.5f);
    row->RenderData(nullptr, "p", 1, "Ann", 10, 0.5f);
    EXPECT_EQ(row->rankText->GetText(), "7");
    row->isMinorEntry = true;
    // 1 and 3 are the two ends of the range that is skipped in other rows, and 4 is the first rank
    // beyond it.
    for (const int rank : {1, 3, 4}) {
        row->RenderData(nullptr, "p", rank, "Ann", 10, 0.5f);
        EXPECT_EQ(row->rankText->GetText(), std::to_string(rank));
    }
}

TEST_F(LeaderboardEntryTest, AHighScoreRowShowsScorePercentAndNoBadge) {
    row->isHighScore = true;
    // Switched on beforehand as a marker: a high-score row does not touch the badge, so the star
    // has to be still on at the end.
    row->leagueStars[1]->SetActive(true);
    // A negative score is shown as 0. The percentage is cut off, not rounded: 0.876 gives 87 and
    // 0.999 gives 99, so 100 appears only for a full score.
    const struct {
        int score;
        float percent;
        const char* scoreText;
        const char* percentText;
    } cases[] = {{-3, 0.876f, "0", "87"}, {500, 0.999f, "500", "99"}, {700, 1.0f, "700", "100"}};
    for (const auto& c : cases) {
        row->RenderData(nullptr, "p", 4, "Ann", c.score, c.percent);
        EXPECT_EQ(row->scoreText->GetText(), c.scoreText);
        EXPECT_EQ(row->percentText->GetText(), c.percentText);
    }
    EXPECT_TRUE(row->leagueStars[1]->ActiveSelf());
}

TEST_F(LeaderboardEntryTest, AnAnswerForAnotherPlayerIsDroppedAndNotCounted) {
    row->RenderData("player-a", 5, "Ann", "", 10);
    // Starts the count from zero, so that what follows comes from the avatar answers alone.
    owner->UpdateLoadingMask(0);
    // An invisible avatar is the second marker: an accepted answer fades it in.
    row->avatarCanvasGroup->SetAlpha(0.0f);
    const auto look = std::make_shared<AvatarSavedData>();
    row->SetAvatarIdentity(AvatarIdentity("player-b", false, std::string("Bob"), look), true);
    // The row shows player-a, so the answer for player-b changes neither the count nor the
    // picture. Counting it would make the row seem loaded before its own avatar is there.
    EXPECT_EQ(owner->GetLoadingCounter(), 0);
    EXPECT_FLOAT_EQ(row->avatarCanvasGroup->Alpha(), 0.0f);
    row->SetAvatarIdentity(AvatarIdentity("player-a", false, std::string("Ann"), look), true);
    EXPECT_EQ(owner->GetLoadingCounter(), 1);
    EXPECT_FLOAT_EQ(row->avatarCanvasGroup->Alpha(), 1.0f);
}

TEST_F(LeaderboardEntryTest, TheEmptyContentReportsOnceAndAKeptSongIsUnchanged) {
    row->SetDefault();
    // An empty row expects no avatar answer, so it reports itself as loaded at once; the owner
    // would otherwise wait for it.
    EXPECT_EQ(owner->GetLoadingCounter(), 1);
    EXPECT_FALSE(row->leagueIconParent->ActiveSelf());
    EXPECT_EQ(row->rankText->GetText(), "");

    const Engine::Ref<GameSong> song = Engine::DataAsset::CreateInstance<GameSong>();
    const Engine::Ref<GameSong> other = Engine::DataAsset::CreateInstance<GameSong>();
    // A row that has not shown a song yet never counts as unchanged.
    EXPECT_FALSE(row->IsUnchanged(song, "p", 10));
    // A song made here has no cover file; the row shows none.
    AllowErrors("GetCachedTexture() failed");
    row->RenderData(song, "p", 1, "Ann", 10, 0.5f);
    // Song, player and score all have to match; the three checks after this one change a single
    // value each.
    EXPECT_TRUE(row->IsUnchanged(song, "p", 10));
    EXPECT_FALSE(row->IsUnchanged(other, "p", 10));
    EXPECT_FALSE(row->IsUnchanged(song, "q", 10));
    EXPECT_FALSE(row->IsUnchanged(song, "p", 11));
}

TEST_F(LeaderboardEntryTest, AHighScoreRowStaysOnlyWhileItShowsTheSameSongHolderAndScoreAtItsPlace) {
    AllowErrors("GetCachedTexture() failed");
    const Engine::Ref<GameSong> song = Engine::DataAsset::CreateInstance<GameSong>();
    const Engine::Ref<GameSong> other = Engine::DataAsset::CreateInstance<GameSong>();
    row->RenderData(song, "p", 1, "Ann", 900, 0.9f);
    const std::vector<Engine::Ref<PlayerProgressLeaderboardEntry>> rows = {row};
    // Makes a pick as the rows receive it, with the maximum fixed at 1000 so that percentages are
    // easy to read off.
    const auto pick = [](const Engine::Ref<GameSong>& which, const std::string& holder, int score) {
        HighScoreManager::Song answer;
        answer.s = score;
        answer.p = holder;
        answer.m = 1000;
        return HighScoreRows::Pick{which, answer};
    };
    // A song that moved, a new holder or a new score is refilled; so is a place past the rows.
    const struct {
        HighScoreRows::Pick pick;
        std::size_t index;
        bool kept;
    } cases[] = {
        {pick(song, "p", 900), 0, true},  {pick(other, "p", 900), 0, false}, {pick(song, "q", 900), 0, false},
        {pick(song, "p", 950), 0, false}, {pick(song, "p", 900), 1, false},
    };
    for (const auto& c : cases) {
        // Each case starts hidden and uncounted. A kept row is shown and reported as loaded
        // without being rendered again; a refused one stays as it was, for the caller to refill.
        // Index 1 is refused although its pick matches, because the list has a single row.
        owner->UpdateLoadingMask(0);
        row->GetGameObject()->SetActive(false);
        EXPECT_EQ(HighScoreRows::KeepRow(rows, c.index, c.pick), c.kept) << c.pick.answer.score();
        EXPECT_EQ(row->GetGameObject()->ActiveSelf(), c.kept);
        EXPECT_EQ(owner->GetLoadingCounter(), c.kept ? 1 : 0) << "a kept row counts as loaded";
    }
    row->GetGameObject()->SetActive(true);
    // Hides from the given index to the end: 1 is just past the single row and changes nothing, 0
    // includes it.
    HighScoreRows::HideFrom(rows, 1);
    EXPECT_TRUE(row->GetGameObject()->ActiveSelf());
    HighScoreRows::HideFrom(rows, 0);
    EXPECT_FALSE(row->GetGameObject()->ActiveSelf()) << "a row that the shorter list leaves over is hidden";
    // 850 of 1000 is 0.85, a fraction that the row itself turns into a whole percentage.
    EXPECT_FLOAT_EQ(HighScoreRows::Percent(pick(song, "p", 850).answer), 0.85f);
    // An answer without data has to give 0; a NaN from dividing zero by zero would fail this
    // comparison.
    EXPECT_FLOAT_EQ(HighScoreRows::Percent(HighScoreManager::Song{}), 0.0f);
}

TEST_F(LeaderboardEntryTest, TheCacheKeepsTheLastPictureOfAnId) {
    const auto cache = root->AddComponent<LeaderboardAvatarsCache>();
    // An unknown id gives an empty reference instead of an error, so a caller can test the result
    // directly.
    EXPECT_FALSE(cache->getTexture("x"));
    EXPECT_FALSE(cache->containsTexture("x"));
    const auto first = Engine::Texture2D::Create(1, 1);
    const auto second = Engine::Texture2D::Create(1, 1);
    cache->addTexture("x", first);
    // Adding under a known id replaces the picture and does not keep the first one.
    cache->addTexture("x", second);
    EXPECT_TRUE(cache->containsTexture("x"));
    // Compares the pointers, since two textures of one pixel could not be told apart by their
    // size.
    EXPECT_EQ(cache->getTexture("x").Get(), second.Get());
}

}  // namespace
}  // namespace Quorvel
