#pragma once

#include "framework/gestures/GestureBaseComponent.h"

namespace ZADidaz {

enum class ESlideGesture { None, Move, StationaryMove, Leave };

/// The raw slide of one finger: its travel in pixels in this frame, whether it moved, and when it left.
class SlideGesture : public GestureBaseComponent {
public:
    void Update() override;

    /// The reference position, which follows the finger every frame.
    Engine::Vector2 LastPostion() const { return m_LastPosition; }
    Engine::Vector2 Direction() const { return m_SlideDirection; }
    ESlideGesture Gesture() const { return m_Gesture; }

protected:
    bool OnUpdateTouch(Engine::Vector2 dir) override;
    void OnLeaveTouch(Engine::Vector2 constraintRelativePos) override;

private:
    static constexpr float c_MinSquaredSlide = 0.0001f;

    Engine::Vector2 m_SlideDirection{0.0f};
    ESlideGesture m_Gesture = ESlideGesture::None;
};

}  // namespace ZADidaz
