#pragma once

#include "game/popups/zr2024/PopUp.h"

namespace Quorvel::ZR2024 {

/// The 2024 one-button dialog; whoever shows it listens to `OnButtonPressedEvent` and removes it. Main thread only.
class OneButtonPopup : public PopUp {
public:
    using OnButtonPressedEventHandler = Engine::Event<OneButtonPopup&>;

    static void Describe(Engine::TypeBuilder<OneButtonPopup>& type);

    void OnButtonPressed();

    OnButtonPressedEventHandler OnButtonPressedEvent;
};

}  // namespace Quorvel::ZR2024
