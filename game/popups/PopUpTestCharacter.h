#pragma once

#include "game/popups/ConfirmPopUp.h"

namespace Quorvel {

/// A confirmation that scenes find apart from the others. Main thread only.
class PopUpTestCharacter : public ConfirmPopUp {
public:
    static void Describe(Engine::TypeBuilder<PopUpTestCharacter>& /*type*/) {}
    static Engine::Ref<PopUpTestCharacter> Instance();
};

}  // namespace Quorvel
