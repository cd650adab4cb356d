#pragma once

#include "game/screens/layers/GameScreen.h"

namespace Quorvel {

/// The common base of the paged game screens, whatever their page enumeration.
class GameScreenStateBase : public GameScreen {
public:
    static void Describe(Engine::TypeBuilder<GameScreenStateBase>& /*type*/) {}
};

}  // namespace Quorvel
