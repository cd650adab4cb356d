#pragma once

#include <string>

#include "game/input/QuorInput.h"

namespace Quorvel {

/// An entry fed by an analog value, pressed at `EnableThreshold` or more and released below `DisableThreshold`.
/// It sends no UI events.
class QuorInputAxis : public QuorInput {
public:
    using QuorInput::QuorInput;

    void UpdateQv() override;
    void SetKeyDown(bool value) override { keyDown = value; }
    bool KeyDown() const override { return keyDown; }
    bool KeyUp() const override { return keyUp; }
    bool KeyHold() const override { return keyHold; }
    void SetKeyHold(bool value) override { keyHold = value; }

    bool Invert = false;
    float EnableThreshold = 0.8f;
    float DisableThreshold = 0.5f;
    /// The engine input axis that feeds the entry.
    std::string InputManagerAxis;
    float NewAxis = 0.0f;

protected:
    bool keyDown = false;
    bool keyHold = false;
    bool keyUp = false;
};

}  // namespace Quorvel
