/*
 * Checks two generators that hand out positions along a spiral, one on a square grid and one on a
 * growing circle. Both keep their place between calls, so each test starts with a new generator
 * and sets spacing or direction before the first position is drawn.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "framework/procedural/CircleSnailGenerator.h"
#include "framework/procedural/SquareSnailGenerator.h"

namespace ZADidaz::ProceduralGeneration {
namespace {

using Engine::Vector2;

// Takes the generator by reference, so it stands after the last returned position when the walk is
// over.
std::vector<Vector2> Walk(SnailGenerator& generator, int count) {
    std::vector<Vector2> positions;
    for (int i = 0; i < count; ++i) {
        positions.push_back(generator.GenerateSnailPos());
    }
    return positions;
}

TEST(SquareSnailTest, LegsGrowEveryTwoTurnsInBothSenses) {
    SquareSnailGenerator clockwise;
    clockwise.SetRotateClockwise(true);
    // The centre itself is not returned. The legs are 1 up, 1 right, 2 down, 2 left and 3 up,
    // which is why the crown index is 3 after nine positions.
    EXPECT_THAT(Walk(clockwise, 9),
                testing::ElementsAre(Vector2(0, 1), Vector2(1, 1), Vector2(1, 0), Vector2(1, -1), Vector2(0, -1),
                                     Vector2(-1, -1), Vector2(-1, 0), Vector2(-1, 1), Vector2(-1, 2)));
    EXPECT_EQ(clockwise.CrownIndex(), 3);

    SquareSnailGenerator counter;
    // The default sense is the same path with x mirrored.
    EXPECT_THAT(Walk(counter, 5),
                testing::ElementsAre(Vector2(0, 1), Vector2(-1, 1), Vector2(-1, 0), Vector2(-1, -1), Vector2(0, -1)));
}

TEST(CircleSnailTest, StartsOnTheUnitCircleAndGrowsOneUnitATurn) {
    CircleSnailGenerator generator;
    const Vector2 first = generator.GenerateSnailPos();
    EXPECT_NEAR(first.x, 0.0f, 1e-5f);
    EXPECT_NEAR(first.y, 1.0f, 1e-5f);

    const Vector2 second = generator.GenerateSnailPos();
    // On a circle of radius 1 a spacing of 1 turns the angle by 1 radian. The radius grows by 1
    // for a full turn of 2 pi, so by 1 / 6.28 here, to about 1.159.
    const float radius = 1.0f + 1.0f / 6.2831855f;
    EXPECT_NEAR(glm::length(second), radius, 1e-4f);
    EXPECT_NEAR(std::atan2(second.y, second.x), 1.5707964f + 1.0f, 1e-4f);

    Vector2 previous = second;
    while (generator.CrownIndex() < 4) {
        const Vector2 next = generator.GenerateSnailPos();
        // The spacing is kept along the curve, while this measures the straight line, hence the
        // margin.
        EXPECT_NEAR(glm::length(next - previous), 1.0f, 0.05f);
        previous = next;
    }
    EXPECT_NEAR(glm::length(previous), 4.0f, 0.2f);
}

TEST(CircleSnailTest, ASpacingAtOrBelowZeroStillAdvancesByAThousandth) {
    for (const float spacing : {0.0f, -3.0f}) {
        CircleSnailGenerator generator;
        generator.SetSpacing(spacing);
        generator.SetRotateClockwise(true);
        generator.GenerateSnailPos();
        const Vector2 second = generator.GenerateSnailPos();
        // A turn of 0 would return the first position forever. The least turn is 0.001 radian,
        // subtracted from the starting angle of pi / 2 because the sense is clockwise.
        EXPECT_NEAR(std::atan2(second.y, second.x), 1.5707964f - 0.001f, 1e-5f);
    }
}

}  // namespace
}  // namespace ZADidaz::ProceduralGeneration
