#pragma once

#include "app/menus/MenuState.h"

namespace QBGame {

/// The microphone topic of the help: how the phone becomes the console's microphone, with ways to the problem topic
/// and back to the hub. Main thread only.
class LinkingTutorialState : public MenuState {
public:
    LinkingTutorialState();

    void Enter() override;
    void Exit() override;
    bool OnUIButton(Engine::Button& button) override;
};

}  // namespace QBGame
