#include "game/input/QuorInputAxis.h"

namespace Quorvel {

void QuorInputAxis::UpdateQv() {
    keyUp = false;
    keyDown = false;
    SetAxis(NewAxis);
    const bool held = KeyHold();
    const float value = Axis();
    // Hysteresis: a held entry lets go only below the lower threshold.
    const float threshold = held ? DisableThreshold : EnableThreshold;
    const bool pressed = value >= threshold;
    if (pressed == keyHold) {
        return;
    }
    keyHold = pressed;
    keyDown = pressed;
    keyUp = !pressed;
}

}  // namespace Quorvel
