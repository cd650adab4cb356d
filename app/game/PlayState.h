#pragma once

#include "app/game/GameState.h"
#include "app/template/game/GameEnums.h"

namespace QBGame {

/// A level of the game template: shows its layout, follows the template game's end (win, lose, reload, menu), and
/// leaves by itself when the unloading state comes. Main thread only.
class PlayState : public GameState {
public:
    PlayState();

    void Initialize() override;
    void Enter() override;
    void Exit() override;
    bool CanMoveTo(FSMState* nextState) override;
    bool OnUIButton(Engine::Button& button) override;

    void OnGameEnd(Const::EGameEnd gameEnd);
    void MoveToNextLevel();

private:
    void BackToMenuOrReload();
};

}  // namespace QBGame
