#pragma once

#include "game/keyboard/BaseUIKeyboardButton.h"

namespace Quorvel {

/// A key labelled with its value: every letter and every one-character symbol. Pressing it types the value. Main
/// thread only.
class UIKeyboardLetterDisplay : public BaseUIKeyboardButton {
public:
    static void Describe(Engine::TypeBuilder<UIKeyboardLetterDisplay>& /*type*/) {}
};

}  // namespace Quorvel
