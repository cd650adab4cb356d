#pragma once

#include <vector>

#include "engine/input/KeyCode.h"
#include "game/input/QuorInputButton.h"

namespace Quorvel {

/// A button entry held while any of its keys (keyboard keys or joystick buttons) is held.
class QuorInputButtonEngine : public QuorInputButton {
public:
    QuorInputButtonEngine(InputId id, Engine::Edition edition, std::vector<Engine::KeyCode> keys);

    bool KeyHoldUpdate() const override;
    /// Kept, but the live state always comes from the keys.
    void SetKeyHoldUpdate(bool value) override { keyHoldUpdate = value; }

    std::vector<Engine::KeyCode> KeycodeInputs;
};

}  // namespace Quorvel
