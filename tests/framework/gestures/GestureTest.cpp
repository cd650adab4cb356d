/*
 * Feeds hand-made touches to the gesture recognisers and checks which gesture each frame yields. A
 * test describes a finger by its phases and positions; the helpers write these into Uninput's
 * list, and the gesture's update reads them from there. Most tests use the continuous gesture,
 * which turns travel into moves of one step and a still finger into a tap named by its duration.
 * The last one covers the slide gesture, which reports raw travel.
 */
#include <gmock/gmock.h>

#include "engine/scene/FrameLoop.h"
#include "framework/gestures/ContinuousGesture.h"
#include "framework/gestures/SlideGesture.h"
#include "framework/input/Uninput.h"
#include "tests/support/base/BaseFixture.h"

namespace ZADidaz {
namespace {

using Engine::Vector2;
using EGesture = EContinuousGesture;

// Used to turn pixel positions into relative ones; the step sizes below come from the device's own
// height of 2340 instead.
constexpr Vector2 c_Screen(1000.0f, 2000.0f);
constexpr Vector2 c_Start(500.0f, 1000.0f);

/// Plays touches into Uninput's list directly, a frame of a tenth of a second at a time, so that each test says
/// exactly which phases the gesture sees.
class GestureTest : public Testing::BaseFixture {
protected:
    GestureTest() {
        m_Gesture = Uninput::Instance()->AddQBComponent<ContinuousGesture>();
        // The first move fires after half a step, later ones after a full step.
        m_Gesture->SetFirstMoveCoef(0.5f);
    }

    /// One frame with these touches, then the gesture's update.
    template <class Gesture>
    static void Frame(Gesture& gesture, std::initializer_list<STouch> touches, double seconds = 0.1) {
        // The clock goes first, so that the gesture sees the new time, and the list is filled
        // after it, so that nothing the frame did to the list remains. The touches must fit in the
        // table, as the copy does not check.
        Engine::FrameLoop::Step(seconds);
        TouchTable::Records records{};
        std::copy(touches.begin(), touches.end(), records.begin());
        Uninput::SetTouches(records);
        Uninput::SetTouchCount(static_cast<int>(touches.size()));
        gesture.Update();
    }

    // Sets just the fields given here; the others keep their defaults.
    static STouch Touch(ETouchPhase phase, Vector2 position, int finger = 0) {
        STouch touch;
        touch.Phase = phase;
        touch.Position = position;
        touch.RelativePosition = position / c_Screen;
        touch.FingerID = finger;
        return touch;
    }

    /// The gestures of a finger that goes down at the start, follows the path and leaves at its end.
    std::vector<EGesture> Swipe(std::initializer_list<Vector2> path, double seconds = 0.1) {
        // Path points are offsets from the start, not from the point before. One gesture is noted
        // for each frame that has one, so a move held over two frames appears twice.
        std::vector<EGesture> seen;
        const auto record = [&] {
            if (m_Gesture->Gesture() != EGesture::None) {
                seen.push_back(m_Gesture->Gesture());
            }
        };
        Frame(*m_Gesture, {Touch(ETouchPhase::Began, c_Start)}, seconds);
        record();
        Vector2 last = c_Start;
        for (const Vector2 offset : path) {
            last = c_Start + offset;
            Frame(*m_Gesture, {Touch(ETouchPhase::Moved, last)}, seconds);
            record();
        }
        Frame(*m_Gesture, {Touch(ETouchPhase::Leave, last)}, seconds);
        record();
        // An empty frame lets the gesture see that the finger is gone before the next swipe; what
        // it reports here is not recorded.
        Frame(*m_Gesture, {}, seconds);
        return seen;
    }

