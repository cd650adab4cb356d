#pragma once

#include "game/popups/ConfirmPopUp.h"

namespace Quorvel {

/// A confirmation whose one button carries a text of its own. Main thread only.
class OneBtnPopup : public ConfirmPopUp {
public:
    static void Describe(Engine::TypeBuilder<OneBtnPopup>& type);
    static Engine::Ref<OneBtnPopup> Instance();

    void SetButtonText(const std::string& text);

    Engine::Ref<Engine::Text> Button;
};

}  // namespace Quorvel
