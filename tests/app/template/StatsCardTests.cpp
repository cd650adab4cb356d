/*
 * Checks how cards of touch statistics are merged, compressed by age and trimmed. A card is
 * stamped from the game clock when it is made, and its age against that clock decides its time
 * window. The clock belongs to a TimeModule, so the fixture hangs one on a root object and moves
 * time on by updating that root.
 */
#include <gtest/gtest.h>

#include "app/template/stats/TouchInputsStatsCard.h"
#include "engine/core/time/Time.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

using QBGame::Gameplay::ETouchInputsStats;
using QBGame::Gameplay::TimeModule;
using Card = QBGame::Gameplay::TouchInputsStatsCard;
using Cards = std::vector<std::shared_ptr<Card>>;

class StatsCards : public Testing::EngineFixture {
public:
    StatsCards() {
        Root = ZADidaz::MakeQBObject<ZADidaz::QBObject>();
        Root->AddQBComponent<TimeModule>();
    }

    /// Runs the game clock on by whole seconds.
    void Advance(int seconds) {
        // 32 frames of 0.03125 s make one second exactly. The 3 extra cover the frames a new
        // module skips; in later calls they add about 0.09 s, too little to move a card below into
        // another window.
        for (int frame = 0; frame < seconds * 32 + 3; ++frame) {
            Engine::Time::Advance(0.03125);
            Root->Update();
        }
    }

    std::shared_ptr<ZADidaz::QBObject> Root;
};

TEST_F(StatsCards, MergeAccumulatorsAndKeepTheirStamp) {
    Card older;
    Card newer;
    older.GetAccumulator(ETouchInputsStats::TouchCount)->PushValue(1.0f);
    older.GetAccumulator(ETouchInputsStats::TouchCount)->PushValue(2.0f);
    newer.GetAccumulator(ETouchInputsStats::TouchCount)->PushValue(10.0f);
    older.PushStatCard(newer);
    const auto merged = older.GetAccumulator(ETouchInputsStats::TouchCount);
    EXPECT_FLOAT_EQ(merged->Accumulation(), 13.0f);
    EXPECT_EQ(merged->EntryCount(), 3);
    EXPECT_FLOAT_EQ(merged->Min(), 1.0f);
    EXPECT_FLOAT_EQ(merged->Max(), 10.0f);

    const Card stored(older);
    EXPECT_EQ(stored.TimeStamp(), older.TimeStamp());
}

TEST_F(StatsCards, CompressByTimeWindowAndTrimTheOldest) {
    Cards cards;
    cards.push_back(std::make_shared<Card>());  // will be 20 s old: window 9 (bound 21)
    Advance(12);
    cards.push_back(std::make_shared<Card>());  // 8 s old: window 8 (bound 14)
    Advance(4);
    cards.push_back(std::make_shared<Card>());  // 4 s old: window 3
    cards.push_back(std::make_shared<Card>());
    cards.push_back(std::make_shared<Card>());
    Advance(4);
    // Read before the call, since compressing changes the vector.
    const float oldestOfRun = cards[2]->TimeStamp();
    Card::CompressCards(cards);
    // The last three cards share a window and become one, while the two older cards are alone in
    // theirs: 1 + 1 + 1.
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[2]->TimeStamp(), oldestOfRun);

    Cards many(20);
    for (auto& card : many) {
        card = std::make_shared<Card>();
    }
    const auto third = many[2];
    Card::TrimCards(many);
    // 18 cards are kept, as many as there are time windows. The two dropped come from the front,
    // so the third card is now first.
    EXPECT_EQ(many.size(), 18u);
    EXPECT_EQ(many.front(), third);
}

}  // namespace
