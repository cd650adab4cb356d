#pragma once

#include "app/states/ProjectAppState.h"

namespace QBGame {

/// The game's pause screen in the screen machine: it stops game time at once while it is shown and gives it back
/// when it leaves. "Play" or the back key resume, "Retry" restarts the level, "Home" leaves it. Main thread only.
class PauseState : public ProjectAppState {
public:
    PauseState();

    void Initialize() override;
    void Enter() override;
    void Exit() override;
    void FrontUpdate() override;
    bool OnUIButton(Engine::Button& button) override;
};

}  // namespace QBGame
