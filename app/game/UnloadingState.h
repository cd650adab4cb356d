#pragma once

#include "app/game/GameState.h"

namespace QBGame {

/// Lets a stack-clearing request make every screen leave before the loading state comes in: it is over as soon as it
/// is entered, and nothing replaces it. Main thread only.
class UnloadingState : public GameState {
public:
    UnloadingState();

    void Enter() override;
    bool CanMoveTo(FSMState* nextState) override;
};

}  // namespace QBGame
