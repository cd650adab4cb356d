#pragma once

#include "engine/core/math/Vector.h"
#include "framework/input/TouchTable.h"

namespace ZADidaz {

/// Recognises taps, long taps, swipes and pinches in the touch list. A gesture fires once, in one frame; the tracker
/// then waits until every finger is lifted. Uninput feeds it. Times are scaled seconds.
class GestureTracker {
public:
    enum class EGestureStates { Freeing, Waiting, InitSingle, TrackingSingle, InitDouble, TrackingDouble, Analysing };

    enum class EFiringGesture {
        None,
        LeftMove,
        RightMove,
        UpMove,
        DownMove,
        PinchIn,
        PinchOut,
        SingleTap,
        DoubleTap,
        TripleTap,
        LongTap,
    };

    enum class EGestureInfos { None, LongTapEnd, LongTapStart, PinchStart, PinchEnd };

    void Update(const TouchTable& touches, int touchCount);
    void FireGesture(EFiringGesture gesture);
    /// Makes the next touch start a new count of taps.
    void ResetContext();

    /// What happened in this frame.
    EFiringGesture FiredGesture = EFiringGesture::None;
    EGestureInfos GestureInfo = EGestureInfos::None;
    /// 0 when a long tap is announced, 1 when it fires.
    float LongTouchInfoValue = 0.0f;
    /// The fingers' squared distance over the one at which the pinch began.
    float PinchValue = 0.0f;
    /// The longest time between the starts of two taps of one multi-tap.
    float MultipleTimeDelay = 0.185f;

private:
    // Squared pixels.
    static constexpr int c_MaxDistTrigger = 1600;
    static constexpr int c_MinDistTrigger = 25;
    static constexpr int c_DBTapDistTrigger = 225;

    static constexpr float c_LongTouchMinDelay = 0.5f;
    static constexpr float c_LongTouchDelay = 1.0f;

    void Advance(const TouchTable& touches, int touchCount);
    void Wait(int touchCount);
    void StartSingle(Engine::Vector2 position, float fingerTolerance);
    void TrackSingle(Engine::Vector2 position, int touchCount);
    void TrackSwipe(Engine::Vector2 travel);
    void TrackStill();
    void StartDouble(Engine::Vector2 first, Engine::Vector2 second);
    void TrackDouble(Engine::Vector2 first, Engine::Vector2 second, int touchCount);
    void EndAnnouncedLongTap();

    EGestureStates m_GestureState = EGestureStates::Waiting;
    Engine::Vector2 m_Finger0StartPos{};
    int m_FingersBaseDist = 0;
    float m_LastTap = 0.0f;
    float m_TouchDelay = 0.0f;  // how long the single touch has been still
    bool m_LongTapTrackOn = false;
    int m_TapCount = 0;
};

}  // namespace ZADidaz
