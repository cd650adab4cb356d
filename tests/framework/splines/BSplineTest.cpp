/*
 * Checks B-spline curves built from control points, items moved along them, and single Catmull
 * segments. A curve is computed into vertices when created, and MoveAlongSpline then takes the
 * length travelled so far and returns the new one, which the caller passes to the next call.
 * Frames have to be stepped between moves. Bad input is reported in the log and leaves an empty
 * curve or an unmoved item.
 */
#include "framework/splines/BSpline.h"

#include <gmock/gmock.h>

#include "engine/core/math/QuaternionMath.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "framework/log/QBLog.h"
#include "framework/splines/Catmull.h"
#include "tests/support/base/BaseFixture.h"

namespace ZADidaz::Spline {
namespace {

using Engine::Vector3;

class BSplineTest : public Testing::BaseFixture {
protected:
    // The tests look for logged warnings and errors, so both types are switched on first.
    BSplineTest() {
        QBLog::EnableLogType("Warning", true);
        QBLog::EnableLogType("Error", true);
    }

    static std::shared_ptr<BSpline::Points> Points(std::initializer_list<Vector3> points) {
        return std::make_shared<BSpline::Points>(points);
    }

    // Uses 10 steps per segment throughout, which the expected vertex counts below rely on.
    static Engine::Ref<BSpline> Given(std::shared_ptr<BSpline::Points> points, bool loop, bool clamp,
                                      std::shared_ptr<BSpline::Points> rotations = nullptr) {
        return BSpline::CreateBSpline(Engine::GameObject::Create("Curve").Get(), std::move(points), 10,
                                      std::move(rotations), false, loop, clamp);
    }

