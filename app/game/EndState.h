#pragma once

#include "app/game/GameState.h"

namespace QBGame {

/// The template's end screen: "Wait" closes it and asks for the waiting state, "Menu" reloads into the menu level.
/// Main thread only.
class EndState : public GameState {
public:
    EndState();

    void Initialize() override;
    void Enter() override;
    void Exit() override;
    bool OnUIButton(Engine::Button& button) override;

protected:
    /// Nothing: the end screen keeps its back button.
    void OnPrefabLoaded(const std::string& name) override;
};

}  // namespace QBGame
