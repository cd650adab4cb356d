/*
 * Checks the random sources against known numbers: the Lehmer generator, Rand with its fixed
 * start, and a bag that deals out its values cycle by cycle. The first two have state that each
 * draw moves on, so the order and number of calls in their tests are part of the expected result.
 */
#include <gmock/gmock.h>

#include "framework/random/BufferedRandom.h"
#include "framework/random/Lehmer.h"
#include "framework/random/Rand.h"
#include "tests/support/base/BaseFixture.h"

namespace ZADidaz {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class GeneratorsTest : public Testing::BaseFixture {
protected:
    static std::vector<int> Draw(IntBufferedRandom& bag, int count) {
        std::vector<int> values(count);
        std::ranges::generate(values, [&] { return bag.DrawValue(); });
        return values;
    }
};

TEST_F(GeneratorsTest, LehmerFollowsTheMinimalStandard) {
    Lehmer::SetSeed(1);
    // An empty range returns its bound without using up a draw; otherwise the count to 10,000
    // below would be off by one.
    EXPECT_EQ(Lehmer::Range(5, 5), 5);
    // The first value after seed 1 is 48271. Its remainder by the width of 100 is 71, and -10 + 71
    // = 61.
    EXPECT_EQ(Lehmer::Range(-10, 90), 61);
    for (int step = 2; step < 10'000; ++step) {
        Lehmer::FloatValue();
    }
    // The 10,000th value: one draw from the range above, 9,998 in the loop, and this one.
    EXPECT_EQ(Lehmer::IntValue(), 399268537);
}

TEST_F(GeneratorsTest, LehmerSpansAWideFloatRange) {
    QBLehmer generator;
    generator.SetSeed(30'000);
    // 30,000 * 48271 = 1448130000, which divided by 2147483647 is 0.674338. Scaled to a width of
    // 100 and moved by 10, this gives 77.4338.
    EXPECT_NEAR(generator.Range(10.0f, 110.0f), 77.4338f, 0.001f);
}

TEST_F(GeneratorsTest, LehmerRefusesDeadSeedsAndRestoresSavedOnes) {
    Lehmer::SetSeed(7);
    Lehmer::SetSeed(0);
    // This seed equals the modulus and would, like 0, produce nothing but zeros. Both are refused
    // and the 7 stays.
    Lehmer::SetSeed(2147483647);
    EXPECT_EQ(CountLogged("Lehmer.Seed failed - 0 is a forbidden seed value!"), 2);

    Lehmer::PushSeed();
    Lehmer::IntValue();
    Lehmer::PopStack();
    // The stack held one seed, so the second call only logs and leaves the 7 in place.
    Lehmer::PopStack();
    EXPECT_EQ(Lehmer::Seed(), 7);
    EXPECT_EQ(CountLogged("Lehmer.PopSeed() failed - The seed stack is empty!"), 1);
}

TEST_F(GeneratorsTest, RandStartsTheSameInEveryRun) {
    EXPECT_EQ(Rand::GetRandomNumber(), 2212924202.0f * 0x1p-32f);
    EXPECT_EQ(Rand::GetRandomNumber(), 609095863.0f * 0x1p-32f);
    EXPECT_EQ(Rand::GetRandomNumber(-10, 0), -8);
}

TEST_F(GeneratorsTest, ABagGivesEachValueOnceInACycle) {
    IntBufferedRandom bag;
    EXPECT_EQ(bag.DrawValue(), 0);
    EXPECT_TRUE(Logged("BufferedRandom.DrawValue() failed"));

    bag.AddValueRange(1, 4);
    EXPECT_THAT(Draw(bag, 3), UnorderedElementsAre(1, 2, 3));

    // Always picking the lowest index makes the order predictable from here on.
    bag.Range = [](int min, int) { return min; };
    EXPECT_EQ(bag.DrawValue(), 1);
    bag.RemoveValue(2);
    bag.AddValue(4);
    bag.AddValue(5, 2, true);
    // The 2 was removed from the current cycle only and returns in the next. The two 5s join the
    // current cycle at once, while the 4 waits for the next one.
    EXPECT_THAT(Draw(bag, 7), ElementsAre(3, 5, 5, 1, 2, 3, 4));
    bag.Reset();
    EXPECT_EQ(bag.DrawValue(), 1);
}

TEST_F(GeneratorsTest, ABellIsHighestAtItsCentre) {
    IntBufferedRandom bag;
    bag.AddGaussianValueRange(0, 5);
    std::vector<int> counts(5);
    // Drawing exactly one full cycle makes the counts certain, whatever the order.
    for (const int value : Draw(bag, bag.SourceCount())) {
        ++counts.at(value);
    }
    EXPECT_THAT(counts, ElementsAre(1, 50, 100, 50, 1));
}

}  // namespace
}  // namespace ZADidaz
