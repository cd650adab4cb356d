/*
 * Pins down the geometry, angle, interpolation, rounding and polynomial helpers with small inputs
 * whose results can be worked out by hand. Many cases sit on an edge: touching ends, degenerate
 * shapes, wrapped angles and overflow. Several helpers return a status and write their result
 * through references, so the tests also check what those hold after a miss. The last test covers
 * the accumulator, which gathers values one by one and can absorb another accumulator.
 */
#include "framework/math/Matht.h"

#include "framework/data/Errors.h"
#include "framework/math/Accumulator.h"
#include "tests/support/base/VectorMatchers.h"

namespace ZADidaz::Matht {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using Testing::IsNear;

TEST(Matht, IntersectsSegments) {
    const struct {
        Vector2 ends[4];
        EResult result;
        Vector2 point;
    } cases[] = {
        {{{0, 0}, {4, 4}, {0, 2}, {2, 0}}, EResult::Intersect, {1, 1}},
        {{{0, 0}, {4, 4}, {2, 0}, {0, 2}}, EResult::Intersect, {1, 1}},
        {{{0, 0}, {2, 0}, {2, 0}, {2, 5}}, EResult::Intersect, {2, 0}},
        {{{0, 0}, {4, 4}, {3, 0}, {2, 1}}, EResult::DontIntersect, {0, 0}},
        {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}, EResult::DontIntersect, {0, 0}},
        {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, EResult::DontIntersect, {0, 0}},
        {{{0, 0}, {2, 0}, {1, 0}, {3, 0}}, EResult::Parallel, {0, 0}},
    };
    for (const auto& [ends, result, expected] : cases) {
        // Starting from 9 proves that a miss resets the point to zero.
        Vector2 point(9);
        EXPECT_EQ(SegmentsIntersect(ends[0], ends[1], ends[2], ends[3], 0.001f, point), result);
        EXPECT_EQ(point, expected);
    }
    Vector3 point{};
    EXPECT_EQ(SegmentsIntersect(Vector3(0, 0, 0), {2, 2, 6}, {0, 2, 6}, {2, 0, 0}, 0.001f, point), EResult::Intersect);
    EXPECT_EQ(point, Vector3(1, 1, 3));
    EXPECT_EQ(SegmentsIntersect(Vector3(0, 0, 0), {2, 0, 0}, {0, 1, 0}, {2, 1, 0}, 0.001f, point),
              EResult::DontIntersect);
    // The YZ form ignores x, so the differing 7 and 5 do not prevent a hit, and x comes back as 0.
    SegmentsIntersectYZ({7, 0, 0}, {7, 2, 4}, {5, 0, 4}, {5, 2, 0}, 0.001f, point);
    EXPECT_EQ(point, Vector3(0, 1, 2));
}

TEST(Matht, MeetsACircleWithTheWholeLine) {
    Vector3 first{};
    Vector3 second{};
    // The segment lies far outside; its extended line z = 4 is what counts. It passes 3 from the
    // center, so with radius 5 it cuts 4 to either side: x = 1 + 4 and 1 - 4. The heights are
    // ignored.
    EXPECT_TRUE(CircleSegmentIntersectXZ({1, 9, 1}, 5, {20, 0, 4}, {30, 0, 4}, first, second));
    EXPECT_THAT(first, IsNear(Vector3(5, 0, 4)));
    EXPECT_THAT(second, IsNear(Vector3(-3, 0, 4)));
    // In the XY plane the line y = 0 is 9 away from the center, so there is no hit and the old
    // point is cleared.
    EXPECT_FALSE(CircleSegmentIntersectXY({1, 9, 1}, 5, {20, 0, 4}, {30, 0, 4}, first, second));
    EXPECT_EQ(first, Vector3(0));
}

