/*
 * Tests two unrelated containers: a map that can be searched from either side, and a sequence that
 * hands out values by step number. For the map, a new pair must remove whatever pairs its two
 * values were in. The sequence keeps a current item between calls, so the order of calls in these
 * tests matters.
 */
#include <gtest/gtest.h>

#include "game/containers/AssociativeMap.h"
#include "game/containers/RatioSequence.h"
#include "game/containers/zr2024/AssociativeMap.h"

namespace Quorvel {
namespace {

TEST(AssociativeMap, KeepsEachValueInOnePairOnly) {
    AssociativeMap<int, int> map;
    map.Associate(1, 5);
    map.Associate(2, 5);
    EXPECT_FALSE(map.ContainsKeyA(1));
    EXPECT_EQ(map.GetB(5), 2);
    EXPECT_EQ(map.Count(), 1);
    EXPECT_FALSE(map.RemoveA(9));
    EXPECT_THROW(map.GetA(9), std::out_of_range);

    // Starting from 2-5, the calls give 1-5, then 1-5 with 3-7, and finally 1-7 alone: the last
    // one breaks two pairs at once.
    map.Associate(1, 5);
    map.Associate(3, 7);
    map.Associate(1, 7);
    EXPECT_EQ(map.Count(), 1);
    EXPECT_FALSE(map.ContainsKeyB(5));
    EXPECT_FALSE(map.ContainsKeyA(3));
    int partner = 0;
    EXPECT_TRUE(map.TryGetValueB(7, partner));
    EXPECT_EQ(partner, 1);
}

TEST(AssociativeMap, The2024MapDropsOldPartnersSoThatARemovalKeepsOtherPairs) {
    ZR2024::AssociativeMap<int, std::string> map;
    map.Associate(1, "five");
    map.Associate(2, "five");
    EXPECT_EQ(map.Count(), 1);
    EXPECT_EQ(map.Get(std::string("five")), 2);
    EXPECT_FALSE(map.ContainsKey(1));
    // 1 has already lost "five" to 2, so removing 2 must leave the pair 1-"six" alone.
    map.Associate(1, "six");
    EXPECT_TRUE(map.Remove(2));
    EXPECT_EQ(map.Get(1), "six");
    EXPECT_EQ(map.Count(), 1);
}

using Letters = RatioSequence<char>;

// Asks for the steps from `from` up to but not including `to`, writing '-' where there is no
// value. It moves the sequence along, so a second call carries on from the item the first one
// reached.
std::string Steps(Letters& sequence, int from, int to) {
    std::string seen;
    for (int step = from; step < to; ++step) {
        char value = '?';
        seen += sequence.TryGetValue(step, value) ? value : '-';
    }
    return seen;
}

TEST(RatioSequence, HandsOutEachValueForItsAmountOfSteps) {
    Letters sequence;
    // A takes steps 0 and 1, B takes 2 to 4, and the negative amount makes C last from 5 on. C has
    // no finite length, so GetAllSequence leaves it out.
    const std::vector<Letters::Item> items{{2, 'A'}, {3, 'B'}, {-1, 'C'}};
    sequence.Init(items);
    EXPECT_EQ(std::string(sequence.GetAllSequence().begin(), sequence.GetAllSequence().end()), "AABBB");
    EXPECT_EQ(Steps(sequence, 0, 3), "AAB");
    EXPECT_EQ(sequence.GetCurrentItem().value, 'B');
    EXPECT_EQ(Steps(sequence, 3, 9), "BBCCCC");
    EXPECT_EQ(std::string(sequence.GetRemainingSequence().begin(), sequence.GetRemainingSequence().end()), "");

    sequence.Init(std::vector<Letters::Item>{{1, 'A'}, {1, 'B'}, {1, 'C'}});
    // A call moves on by one item at most, so a jump to step 10 gives B, then C, and then stays on
    // C.
    EXPECT_EQ(Steps(sequence, 10, 11), "B");
    EXPECT_EQ(Steps(sequence, 10, 11), "C");
    EXPECT_EQ(Steps(sequence, 10, 11), "C");

    sequence.Init(std::vector<Letters::Item>{{1, 'A'}, {1, 'B'}});
    char value = '?';
    bool goToNext = false;
    // This overload reports through goToNext that step 4 lies beyond A, but leaves the move to the
    // caller.
    EXPECT_FALSE(sequence.TryGetValue(4, value, goToNext));
    EXPECT_TRUE(goToNext);
    EXPECT_EQ(sequence.GetCurrentItem().value, 'A');
}

TEST(RatioSequence, StaysOnItsLastItemOrReportsTheEnd) {
    Letters sequence;
    sequence.Push({2, 'A'});
    EXPECT_EQ(Steps(sequence, 0, 4), "AAAA");
    EXPECT_THROW(sequence.Next(false), std::out_of_range);
    EXPECT_EQ(sequence.Next(true), 'A');

    sequence.Clear();
    char value = '?';
    // Starts as true so that the check below proves the call cleared it.
    bool goToNext = true;
    // Being allowed to stay on the last item does not help when there is none.
    EXPECT_FALSE(sequence.TryNext(value, true));
    EXPECT_FALSE(sequence.TryGetValue(0, value, goToNext));
    EXPECT_FALSE(goToNext);
    EXPECT_EQ(Steps(sequence, 0, 2), "--");
    EXPECT_THROW(sequence.GetValue(0), std::out_of_range);
    EXPECT_THROW(sequence.GetCurrentItem(), std::out_of_range);
    EXPECT_TRUE(sequence.GetAllSequence().begin() == sequence.GetAllSequence().end());
}

}  // namespace
}  // namespace Quorvel
