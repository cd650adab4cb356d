#pragma once

#include "engine/ui/events/EventData.h"

namespace Engine {

/// The way in which the value of a slider or a scroll bar grows.
enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// 0 for x, 1 for y.
constexpr int TrackAxis(TrackDirection direction) {
    return direction == TrackDirection::LeftToRight || direction == TrackDirection::RightToLeft ? 0 : 1;
}

/// Turns a fraction of the value's range into a fraction along the axis, and back.
constexpr float AlongTrack(TrackDirection direction, float fraction) {
    const bool isReversed = direction == TrackDirection::RightToLeft || direction == TrackDirection::TopToBottom;
    return isReversed ? 1.0f - fraction : fraction;
}

/// 1 for a move that raises the value, -1 for one that lowers it, 0 for one across the track.
constexpr float TrackStep(TrackDirection direction, MoveDirection move) {
    const bool isHorizontal = move == MoveDirection::Left || move == MoveDirection::Right;
    if (move == MoveDirection::None || isHorizontal != (TrackAxis(direction) == 0)) {
        return 0.0f;
    }
    const float towards = move == MoveDirection::Right || move == MoveDirection::Up ? 1.0f : 0.0f;
    return AlongTrack(direction, towards) * 2.0f - 1.0f;
}

}  // namespace Engine
