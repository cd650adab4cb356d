#pragma once

#include <algorithm>

#include "engine/core/time/Time.h"

namespace QBGame::UIAnimationClock {

/// The frame time that UI animations advance by: unscaled, so that they run on while the game is paused or slowed,
/// and at most 0.1 s, so that a stall does not skip a transition.
inline float UnscaledDeltaTime() {
    constexpr float c_MaxUnscaledDeltaTime = 0.1f;
    return std::min(Engine::Time::UnscaledDelta(), c_MaxUnscaledDeltaTime);
}

}  // namespace QBGame::UIAnimationClock
