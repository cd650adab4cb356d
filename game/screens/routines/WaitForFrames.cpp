/*
 * Fixes the target frame once, at construction: 2 frames asked for in frame 100 wait through 101
 * and end at 102.
 */
#include "game/screens/routines/WaitForFrames.h"

#include "engine/core/time/Time.h"

namespace Quorvel {

WaitForFrames::WaitForFrames(int numberOfFrames) : _targetFrameCount(Engine::Time::FrameCount() + numberOfFrames) {}

bool WaitForFrames::KeepWaiting() const {
    return Engine::Time::FrameCount() < _targetFrameCount;
}

}  // namespace Quorvel
