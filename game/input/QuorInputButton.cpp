/*
 * Turns the polled held state into down and up flags that last one update; blocking stops only the
 * events.
 */
#include "game/input/QuorInputButton.h"

namespace Quorvel {

void QuorInputButton::UpdateQv() {
    keyDown = false;
    keyUp = false;
    const bool held = KeyHoldUpdate();
    if (held == keyHold) {
        return;
    }
    keyHold = held;
    keyDown = held;
    keyUp = !held;
    if (!Blocked()) {
        TriggerEventsButtons();
    }
}

}  // namespace Quorvel
