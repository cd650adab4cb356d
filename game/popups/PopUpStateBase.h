#pragma once

#include "game/popups/PopUp.h"

namespace Quorvel {

/// The common base of the paged pop-ups, whatever their page enumeration.
class PopUpStateBase : public PopUp {
public:
    static void Describe(Engine::TypeBuilder<PopUpStateBase>& /*type*/) {}
};

}  // namespace Quorvel