    // Three points with a right angle, the fewest that give a segment.
    const std::shared_ptr<BSpline::Points> m_Corner = Points({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(BSplineTest, TheCurvePropertyDecidesTheSegmentsAndTheEnds) {
    const auto open = Given(m_Corner, false, false);
    // One segment of 10 steps has 11 vertices. It runs between the midpoints of the two sides, (5,
    // 0, 0) and (10, 0, 5), without reaching the outer points.
    EXPECT_EQ(open->ResultingVertices().size(), 11u);
    ExpectNear(open->GetStartingPoint(), {5, 0, 0});
    ExpectNear(open->ResultingVertices().back(), {10, 0, 5});

    const auto clamped = Given(m_Corner, false, true);
    // Clamping gives three segments of 11 vertices each, and the curve then begins and ends on the
    // outer control points.
    ASSERT_EQ(clamped->ResultingVertices().size(), 33u);
    ExpectNear(clamped->ResultingVertices().front(), {0, 0, 0});
    ExpectNear(clamped->ResultingVertices().back(), {10, 0, 10});

    // The last segment of a looped curve blends the last two points with the first.
    const auto looped = Given(m_Corner, true, false);
    ASSERT_EQ(looped->ResultingVertices().size(), 33u);
    // The midpoint between the last point (10, 0, 10) and the first (0, 0, 0).
    ExpectNear(looped->ResultingVertices()[32], {5, 0, 5});
    EXPECT_GT(looped->GetCurveLength(), clamped->GetCurveLength() * 0.5f);

    // A resolution of 0 is treated as one step, leaving just the two ends of the segment.
    const auto coarse = BSpline::CreateBSpline(Engine::GameObject::Create("Coarse").Get(), m_Corner, 0);
    ASSERT_EQ(coarse->ResultingVertices().size(), 2u);
    ExpectNear(coarse->ResultingVertices().back(), {10, 0, 5});

    const auto both = Given(m_Corner, true, true);
    // The conflicting settings cancel each other, so the count is that of the open curve.
    EXPECT_EQ(both->ResultingVertices().size(), 11u);
    EXPECT_TRUE(Logged("A curve can't be looped and clamped at the same time. Property set to None."));
}

TEST_F(BSplineTest, TooFewPointsGiveNoCurveAndNoMove) {
    // A segment needs three points, so an empty list and a pair both fall short.
    for (const auto& points : {Points({}), Points({{0, 0, 0}, {1, 0, 0}})}) {
        const auto curve = Given(points, false, false);
        // The curve still counts as initialized; what shows the failure is the length of 0.
        EXPECT_TRUE(curve->IsInitialized());
        EXPECT_EQ(curve->GetCurveLength(), 0.0f);
        EXPECT_EQ(curve->GetStartingPoint(), Vector3(0.0f));
        const Engine::Ref<Engine::GameObject> item = Engine::GameObject::Create("Item");
        EXPECT_EQ(curve->MoveAlongSpline(item->GetTransform(), {}, 0, 1, 1), 0.0f);
    }
    // One line per curve, not one for each later call.
    EXPECT_EQ(CountLogged("Not enough control points: can't compute B-Spline."), 2);
    EXPECT_EQ(CountLogged("No B-Spline computed: can't move."), 2);

    const auto curve = Given(m_Corner, false, false);
    EXPECT_EQ(curve->MoveAlongSpline(nullptr, {}, 0, 1, 1), 0.0f);
    EXPECT_TRUE(Logged("No transform provided: movement aborted."));
}

TEST_F(BSplineTest, AnItemFollowsTheCurveAndStopsAtItsEnd) {
    const auto curve = Given(m_Corner, false, true);
    const Engine::Ref<Engine::GameObject> item = Engine::GameObject::Create("Item");
    item->GetTransform()->SetPosition(curve->GetStartingPoint());

    float traveled = 0.0f;
    // Differs from the starting length, or the loop would end before its first move.
    float previous = -1.0f;
    int frames = 0;
    // Ends when a move no longer adds length. The limit of 1000 keeps an item that never arrives
    // from hanging the test.
    for (; frames < 1000 && traveled != previous; ++frames) {
        Engine::FrameLoop::Step();
        previous = traveled;
        traveled = curve->MoveAlongSpline(item->GetTransform(), {}, traveled, 0.5f, 1.0f);
        // Each step follows the chord of its vertices, so the item may stray from the curve by a step at most.
        EXPECT_LE(item->GetTransform()->Position().x, 10.25f);
        EXPECT_LE(item->GetTransform()->Position().z, 10.0001f);
    }
    EXPECT_LT(frames, 1000);
    EXPECT_GT(frames, 10);
    // Compared exactly, since the last step must be cut to the curve's length and not overshoot
    // it.
    EXPECT_EQ(traveled, curve->GetCurveLength());
    ExpectNear(item->GetTransform()->Position(), {10, 0, 10});

    // Moves at the end must change neither the length nor the position.
    for (int more = 0; more < 5; ++more) {
        EXPECT_EQ(curve->MoveAlongSpline(item->GetTransform(), {}, traveled, 0.5f, 1.0f), curve->GetCurveLength());
    }
    ExpectNear(item->GetTransform()->Position(), {10, 0, 10});
}

TEST_F(BSplineTest, ANegativeLengthOnlyEasesTheRotation) {
    const auto curve = Given(m_Corner, false, false);
    const Engine::Ref<Engine::GameObject> item = Engine::GameObject::Create("Item");
    item->GetTransform()->SetPosition({1, 2, 3});
    Engine::FrameLoop::Step();
    // The negative length comes back unchanged and the position stays, while the rotation reaches
    // its target in this one call.
    EXPECT_EQ(curve->MoveAlongSpline(item->GetTransform(), {0, 90, 0}, -2.0f, 1.0f, 1.0f), -2.0f);
    ExpectNear(item->GetTransform()->Position(), {1, 2, 3});
    ExpectNear(Engine::QuaternionMath::EulerAngles(item->GetTransform()->Rotation()), {0, 90, 0});
}

TEST_F(BSplineTest, InheritedRotationIsTheBlendOfTheControlPoints) {
    // With three equal rotations the blend is 30 degrees whatever the weights, so the check does
    // not depend on the place on the curve.
    const auto same = Points({{30, 0, 0}, {30, 0, 0}, {30, 0, 0}});
    const auto curve = Given(m_Corner, false, false, same);
    const Engine::Ref<Engine::GameObject> item = Engine::GameObject::Create("Item");
    item->GetTransform()->SetPosition(curve->GetStartingPoint());
    Engine::FrameLoop::Step();
    // The rotation passed in is zero, so the 30 degrees can only come from the control points.
    curve->MoveAlongSpline(item->GetTransform(), {}, 0.0f, 0.1f, 1.0f);
    ExpectNear(Engine::QuaternionMath::EulerAngles(item->GetTransform()->Rotation()), {30, 0, 0});

    // One rotation for three points is a mismatch, which is logged.
    Given(m_Corner, false, false, Points({{1, 2, 3}}));
    EXPECT_TRUE(Logged("Create BSpline: Control points list and rotation list should have same length."));
}

TEST_F(BSplineTest, ChildrenAreTheControlPoints) {
    const Engine::Ref<Engine::GameObject> parent = Engine::GameObject::Create("Points");
    for (const Vector3 position : *m_Corner) {
        const Engine::Ref<Engine::GameObject> child = Engine::GameObject::Create("Point", parent->GetTransform());
        child->GetTransform()->SetPosition(position);
        // A turn of -90 degrees is expected back as 270.
        child->GetTransform()->SetRotation(Engine::QuaternionMath::Euler(0, -90, 0));
    }
    const auto curve = BSpline::CreateBSpline(Engine::GameObject::Create("Curve").Get(), parent->GetTransform(), 4);
    // One segment of 4 steps gives 5 rotations, one for each vertex.
    ASSERT_EQ(curve->ResultingRotations().size(), 5u);
    ExpectNear(curve->ResultingRotations().front(), {0, 270, 0});
    ExpectNear(curve->GetStartingPoint(), {5, 0, 0});

    const Engine::Ref<Engine::GameObject> empty = Engine::GameObject::Create("NoSource");
    const auto unset = BSpline::CreateBSpline(empty.Get());
    // A curve created without a source is checked after a frame has run, when it must be
    // initialized and have logged the lack of points.
    Engine::FrameLoop::Step();
    EXPECT_TRUE(unset->IsInitialized());
    EXPECT_TRUE(Logged("No control point specified: can't compute B-Spline."));
}

TEST(CatmullTest, SamplesCoverTheSegmentFromP1ToP2) {
    const Catmull segment({0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 1, 0});
    Catmull::Points points;
    // Without the end point, four samples lie at 0, 0.25, 0.5 and 0.75, so index 2 is the middle
    // of the segment.
    segment.Sample(&points, 4, false);
    ASSERT_EQ(points.size(), 4u);
    ExpectNear(points[0], {1, 0, 0});
    ExpectNear(points[2], segment.ComputeValue(0.5f));

    std::shared_ptr<Catmull::Points> made;
    // A null shared list is created by the call, and with the end included it holds one sample
    // more, the last being P2.
    segment.Sample(made, 4, true);
    ASSERT_TRUE(made);
    ASSERT_EQ(made->size(), 5u);
    ExpectNear(made->back(), {2, 1, 0});

    // The outer points mirror the middle one about each end: P0 is 2 * (0, 0, 0) - (1, 1, 0), and
    // P3 is 2 * (2, 0, 0) - (1, 1, 0).
    Catmull mirrored({0, 0, 0}, {1, 1, 0}, {2, 0, 0});
    ExpectNear(mirrored.P0(), {-1, -1, 0});
    ExpectNear(mirrored.P3(), {3, -1, 0});
    // Moves the points down by one, so that the old P3 becomes P2 and the segment continues to the
    // new point.
    mirrored.UpdateP3({9, 9, 9});
    ExpectNear(mirrored.P0(), {0, 0, 0});
    ExpectNear(mirrored.P2(), {3, -1, 0});
    ExpectNear(mirrored.P3(), {9, 9, 9});
}

// A suite of its own, because the log checks need a fixture and GoogleTest does not allow TEST and
// TEST_F under one suite name.
class CatmullErrorTest : public Testing::BaseFixture {};

TEST_F(CatmullErrorTest, AMissingListOrAmountAddsNothing) {
    const Catmull segment;
    Catmull::Points points;
    // A null raw pointer is an error, unlike the null shared list above, as there is nowhere to
    // put a new list.
    segment.Sample(nullptr, 4, true);
    segment.Sample(&points, 0, true);
    EXPECT_TRUE(points.empty());
    EXPECT_TRUE(Logged("Catmull.Sample() failed - List<Vector3> points is null"));
    EXPECT_TRUE(Logged("division by zero - sampleAmount: 0"));
}

}  // namespace
}  // namespace ZADidaz::Spline
