/*
 * Checks how online answers are shown: a list of friends, a leaderboard and the news. The two
 * displays copy an inactive prefab row under a parent for each entry they receive and write the
 * entry's fields into its texts. Entries or whole answers that are missing are reported as errors
 * and add no row.
 */
#include <gmock/gmock.h>

#include "engine/core/time/DateTime.h"
#include "game/onlinedisplays/FriendsList.h"
#include "game/onlinedisplays/LeaderboardDisplay.h"
#include "game/onlinedisplays/NewsDisplay.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

class OnlineDisplaysTest : public Testing::EngineFixture {};

TEST_F(OnlineDisplaysTest, AFriendIsKnownByIdOnce) {
    FriendsList friends;
    MultiplayerShared::PlayerData ann;
    ann.Id = "ann";
    MultiplayerShared::PlayerData bob;
    bob.Id = "bob";
    friends.AddFriend(ann);
    // Adding the same Id again changes nothing, so the count stays at 1. Removing bob, who was
    // never added, leaves ann in place.
    friends.AddFriend(ann);
    EXPECT_EQ(friends.Count(), 1);
    EXPECT_FALSE(friends.IsFriend(bob));
    friends.RemoveFriend(bob);
    friends.RemoveFriend(ann);
    EXPECT_FALSE(friends.IsFriend(ann));
    EXPECT_EQ(friends.Count(), 0);
}

TEST_F(OnlineDisplaysTest, TheBoardAppendsARowPerEntryAndLogsTheMissingOnes) {
    const auto list = Build(R"(
name: List
children:
  - name: Row
    active: false
    IndividualLeaderboardEntry: {Name: ./Name, Score: ./Score, Position: ./Position}
    children: [{name: Name, Text: {}}, {name: Score, Text: {}}, {name: Position, Text: {}}]
  - {name: Rows, RectTransform: {}}
)");
    LeaderboardDisplay display;
    // The prefab is an inactive child of the list itself. Rows is a separate parent, so counting
    // the entries below it leaves the prefab out.
    display.IndividualLeaderboardEntryPrefab =
        list->GetTransform()->Find("Row")->GetGameObject()->GetComponent<IndividualLeaderboardEntry>();
    display.individualLeaderboardEntryParent = Find("List/Rows")->GetComponent<Engine::RectTransform>();
    Backend::PlayerLeaderboardEntry first;
    first.DisplayName = "Ann";
    first.StatValue = 4200;
    first.Position = 0;
    Backend::PlayerLeaderboardEntry third = first;
    third.DisplayName = "Cleo";
    third.Position = 2;

    // The expectation has to stand before the call that logs the error.
    ExpectError("[LeaderboardDisplay].Fill Received null Leaderboard Data, shouldn't happen");
    // The gap in the middle is skipped and Cleo still gets her row. The logged count of 3 includes
    // the gap, although only two rows appear.
    display.Fill(std::optional(std::vector<std::optional<Backend::PlayerLeaderboardEntry>>{first, {}, third}));
    EXPECT_EQ(CountLogged("Received 3 leaderboard entries."), 1);
    // The other overload takes the backend's result object. Its single entry joins the two rows
    // already there, which gives Ann, Cleo, Ann.
    display.Fill(Backend::GetLeaderboardResult{{first}, {}, 0});
    const auto rows = Find("List/Rows")->GetComponentsInChildren<IndividualLeaderboardEntry>();
    ASSERT_EQ(rows.size(), 3U) << "a second answer is appended";
    EXPECT_EQ(rows[1]->Name->GetText(), "Cleo");
    EXPECT_EQ(rows[1]->Position->GetText(), "2") << "positions show as the backend counts them";
    EXPECT_EQ(rows[1]->Score->GetText(), "4200");

    ExpectError("[LeaderboardDisplay].Fill Received null leaderboardDatas, shouldn't happen");
    display.Fill(std::nullopt);
}

TEST_F(OnlineDisplaysTest, ANewsItemIsDatedInTheDevicesOwnTime) {
    const auto list = Build(R"(
name: News
children:
  - name: Item
    active: false
    IndividualNews: {Title: ./Title, Date: ./Date, Body: ./Body}
    children: [{name: Title, Text: {}}, {name: Date, Text: {}}, {name: Body, Text: {}}]
  - {name: Items, RectTransform: {}}
)");
    NewsDisplay display;
    display.IndividualNewsPrefab = list->GetTransform()->Find("Item")->GetGameObject()->GetComponent<IndividualNews>();
    display.individualNewsParent = Find("News/Items")->GetComponent<Engine::RectTransform>();
    // Two hours ahead of UTC, 23:30 on 31 January becomes 01:30 on 1 February. The shown date thus
    // differs from the UTC date, and 01/02 also reveals the order of day and month.
    Engine::WallClock::SetUtcOffset(Engine::TimeSpan(2, 0, 0));
    const Engine::DateTime stamp(2025, 1, 31, 23, 30, 0, Engine::DateTimeKind::Utc);
    ExpectError("[NewsDisplay].Fill Received null news data, shouldn't happen");
    display.Fill(
        std::optional(std::vector<std::optional<TitleNewsItem>>{TitleNewsItem{"Stage night", "Sing!", stamp}, {}}));
    // The offset is needed only while Fill writes the date text, so the clock is put back before
    // the checks and does not carry over into other tests.
    Engine::WallClock::Reset();
    const auto items = Find("News/Items")->GetComponentsInChildren<IndividualNews>();
    ASSERT_EQ(items.size(), 1U);
    EXPECT_EQ(items[0]->Title->GetText(), "Stage night");
    EXPECT_EQ(items[0]->Date->GetText(), "01/02/2025") << "a British short date, on the first of February";
    EXPECT_EQ(items[0]->Body->GetText(), "Sing!");
}

}  // namespace
}  // namespace Quorvel
