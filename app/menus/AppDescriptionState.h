#pragma once

#include "app/menus/MenuState.h"

namespace QBGame {

/// What the app does, part of the Help tab: it leads to the help hub and to the microphone topic. Main thread only.
class AppDescriptionState : public MenuState {
public:
    AppDescriptionState();

    void Enter() override;
    void Exit() override;
    bool OnUIButton(Engine::Button& button) override;
};

}  // namespace QBGame