TEST(Matht, ShapesIncludeTheirEdges) {
    // The first three points are a corner and its two neighbours, so (3, 1) is the implied fourth
    // corner.
    EXPECT_TRUE(ParallelogramContainsPoint({0, 0}, {2, 0}, {1, 1}, {3, 1}));
    EXPECT_FALSE(ParallelogramContainsPoint({0, 0}, {2, 0}, {1, 1}, {0, 1}));
    EXPECT_TRUE(IsInTriangle({0, 2}, {0, 0}, {2, 0}, {0, 2}));
    // The winding is reversed here and must not matter.
    EXPECT_TRUE(IsInTriangle({0.5f, 0.5f}, {0, 0}, {0, 2}, {2, 0}));
    EXPECT_FALSE(IsInTriangle({2, 2}, {0, 0}, {2, 0}, {0, 2}));
    // A triangle without area contains nothing, not even its own corner.
    EXPECT_FALSE(IsInTriangle({1, 1}, {1, 1}, {1, 1}, {1, 1}));
    // The point is pulled toward the center (2, 1) rather than clamped per axis, which would give
    // (0, 0). The offset (-40, -8) shrinks by 2/40 to (-2, -0.4), giving (0, 0.6).
    EXPECT_THAT(ClipToRect({-38, -7}, {0, 0, 4, 2}), IsNear(Vector2(0, 0.6f)));
    EXPECT_EQ(ClipToRect({1, 1}, {0, 0, 4, 2}), Vector2(1, 1));
}

TEST(Matht, ProjectsOntoASegment) {
    bool inSegment = true;
    float ratio = 0;
    Vector3 projection{};
    // The point projects beyond the end, so ratio is held at 1 and the distance runs to (4, 0, 0):
    // sides 3 and 4 give 5.
    EXPECT_EQ(GetDistance({0, 0, 0}, {4, 0, 0}, {7, 4, 0}, inSegment, ratio, projection), 5.0f);
    EXPECT_EQ(std::tuple(inSegment, ratio, projection), std::tuple(false, 1.0f, Vector3(4, 0, 0)));
    EXPECT_EQ(GetSqrDistance({0, 0, 0}, {4, 0, 0}, {1, 2, 0}, inSegment, ratio, projection), 4.0f);
    EXPECT_EQ(std::tuple(inSegment, ratio, projection), std::tuple(true, 0.25f, Vector3(1, 0, 0)));
    // A segment of length zero must not divide by zero: the distance goes to its one point and
    // inSegment is false.
    EXPECT_EQ(GetSqrDistance({1, 0, 0}, {1, 0, 0}, {1, 2, 0}, inSegment, ratio, projection), 4.0f);
    EXPECT_FALSE(inSegment);
}

TEST(Matht, AHeadingTurnDoesNotMirror) {
    EXPECT_THAT(RotateDegXZ({1, 5, 2}, 0), IsNear(Vector3(1, 0, 2)));
    EXPECT_THAT(RotateDegXZ({1, 0, 2}, 70), IsNear(RotateVector({1, 0, 2}, {0, 1, 0}, 70)));
    EXPECT_NEAR(GetRotationDegXZ(RotateDegXZ({0, 0, 1}, -120)), -120, 0.01f);
    // A vector with no part in the plane has no heading and gives 90, while +z is heading 0.
    EXPECT_NEAR(GetRotationDegXZ({0, 1, 0}), 90, 0.01f);
}

TEST(Matht, MeasuresAndSmoothsAngles) {
    // The 2D form runs clockwise from 0 to 360, so a quarter turn the other way is 270. The 3D
    // form is signed around the given axis.
    EXPECT_NEAR(ComputeOrientedAngle(Vector2(1, 0), Vector2(0, 1)), 270, 0.01f);
    EXPECT_NEAR(ComputeOrientedAngle({1, 0, 0}, {0, 0, 1}, {0, 1, 0}), -90, 0.01f);
    EXPECT_NEAR(ComputeOrientedAngle({1, 0, 0}, {-1, 0, 0}, {0, 1, 0}), 180, 0.01f);
    // Smoothing takes the short way across zero: half of the 20 degrees from 350 to 10 lands on
    // 360, returned as 0.
    EXPECT_EQ(SmoothAngle(350, 10, 0.5f), 0.0f);
    EXPECT_EQ(SmoothAngle(10, 350, 0.75f), 355.0f);
    // Adding 360 to so small a negative angle rounds to 360 in float, which has to come back as 0.
    EXPECT_EQ(SmoothAngle(0, -1e-6f, 1), 0.0f);
}

