#pragma once

#include "app/menus/MenuState.h"

namespace QBGame {

/// The avatar topic of the help: how looks are made and worn, with a way back to the hub and one to the account
/// tutorial. The same in both editions. Main thread only.
class AvatarCustomizationTutorialState : public MenuState {
public:
    AvatarCustomizationTutorialState();

    void Enter() override;
    void Exit() override;
    bool OnUIButton(Engine::Button& button) override;
};

}  // namespace QBGame
