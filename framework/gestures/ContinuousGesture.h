#pragma once

#include "framework/gestures/GestureBaseComponent.h"

namespace ZADidaz {

enum class EContinuousGesture {
    None,
    StationaryMove,
    LeftMove,
    RightMove,
    UpMove,
    DownMove,
    ShortTap,
    MediumTap,
    LongTap,
};

/// One-finger moves, one for every step that the finger travels (at most one a frame), a stationary report after a
/// move, and short, medium and long taps. The step is a quarter inch, or a share of the screen's height. `Gesture`
/// holds this frame's result.
class ContinuousGesture : public GestureBaseComponent {
public:
    void Initialize() override;
    void Update() override;

    /// The step becomes the screen's height over `eltCount` pixels, once.
    void ComputeMoveFromHeightSubdivision(int eltCount);

    EContinuousGesture Gesture() const { return m_Gesture; }
    void SetGesture(EContinuousGesture gesture) { m_Gesture = gesture; }
    int HeightSubdivision() const { return m_HeightSubdivision; }
    void SetHeightSubdivision(int subdivision) { m_HeightSubdivision = subdivision; }
    bool ComputeMoveFromHeight() const { return m_ComputeMoveFromHeight; }
    void SetComputeMoveFromHeight(bool compute) { m_ComputeMoveFromHeight = compute; }
    float FirstMoveCoef() const { return m_FirstMoveCoef; }
    void SetFirstMoveCoef(float share) { m_FirstMoveCoef = share; }
    /// Degrees by which the gesture's frame is turned.
    float Rotation() const { return m_Rotation; }
    void SetRotation(float degrees) { m_Rotation = degrees; }
    /// Pixels.
    float Move() const { return m_Move; }

protected:
    void OnEnterTouch(const STouch& touch) override;
    bool OnUpdateTouch(Engine::Vector2 dir) override;
    void SetLastPosition(const STouch& touch, Engine::Vector2 dir) override;
    void OnLeaveTouch(Engine::Vector2 constraintRelativePos) override;

private:
    static constexpr float c_MediumTapTime = 0.28f;
    static constexpr float c_LongTapTime = 0.5f;

    Engine::Vector2 RotateDir(Engine::Vector2 dir) const;
    Engine::Vector2 RotatePos(Engine::Vector2 pos, Engine::Vector2 center) const;
    void SetMoveGesture(EContinuousGesture gesture);
    static float StepFromHeight(int subdivision);

    float m_Timer = 0.0f;  // seconds the finger has been updated
    bool m_FirstMove = false;
    float m_FirstMoveCoef = 0.5f;
    EContinuousGesture m_Gesture = EContinuousGesture::None;
    bool m_ComputeMoveFromHeight = false;
    int m_HeightSubdivision = 10;
    float m_Move = 25.0f;
    float m_Rotation = 0.0f;
};

}  // namespace ZADidaz
