#include "framework/input/GestureTracker.h"

#include <array>

#include "engine/core/math/Mathf.h"
#include "engine/core/math/VectorMath.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"

namespace ZADidaz {
namespace {

constexpr float c_StraightSwipe = 0.8f;  // the least share of the direction along one axis
constexpr float c_PinchOutRatio = 1.5f;
constexpr float c_PinchInRatio = 0.75f;

float SquaredDistance(Engine::Vector2 a, Engine::Vector2 b) {
    return Engine::VectorMath::SqrMagnitude(a - b);
}

}  // namespace

void GestureTracker::Update(const TouchTable& touches, int touchCount) {
    FiredGesture = EFiringGesture::None;
    GestureInfo = EGestureInfos::None;
    Advance(touches, touchCount);

    if (Engine::Input::GetKeyDown(Engine::KeyCode::O)) {
        FireGesture(EFiringGesture::PinchOut);
    }
    if (Engine::Input::GetKeyDown(Engine::KeyCode::I)) {
        FireGesture(EFiringGesture::PinchIn);
    }
    if (FiredGesture != EFiringGesture::None) {
        m_GestureState = EGestureStates::Freeing;
    }
    if (GestureInfo == EGestureInfos::LongTapEnd) {
        m_LongTapTrackOn = false;
        m_TouchDelay = 0.0f;
    } else if (GestureInfo == EGestureInfos::LongTapStart) {
        m_LongTapTrackOn = true;
    }
}

void GestureTracker::FireGesture(EFiringGesture gesture) {
    FiredGesture = gesture;
    m_TapCount = 0;
}

void GestureTracker::ResetContext() {
    m_LastTap = Engine::Time::Now() - 2.0f * MultipleTimeDelay;
}

void GestureTracker::Advance(const TouchTable& touches, int touchCount) {
    const Engine::Vector2 first = touches.List[0].Position;
    const Engine::Vector2 second = touches.List[1].Position;
    switch (m_GestureState) {
        case EGestureStates::Freeing:
            if (touchCount == 0) {
                m_GestureState = EGestureStates::Waiting;
            }
            break;
        case EGestureStates::Waiting:
            Wait(touchCount);
            break;
        case EGestureStates::InitSingle:
            StartSingle(first, touches.ContinuousFingerTolerance);
            break;
        case EGestureStates::TrackingSingle:
            TrackSingle(first, touchCount);
            break;
        case EGestureStates::InitDouble:
            StartDouble(first, second);
            break;
        case EGestureStates::TrackingDouble:
            TrackDouble(first, second, touchCount);
            break;
        case EGestureStates::Analysing:
            break;
    }
}

void GestureTracker::Wait(int touchCount) {
    if (touchCount == 1) {
        m_GestureState = EGestureStates::InitSingle;
    } else if (touchCount == 2) {
        m_GestureState = EGestureStates::InitDouble;
    } else if (touchCount == 0 && m_TapCount >= 1 && Engine::Time::Now() - m_LastTap > MultipleTimeDelay) {
        constexpr std::array c_Taps{EFiringGesture::SingleTap, EFiringGesture::DoubleTap, EFiringGesture::TripleTap};
        FireGesture(m_TapCount <= std::ssize(c_Taps) ? c_Taps[m_TapCount - 1] : EFiringGesture::None);
    }
}

void GestureTracker::StartSingle(Engine::Vector2 position, float fingerTolerance) {
    const float factor = fingerTolerance > 10.0f ? fingerTolerance * 0.5f : fingerTolerance;
    if (Engine::Time::Now() - m_LastTap >= MultipleTimeDelay) {
        m_TapCount = 1;
    } else if (SquaredDistance(position, m_Finger0StartPos) < factor * c_DBTapDistTrigger) {
        ++m_TapCount;
    }
    EndAnnouncedLongTap();
    m_Finger0StartPos = position;
    m_TouchDelay = 0.0f;
    m_GestureState = EGestureStates::TrackingSingle;
    m_LastTap = Engine::Time::Now();
}

void GestureTracker::TrackSingle(Engine::Vector2 position, int touchCount) {
    if (touchCount == 0 || touchCount == 2) {
        GestureInfo = EGestureInfos::LongTapEnd;
        m_GestureState = touchCount == 0 ? EGestureStates::Waiting : EGestureStates::InitDouble;
    }
    if (touchCount != 1) {
        return;
    }
    const int distance = Engine::Mathf::FloorToInt(SquaredDistance(position, m_Finger0StartPos));
    if (distance < c_MinDistTrigger) {
        TrackStill();
        return;
    }
    EndAnnouncedLongTap();
    if (distance > c_MaxDistTrigger) {
        TrackSwipe(position - m_Finger0StartPos);
    }
}

void GestureTracker::TrackSwipe(Engine::Vector2 travel) {
    const Engine::Vector2 direction = Engine::VectorMath::Normalized(travel);
    if (direction.y > c_StraightSwipe) {
        FireGesture(EFiringGesture::UpMove);
    } else if (direction.y < -c_StraightSwipe) {
        FireGesture(EFiringGesture::DownMove);
    } else if (direction.x < -c_StraightSwipe) {
        FireGesture(EFiringGesture::LeftMove);
    } else if (direction.x > c_StraightSwipe) {
        FireGesture(EFiringGesture::RightMove);
    }
}

void GestureTracker::TrackStill() {
    m_TouchDelay += Engine::Time::Delta();
    if (m_TouchDelay >= c_LongTouchDelay) {
        FireGesture(EFiringGesture::LongTap);
        GestureInfo = EGestureInfos::LongTapEnd;
    } else if (m_TouchDelay >= c_LongTouchMinDelay) {
        GestureInfo = EGestureInfos::LongTapStart;
    }
    LongTouchInfoValue =
        (Engine::Time::Now() - m_LastTap - c_LongTouchMinDelay) / (c_LongTouchDelay - c_LongTouchMinDelay);
}

void GestureTracker::StartDouble(Engine::Vector2 first, Engine::Vector2 second) {
    m_Finger0StartPos = first;
    m_GestureState = EGestureStates::TrackingDouble;
    m_FingersBaseDist = Engine::Mathf::FloorToInt(SquaredDistance(first, second));
    GestureInfo = EGestureInfos::PinchStart;
}

void GestureTracker::TrackDouble(Engine::Vector2 first, Engine::Vector2 second, int touchCount) {
    if (touchCount != 2) {
        m_GestureState = EGestureStates::Waiting;
        GestureInfo = EGestureInfos::PinchEnd;
        return;
    }
    const float distance = SquaredDistance(first, second);
    const auto base = static_cast<float>(m_FingersBaseDist);
    PinchValue = distance / base;
    if (distance > c_PinchOutRatio * base) {
        FireGesture(EFiringGesture::PinchOut);
    } else if (distance < c_PinchInRatio * base) {
        FireGesture(EFiringGesture::PinchIn);
    }
}

void GestureTracker::EndAnnouncedLongTap() {
    if (m_LongTapTrackOn) {
        GestureInfo = EGestureInfos::LongTapEnd;
    }
}

}  // namespace ZADidaz
