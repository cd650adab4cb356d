/*
 * Turns the base class's finger tracking into single moves and taps. Update clears the last result
 * before the base reads the touches, whose hooks then set the new one. A move is reported once the
 * finger is farther than a threshold from m_LastPosition, which then advances by one step, so
 * leftover travel counts in later frames. A finger that lifts without having moved gives a tap,
 * graded by time.
 */
#include "framework/gestures/ContinuousGesture.h"

#include "engine/core/device/Device.h"
#include "engine/core/time/Time.h"
#include "framework/extensions/VectorExtensions.h"
#include "framework/input/Uninput.h"

namespace ZADidaz {
namespace {

constexpr float c_InchShare = 0.25f;
constexpr float c_MinTurnedLength = 0.0001f;
constexpr float c_MinStepDistance = 0.00001f;

}  // namespace

void ContinuousGesture::Initialize() {
    GestureBaseComponent::Initialize();
    // At 160 dots per inch a step is 40 pixels.
    m_Move = Uninput::ScreenDpi() * c_InchShare;
}

float ContinuousGesture::StepFromHeight(int subdivision) {
    // Avoids a division by zero. With a step of 0 the threshold is 0 too, so the slightest travel
    // counts as a move.
    if (subdivision == 0) {
        return 0.0f;
    }
    return static_cast<float>(Engine::Device::Profile().ScreenSize.y / subdivision);
}

void ContinuousGesture::ComputeMoveFromHeightSubdivision(int eltCount) {
    m_Move = StepFromHeight(eltCount);
}

void ContinuousGesture::Update() {
    m_Gesture = EContinuousGesture::None;
    // Computed again every frame, so a changed screen height or subdivision takes effect, and a
    // step set by ComputeMoveFromHeightSubdivision is replaced.
    if (m_ComputeMoveFromHeight) {
        m_Move = StepFromHeight(m_HeightSubdivision);
    }
    GestureBaseComponent::Update();
}

void ContinuousGesture::OnEnterTouch(const STouch& touch) {
    // Comes before the resets: when a new finger overrides the old one, the base first calls
    // OnLeaveTouch, which still needs the old finger's m_Timer.
    GestureBaseComponent::OnEnterTouch(touch);
    m_Timer = 0.0f;
    m_FirstMove = true;
}

Engine::Vector2 ContinuousGesture::RotateDir(Engine::Vector2 dir) const {
    if (glm::length(dir) <= c_MinTurnedLength) {
        return dir;
    }
    return EngineExtensions::RotateDeg(dir, -m_Rotation);
}

Engine::Vector2 ContinuousGesture::RotatePos(Engine::Vector2 pos, Engine::Vector2 center) const {
    return center + RotateDir(pos - center);
}

void ContinuousGesture::SetMoveGesture(EContinuousGesture gesture) {
    m_Gesture = gesture;
    m_FirstMove = false;
}

bool ContinuousGesture::OnUpdateTouch(Engine::Vector2 dir) {
    // The first move of a touch can need less travel: with a coefficient of 0.5 and a step of 40
    // pixels it comes past 20, later ones past 40.
    const float threshold = (m_FirstMove ? m_FirstMoveCoef : 1.0f) * m_Move;
    const Engine::Vector2 turned = RotateDir(dir);
    m_Timer += Engine::Time::Delta();
    // Horizontal is tested before vertical, so a diagonal that passes both thresholds is a left or
    // right move.
    if (turned.x > threshold) {
        SetMoveGesture(EContinuousGesture::RightMove);
        return true;
    }
    if (turned.x < -threshold) {
        SetMoveGesture(EContinuousGesture::LeftMove);
        return true;
    }
    if (turned.y > threshold) {
        SetMoveGesture(EContinuousGesture::UpMove);
        return true;
    }
    if (turned.y < -threshold) {
        SetMoveGesture(EContinuousGesture::DownMove);
        return true;
    }
    // The base sets m_Stationary after each move, so this reports once per move. Returning false
    // leaves the reference in place, and slow travel still adds up.
    if (m_Stationary) {
        m_Gesture = EContinuousGesture::StationaryMove;
        m_Stationary = false;
        return false;
    }
    return m_Gesture > EContinuousGesture::StationaryMove;
}

void ContinuousGesture::SetLastPosition(const STouch& touch, Engine::Vector2 /*dir*/) {
    // One step towards the finger, so that a long swipe gives one move a step.
    const Engine::Vector2 toFinger = touch.Position - m_LastPosition;
    const float distance = glm::length(toFinger);
    // The division below needs a length above zero. With the finger 100 pixels away and a step of
    // 40, the reference advances 40 and the remaining 60 are enough for another move next frame.
    if (distance > c_MinStepDistance) {
        m_LastPosition += toFinger / distance * m_Move;
    }
}

void ContinuousGesture::OnLeaveTouch(Engine::Vector2 constraintRelativePos) {
    if (!m_Moved) {
        // A touch of 0.3 seconds is not below 0.28 but is below 0.5, so it is a medium tap.
        if (m_Timer < c_MediumTapTime) {
            m_Gesture = EContinuousGesture::ShortTap;
        } else if (m_Timer < c_LongTapTime) {
            m_Gesture = EContinuousGesture::MediumTap;
        } else {
            m_Gesture = EContinuousGesture::LongTap;
        }
    }
    // The position is relative to the zone, so (0.5, 0.5) is the zone's centre and the turn goes
    // around it.
    GestureBaseComponent::OnLeaveTouch(RotatePos(constraintRelativePos, Engine::Vector2(0.5f)));
}

}  // namespace ZADidaz
