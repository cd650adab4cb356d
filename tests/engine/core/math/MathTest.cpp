/*
 * Checks the engine's math helpers against values worked out by hand: rounding, angles, damping,
 * rotations, colours, shapes, curves, gradients, easing and random numbers. The tests call free
 * functions and small value types directly and need no fixture. Where rotation or repeated steps
 * add small errors, the comparison allows a tolerance. The random test seeds a generator that
 * lasts between calls, so the order of its calls matters.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/math/AnimationCurve.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Easing.h"
#include "engine/core/math/Gradient.h"
#include "engine/core/math/QuaternionMath.h"
#include "engine/core/math/Random.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/VectorMath.h"
#include "tests/support/base/VectorMatchers.h"

namespace Engine {
namespace {

using Testing::IsNear;

TEST(Mathf, RoundsHalvesToEvenAndSaturates) {
    // Ties go to the even neighbour: 2.5 gives 2, while -3.5 gives -4.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(-3.5f), -4);
    // 0.125 is exact in binary, so this is a true tie: 12.5 hundredths goes to the even 12.
    EXPECT_EQ(Mathf::RoundHalfEven(0.125, 2), 0.12);
    // The value is 2^31, one more than an int32 holds; a plain cast of it would be undefined
    // behaviour.
    EXPECT_EQ(Mathf::SaturateToInt(2147483648.0f), INT32_MAX);
    EXPECT_EQ(Mathf::FloorToInt(-Mathf::Infinity), INT32_MIN);
    EXPECT_EQ(Mathf::SaturateToInt(std::nanf("")), 0);
    EXPECT_EQ(Mathf::SaturatingAdd(INT32_MAX - 1, 5), INT32_MAX);
    EXPECT_EQ(Mathf::SaturatingAdd(INT32_MIN, -1), INT32_MIN);
    EXPECT_EQ(Mathf::SaturatingAdd(-3, 5), 2);
}

TEST(Mathf, WrapsAnglesAndTimes) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 4.0f), 3.0f);
    // Five runs up to 4 and one back down, which gives 3.
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 4.0f), 3.0f);
    // The short way from 350 to 10 passes through 0: 20 degrees on, not 340 back.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
}

TEST(Mathf, SmoothDampKeepsItsSpeedLimitAndNeverOvershoots) {
    float value = 0.0f;
    float velocity = 0.0f;
    // Ten seconds of frames. At 4 units a second the way to 10 takes at least 2.5 of them, which
    // leaves time to settle.
    for (int frame = 0; frame < 600; ++frame) {
        const float next = Mathf::SmoothDamp(value, 10.0f, velocity, 0.2f, 4.0f, 1.0f / 60.0f);
        ASSERT_LE(next - value, 4.0f / 60.0f + 1e-4f);
        ASSERT_LE(next, 10.0f);
        value = next;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
}

TEST(QuaternionMath, TurnsLeftHandedAboutZThenXThenY) {
    using namespace VectorMath;
    EXPECT_THAT(QuaternionMath::Euler(0, 90, 0) * Forward, IsNear(Right));
    EXPECT_THAT(QuaternionMath::Euler(90, 0, 0) * Forward, IsNear(Down));
    // Z first turns Right to Up, X then turns Up to Forward, and Y turns Forward back to Right.
    // Another order would end elsewhere.
    EXPECT_THAT(QuaternionMath::Euler(90, 90, 90) * Right, IsNear(Right));
    // With X at 90 or 270 the Y and Z turns share an axis, so only a zero Z lets these angles come
    // back unchanged.
    for (const Vector3 angles : {Vector3(10, 200, 30), Vector3(300, 0, 359), Vector3(90, 40, 0), Vector3(270, 40, 0)}) {
        EXPECT_THAT(QuaternionMath::EulerAngles(QuaternionMath::Euler(angles)), IsNear(angles, 0.01f));
    }
}

TEST(QuaternionMath, CopesWithParallelAndOppositeDirections) {
    using namespace VectorMath;
    for (const Vector3 direction : {Up, Down, Back, Forward, Normalized(Vector3(1, 2, 3))}) {
        EXPECT_THAT(QuaternionMath::LookRotation(direction) * Forward, IsNear(direction));
        // Opposite directions have a zero cross product, so the axis of the half turn must come
        // from elsewhere.
        EXPECT_THAT(QuaternionMath::FromToRotation(direction, -direction) * direction, IsNear(-direction));
        EXPECT_NEAR(Angle(direction, Slerp(direction, -direction, 0.5f)), 90.0f, 0.1f);
    }
    EXPECT_EQ(QuaternionMath::LookRotation(Zero), QuaternionMath::Identity);
    // From 350 to 30 is 40 degrees through 0, so halfway is 10; the long way round would give 190.
    const Quaternion halfWay =
        QuaternionMath::Slerp(QuaternionMath::Euler(0, 350, 0), QuaternionMath::Euler(0, 30, 0), 0.5f);
    EXPECT_THAT(QuaternionMath::EulerAngles(halfWay), IsNear(Vector3(0, 10, 0), 0.01f));
}

TEST(Color, ReadsHexAndNamesAndGoesThroughHsv) {
    EXPECT_EQ(Color::Parse("#f80")->ToHexRgba(), "FF8800FF");
    EXPECT_EQ(Color::Parse("#12345678")->ToHexRgba(), "12345678");
    EXPECT_EQ(Color::Parse("Orange")->ToHexRgb(), "FFA500");
    for (const char* bad : {"", "#", "#12345", "#12345g", "123456"}) {
        EXPECT_FALSE(Color::Parse(bad)) << bad;
    }
    for (const char* hex : {"#E91E63", "#20C997", "#3040FF", "#808080"}) {
        const Hsv hsv = Color::Parse(hex)->ToHsv();
        EXPECT_EQ("#" + Color::FromHsv(hsv.h, hsv.s, hsv.v).ToHexRgb(), hex);
    }
}

TEST(Shapes, MeetRaysAndEachOther) {
    const Bounds box({0, 0, 5}, {2, 2, 2});
    // The near face lies at z = 5 - 1 = 4. The direction has length 3, so the answer is a true
    // distance and not a multiple of the direction.
    EXPECT_EQ(box.IntersectRay(Ray({0, 0, 0}, {0, 0, 3})), 4.0f);
    EXPECT_FALSE(box.IntersectRay(Ray({0, 2, 0}, {0, 0, 1})));
    EXPECT_FALSE(box.IntersectRay(Ray({0, 0, 0}, {0, 0, -1})));
    EXPECT_EQ(Plane(VectorMath::Up, Vector3(0, 1, 0)).Raycast(Ray({0, 3, 0}, VectorMath::Down)), 2.0f);
    EXPECT_EQ(Rect(0, 0, 4, 4).Intersection(Rect(3, 1, 4, 1)), Rect(3, 1, 1, 1));
}

TEST(AnimationCurve, InterpolatesStepsAndWraps) {
    AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 10);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 2.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(9.0f), 10.0f);
    curve.preWrapMode = WrapMode::Loop;
    curve.postWrapMode = WrapMode::PingPong;
    // The keys span 1 to 3, a period of 2: -0.5 loops to 1.5, and 3.5 bounces back to 2.5.
    EXPECT_FLOAT_EQ(curve.Evaluate(-0.5f), 2.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), 7.5f);
    // An infinite tangent turns the segment into a step that holds the first key's value right up
    // to the next key.
    curve.keys[0].outTangent = Mathf::Infinity;
    EXPECT_EQ(curve.Evaluate(2.9f), 0.0f);
    // The smooth curve is 3t² - 2t³, at 0.25: 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
}

TEST(Gradient, BlendsOrHoldsItsKeys) {
    Gradient gradient = Gradient::Between(Color::Red(), Color(0, 0, 1, 0));
    EXPECT_EQ(gradient.Evaluate(0.25f), Color(0.75f, 0, 0.25f, 0.75f));
    gradient.mode = GradientMode::Fixed;
    // Without blending, a time between two keys takes the colour of the later one.
    EXPECT_EQ(gradient.Evaluate(0.25f), Color(0, 0, 1, 0));
}

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
    // The loop goes through the enum by number, so an ease declared after InOutBounce would be
    // left out.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        for (float step = 0; step < 1000; ++step) {
            const float before = Easing::Evaluate(static_cast<Ease>(ease), step / 1000);
            ASSERT_NEAR(Easing::Evaluate(static_cast<Ease>(ease), (step + 1) / 1000), before, 0.05f) << ease;
        }
    }
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InOutQuad, 0.25f), 0.125f);
}

TEST(Random, RepeatsForASeedAndLeavesOutTheUpperEnd) {
    Random::InitState(7);
    const float first = Random::Value();
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // The seed is fixed, so whether 200 draws meet all three values comes out the same in each
        // run.
        seen.insert(Random::Range(-1, 2));
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    Random::InitState(7);
    EXPECT_EQ(Random::Value(), first);
    // An empty range has only its lower end to give.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(-3, -3), -3);
}

}  // namespace
}  // namespace Engine
