/*
 * Tests two tables driven by a rising number: percentages that hold from one index to the next,
 * and times that are each reported once as the clock passes them.
 */
#include <gtest/gtest.h>
#include <array>
#include <cmath>

#include "engine/core/reflection/Json.h"
#include "game/containers/IndexPercentArray.h"
#include "game/containers/TimeSequence.h"

namespace Quorvel {
namespace {

TEST(IndexPercentArray, HoldsEachStepUpToTheNext) {
    IndexPercentArray steps;
    // The steps are listed out of order, and the lookup sorts them. Indices 0 and 1 come before
    // the first step at 2, so they get 1.0.
    Engine::Json::FromJsonOverwrite(R"({"indexPercents":[{"index":5,"percent":0.1},{"index":2,"percent":0.5}]})",
                                    steps);
    const std::vector<std::pair<int, float>> cases{{0, 1.0f}, {1, 1.0f}, {2, 0.5f}, {4, 0.5f}, {5, 0.1f}, {90, 0.1f}};
    for (const auto& [index, percent] : cases) {
        EXPECT_FLOAT_EQ(steps.GetPercent(index), percent) << index;
    }
    // Sorted once only: a later step at the front shadows nothing behind it.
    steps.indexPercents.push_back({0, 0.3f});
    EXPECT_FLOAT_EQ(steps.GetPercent(0), 1.0f);

    IndexPercentArray empty;
    EXPECT_FLOAT_EQ(empty.GetPercent(3), 1.0f);
}

TEST(TimeSequence, FiresEachTimeOnceAndOneACall) {
    const std::array<float, 3> times{1.0f, 2.0f, 2.5f};
    TimeSequence sequence(times);
    EXPECT_FALSE(sequence.IsTimeValid(0.5f));
    EXPECT_FLOAT_EQ(sequence.GetCurrentTime(), 1.0f);
    // A time that is not a number passes nothing and uses up no entry.
    EXPECT_FALSE(sequence.IsTimeValid(std::nanf("")));
    for (int i = 0; i < 3; ++i) {
        // 2.6 is beyond all three times, but they are handed out one a call.
        EXPECT_TRUE(sequence.IsTimeValid(2.6f));
    }
    EXPECT_FALSE(sequence.IsTimeValid(2.6f));
    EXPECT_THROW(sequence.GetCurrentTime(), std::out_of_range);
    sequence.Reset();
    EXPECT_TRUE(sequence.IsTimeValid(2.6f));

    // A negative size is accepted and leaves an empty sequence that can still grow.
    TimeSequence grown(-3);
    grown.Push(0.0f);
    EXPECT_EQ(grown.Length(), 1u);
}

}  // namespace
}  // namespace Quorvel
