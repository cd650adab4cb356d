#pragma once

#include "app/menus/MenuState.h"

namespace QBGame {

/// The game template's level menu: it starts a level, opens the template's settings pop-up over itself, or goes on
/// to the splash screen. It has no entry animation. Main thread only.
class MainMenuState : public MenuState {
public:
    MainMenuState();

    void Enter() override;
    void Exit() override;
    bool OnUIButton(Engine::Button& button) override;

    /// Refuses an index at or above the level count; only that bound is tested.
    void OnLevelSelected(int levelIndex);
    void SelectLevel(int levelIndex);
    void OnSettingsButton();
};

}  // namespace QBGame