    std::shared_ptr<ContinuousGesture> m_Gesture;
};

TEST_F(GestureTest, TheStepIsAQuarterInch) {
    EXPECT_FLOAT_EQ(m_Gesture->Move(), Uninput::ScreenDpi() * 0.25f);
    // The division is a whole-number one: 2340 / 7 gives 334. Zero subdivisions give a step of 0
    // rather than a division by zero.
    m_Gesture->ComputeMoveFromHeightSubdivision(7);
    EXPECT_FLOAT_EQ(m_Gesture->Move(), static_cast<float>(2340 / 7));
    m_Gesture->ComputeMoveFromHeightSubdivision(0);
    EXPECT_EQ(m_Gesture->Move(), 0.0f);
}

TEST_F(GestureTest, MovesComeOneAStepAndTheFirstAfterHalfOfOne) {
    // 2340 / 40 is cut to 58, and 2340 / 58 is cut to 40 again, so the first move needs 20 pixels.
    m_Gesture->ComputeMoveFromHeightSubdivision(2340 / 40);  // a step of 40 pixels
    ASSERT_FLOAT_EQ(m_Gesture->Move(), 40.0f);
    EXPECT_TRUE(Swipe({{2, 0}, {0, 2}, {-2, 0}}).size() == 1u);  // jitter: only the tap at the end
    // One pixel past the 20 makes a move, and a touch that has moved no longer ends in a tap. One
    // pixel short of it, below, still does.
    EXPECT_THAT(Swipe({{21, 0}}), testing::ElementsAre(EGesture::RightMove));
    EXPECT_THAT(Swipe({{19, 0}, {0, 0}}), testing::ElementsAre(EGesture::ShortTap));
    // After the first move at half a step the reference moved a full step on, so the next needs a full one.
    EXPECT_THAT(Swipe({{0, -25}, {0, -60}, {0, -110}, {0, -110}}),
                testing::ElementsAre(EGesture::DownMove, EGesture::StationaryMove, EGesture::DownMove,
                                     EGesture::StationaryMove));
    // On an exact diagonal the horizontal direction wins.
    EXPECT_THAT(Swipe({{30, 30}}), testing::ElementsAre(EGesture::RightMove));
    // With a quarter turn set, travel up the screen is reported as a move to the right.
    m_Gesture->SetRotation(90.0f);
    EXPECT_THAT(Swipe({{0, 30}}), testing::ElementsAre(EGesture::RightMove));
}

TEST_F(GestureTest, TheLengthOfATouchNamesItsTap) {
    // The frame length is what varies, since the path is the same for all cases.
    const struct {
        double Frame;
        EGesture Tap;
    } c_Cases[] = {{0.1, EGesture::ShortTap}, {0.15, EGesture::MediumTap}, {0.25, EGesture::LongTap}};
    for (const auto& tap : c_Cases) {
        // Two updates of the finger: 0.2, 0.3 and 0.5 seconds.
        EXPECT_THAT(Swipe({{0, 0}, {0, 0}}, tap.Frame), testing::ElementsAre(tap.Tap)) << tap.Frame;
    }
}

TEST_F(GestureTest, TheZoneAndSecondFingersDecideWhatCounts) {
    // The left half of the screen, in relative units. The first touch begins at 0.7, outside, and
    // sliding in to 0.3 does not make it count.
    m_Gesture->SetConstraintZone({0.0f, 0.0f, 0.5f, 1.0f});
    Frame(*m_Gesture, {Touch(ETouchPhase::Began, {700, 1000})});
    Frame(*m_Gesture, {Touch(ETouchPhase::Moved, {300, 1000})});
    Frame(*m_Gesture, {Touch(ETouchPhase::Leave, {300, 1000})});
    EXPECT_EQ(m_Gesture->Gesture(), EGesture::None);

    // A second finger now spoils the gesture for good: the first one travels 300 pixels and leaves
    // after the second has gone, and still yields nothing.
    m_Gesture->SetSecondTouchBehaviour(ESecondTouchBehaviour::Invalidate);
    Frame(*m_Gesture, {Touch(ETouchPhase::Began, {100, 1000})});
    Frame(*m_Gesture, {Touch(ETouchPhase::Stationary, {100, 1000}), Touch(ETouchPhase::Began, {200, 1000}, 1)});
    Frame(*m_Gesture, {Touch(ETouchPhase::Moved, {400, 1000}), Touch(ETouchPhase::Leave, {200, 1000}, 1)});
    Frame(*m_Gesture, {Touch(ETouchPhase::Leave, {400, 1000})});
    EXPECT_EQ(m_Gesture->Gesture(), EGesture::None);
    // The spoiled state ends once the list is empty, so the next touch can count.
    Frame(*m_Gesture, {});
    // A finger numbered 2 is followed just as well as finger 0.
    Frame(*m_Gesture, {Touch(ETouchPhase::Began, {100, 1000}, 2)});
    Frame(*m_Gesture, {Touch(ETouchPhase::Leave, {250, 500}, 2)});
    EXPECT_EQ(m_Gesture->Gesture(), EGesture::ShortTap);
    // The position is relative to the zone, not the screen: x is 250 / 1000 = 0.25 of the screen,
    // which is 0.5 of a zone half as wide, and y is 500 / 2000 = 0.25 in a zone of full height.
    EXPECT_EQ(m_Gesture->LastGesturePos(), Vector2(0.5f, 0.25f));
}

TEST_F(GestureTest, ATouchInvalidatedAsItLeavesEndsTheGesture) {
    // The touch may vanish from the list after either invalid phase, without a plain Leave, and
    // the gesture must still let go of it.
    for (const ETouchPhase invalid : {ETouchPhase::Invalid, ETouchPhase::InvalidLeave}) {
        Frame(*m_Gesture, {Touch(ETouchPhase::Began, {100, 100})});
        Frame(*m_Gesture, {Touch(invalid, {100, 100})});
        Frame(*m_Gesture, {});
        // The next touch starts afresh from its own place.
        EXPECT_THAT(Swipe({{0, 0}}), testing::ElementsAre(EGesture::ShortTap));
    }
}

TEST_F(GestureTest, ASlideReportsItsTravelEveryFrame) {
    const auto slide = Uninput::Instance()->AddQBComponent<SlideGesture>();
    Frame(*slide, {Touch(ETouchPhase::Began, c_Start)});
    // No step size applies here: a travel of a few pixels is a move at once.
    Frame(*slide, {Touch(ETouchPhase::Moved, c_Start + Vector2(5, 3))});
    EXPECT_EQ(slide->Gesture(), ESlideGesture::Move);
    EXPECT_EQ(slide->Direction(), Vector2(5, 3));
    Frame(*slide, {Touch(ETouchPhase::Stationary, c_Start + Vector2(5, 3))});
    EXPECT_EQ(slide->Gesture(), ESlideGesture::StationaryMove);
    EXPECT_EQ(slide->LastPostion(), c_Start + Vector2(5, 3));
    // The leave is reported for one frame, and the empty frame after it returns to none.
    Frame(*slide, {Touch(ETouchPhase::Leave, c_Start + Vector2(5, 3))});
    EXPECT_EQ(slide->Gesture(), ESlideGesture::Leave);
    Frame(*slide, {});
    EXPECT_EQ(slide->Gesture(), ESlideGesture::None);
}

}  // namespace
}  // namespace ZADidaz