TEST(Matht, RemapsWithoutTouchingTheThirdAxis) {
    // Values outside the source range are extrapolated, not clamped.
    EXPECT_EQ(LinearInterpolation(15.0f, 0, 10, 100, 200), 250.0f);
    EXPECT_EQ(LinearInterpolationXZ({1, 7, 3}, {0, 0, 0}, {2, 0, 4}), Vector3(0.5f, 7, 0.75f));
    EXPECT_EQ(LinearInterpolationRGB({0, 0.5f, 1, 0.25f}, 2, 4), Engine::Color(2, 3, 4, 0.25f));
    // Each axis has its own factor, clamped to 1, so 2 gives 10 and not 20.
    EXPECT_EQ(Lerp(Vector2(0), Vector2(10), {2, 0.5f}), Vector2(10, 5));
    // The curve runs from the second value to the third, so a factor of 1 returns 4.
    EXPECT_EQ(Cerp(0, 1, 4, 9, 1), 4.0f);
    EXPECT_EQ(ConvertToGreyScale(Engine::Color::White()).r, 0.99999994f);
}

TEST(Matht, RoundsAndCounts) {
    // A tie shows the difference: RoundToInt moves -2.5 away from zero, RoundDownToInt toward it.
    // Above the tie, 2.51 still goes to 3.
    EXPECT_EQ(RoundToInt(-2.5f), -3);
    EXPECT_EQ(RoundDownToInt(-2.5f), -2);
    EXPECT_EQ(RoundDownToInt(2.51f), 3);
    for (const auto& [n, power] : {std::pair{0, 1}, {1, 1}, {3, 4}, {4, 4}, {5, 8}}) {
        EXPECT_EQ(SupOrEgalPow2(n), power);
    }
    // 13! is 6227020800, which exceeds 32 bits; the result is what remains after subtracting
    // 4294967296.
    EXPECT_EQ(Factorial(13), 1932053504);
    EXPECT_EQ(AdjustIdx(-1, 0, 5), 4);
}

TEST(Matht, SolvesQuadraticsAndRatesGames) {
    using enum EQuadraticPolynomialResult;
    float x1 = 0;
    float x2 = 0;
    // The smaller root comes first even when the leading coefficient is negative.
    EXPECT_EQ(SolveQuadraticPolynomialRoots(-1, 1, 6, x1, x2), TwoRoots);
    EXPECT_EQ(Vector2(x1, x2), Vector2(-2, 3));
    EXPECT_EQ(SolveQuadraticPolynomialRoots(1, -4, 4, x1, x2), OneRoot);
    EXPECT_EQ(Vector2(x1, x2), Vector2(2, 2));
    EXPECT_EQ(SolveQuadraticPolynomialRoots(1, 0, 1, x1, x2), NoRoot);
    EXPECT_TRUE(std::isnan(x1));
    EXPECT_EQ(SolveQuadraticPolynomialRoots(0, 0, 1, x1, x2), InvalidPolynomial);

    EXPECT_EQ(EloRateAddition(1200, 1200, EEloGameResult::Win, 32), 16);
    // A gap of 400 points gives an expected score of 1/11, so losing costs 32/11, about 2.9,
    // rounded to 3.
    EXPECT_EQ(EloRateAddition(1000, 1400, EEloGameResult::Lose, 32), -3);
    EXPECT_THROW(EloRateAddition(0, 0, EEloGameResult{3}, 32), NotImplementedError);
}

TEST(Accumulator, MergesAndStaysClean) {
    Stats::Accumulator signedSum;
    Stats::Accumulator magnitudes;
    // An empty accumulator yields 0 instead of dividing by its count.
    EXPECT_EQ(signedSum.GetAverageMu(), 0.0f);
    for (const float value : {-2.0f, 4.0f, 1.0f}) {
        signedSum.PushValue(value);
        // The flag makes the sum use magnitudes, 4 + 8 + 2 = 14, while the minimum keeps its sign
        // as -4. Merged with the signed sum of 3 this gives 17.
        magnitudes.PushValue(value * 2, true);
    }
    EXPECT_EQ(signedSum.GetAverageMu(), 0.5f);

    signedSum.PushAccumulator(magnitudes);
    EXPECT_EQ(Vector3(signedSum.Min(), signedSum.Max(), signedSum.Accumulation()), Vector3(-4, 8, 17));
    EXPECT_EQ(signedSum.Get("ec").As<int>(), 6);
    EXPECT_TRUE(signedSum.IsClean());
}

}  // namespace
}  // namespace ZADidaz::Matht
