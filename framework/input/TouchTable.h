#pragma once

#include <array>

#include "engine/core/math/Vector.h"
#include "engine/input/Touch.h"

namespace ZADidaz {

/// The two invalid phases mark a touch that the UI or a listener has taken. None is an empty slot.
enum class ETouchPhase { Began, Stationary, Moved, Leave, Invalid, InvalidLeave, None };

/// One finger or mouse button in one frame. Positions are pixels; relative ones are shares of the screen's size.
struct STouch {
    bool IsInvalid() const { return Phase == ETouchPhase::Invalid || Phase == ETouchPhase::InvalidLeave; }

    ETouchPhase Phase = ETouchPhase::None;
    bool Moved = false;  // it has once left its start by the began tolerance
    Engine::Vector2 Position{};
    Engine::Vector2 RelativePosition{};
    Engine::Vector2 BeganPosition{};
    Engine::Vector2 RelativeBeganPosition{};
    float DeltaTime = 0.0f;
    Engine::Vector2 DeltaPosition{};
    Engine::Vector2 RelativeDeltaPosition{};
    int FingerID = -1;
    int TapCount = 0;
};

/// Follows the touches from frame to frame, each in the slot of its finger number, and packs the current ones into a
/// list. Uninput feeds it. It allocates nothing.
class TouchTable {
public:
    static constexpr int c_MaxTouchCount = 20;
    static constexpr int c_MaxMouseButton = 3;

    using Records = std::array<STouch, c_MaxTouchCount>;

    /// Each begins a new frame, from the fingers or from the mouse buttons.
    void ReadFingers();
    void ReadMouse();
    /// Copies the current touches to the front of the list, and counts them. The rest of the list keeps older data.
    int Pack();

    /// Both take a position in the list, and last for the rest of the touch's life.
    void Invalidate(int index);
    void CancelInvalidation(int index);

    Records List{};
    /// Pixels along either axis: in one frame for a touch that has moved, from its start for one that has not.
    float ContinuousFingerTolerance = 1.0f;
    float BeganFingerTolerance = 1.0f;

private:
    void BeginFrame();
    void ReadFinger(const Engine::Touch& finger);
    void RepairMissedReports();
    void ReadMouseButton(int button);
    void TestMove(STouch& touch) const;
    void SetPhase(int index, ETouchPhase phase);

    Records m_Touches{};
    Records m_PreviousTouches{};
};

}  // namespace ZADidaz
