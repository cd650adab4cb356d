#pragma once

#include "game/input/QuorInput.h"

namespace Quorvel {

/// An entry fed by an on/off source. Its axis reads 1 while it is held or went down.
class QuorInputButton : public QuorInput {
public:
    using QuorInput::QuorInput;

    void UpdateQv() override;
    void SetKeyDown(bool value) override { keyDown = value; }
    bool KeyDown() const override { return keyDown; }
    bool KeyUp() const override { return keyUp; }
    bool KeyHold() const override { return keyHold; }
    void SetKeyHold(bool value) override { keyHold = value; }
    float Axis() const override { return KeyHold() || KeyDown() ? 1.0f : 0.0f; }

protected:
    float timeStart = 0.0f;
    bool keyDown = false;
    bool keyUp = false;
    bool keyHold = false;
    bool keyHoldUpdate = false;
};

}  // namespace Quorvel
