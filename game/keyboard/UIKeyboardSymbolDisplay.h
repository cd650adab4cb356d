#pragma once

#include "engine/ui/graphics/Image.h"
#include "game/keyboard/BaseUIKeyboardButton.h"

namespace Quorvel {

/// A key shown by an icon, whose value is a word: "backspace", "space", "enter" or "shift". Pressing it runs that
/// action. Main thread only.
class UIKeyboardSymbolDisplay : public BaseUIKeyboardButton {
public:
    static void Describe(Engine::TypeBuilder<UIKeyboardSymbolDisplay>& type);

    Engine::Ref<Engine::Image> Image;
};

}  // namespace Quorvel
