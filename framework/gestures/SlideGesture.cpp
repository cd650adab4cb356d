/*
 * Reports what the tracked finger did this frame. Update clears the result first, and the base's
 * touch hooks then set it.
 */
#include "framework/gestures/SlideGesture.h"

namespace ZADidaz {

void SlideGesture::Update() {
    m_Gesture = ESlideGesture::None;
    GestureBaseComponent::Update();
}

bool SlideGesture::OnUpdateTouch(Engine::Vector2 dir) {
    m_SlideDirection = dir;
    m_Gesture = glm::dot(dir, dir) > c_MinSquaredSlide ? ESlideGesture::Move : ESlideGesture::StationaryMove;
    // True on every update lets the base move its reference, so travel does not build up towards a
    // threshold.
    return true;
}

void SlideGesture::OnLeaveTouch(Engine::Vector2 constraintRelativePos) {
    GestureBaseComponent::OnLeaveTouch(constraintRelativePos);
    m_Gesture = ESlideGesture::Leave;
}

}  // namespace ZADidaz
