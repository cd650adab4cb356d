#pragma once

#include "app/menus/MenuState.h"

namespace QBGame {

/// The problem topic of the help: what to try when the phone and the console do not meet, with ways to the account
/// tutorial, the avatar tutorial and back to the hub. Main thread only.
class IssueTutorialState : public MenuState {
public:
    IssueTutorialState();

    void Enter() override;
    void Exit() override;
    bool OnUIButton(Engine::Button& button) override;
};

}  // namespace QBGame
