#pragma once

#include "app/menus/MenuState.h"

namespace QBGame {

/// The template's waiting screen before a level: "Play" starts the template game, a chosen level is loaded. The
/// level selector is heard while the screen is entered. Main thread only.
class WaitingPlayState : public MenuState {
public:
    WaitingPlayState();

    void Enter() override;
    void Exit() override;
    bool OnUIButton(Engine::Button& button) override;

    /// Refuses an index past the level list.
    void OnLevelSelected(int index);
    void SelectLevel(int index);
    void PlayGame();

private:
    void OnGameStart();
};

}  // namespace QBGame
