#pragma once

#include <string>

#include "app/game/GameState.h"

namespace Engine {
class Scene;
}

namespace QBGame {

/// Loads the scene of the requested level (the level-design row of LevelToLoad; the menu map for -1) and picks the
/// first screen: on a line's first load of the menu map the launcher's start screen, later StateToLoad, after a back
/// reload the back stack's screens; then fades in from black. Nothing replaces it before it has chosen.
class LoadingState : public GameState {
public:
    LoadingState();

    void Enter() override;
    void Exit() override;
    bool CanMoveTo(FSMState* nextState) override;

    const std::string& MapToLoad() const { return m_MapToLoad; }
    /// Whether the line's next load of the menu map is its first in this process.
    static bool FirstLoading(Engine::Edition edition);

private:
    void LoadMap();
    void OnSceneLoaded(Engine::Scene& scene);
    void SelectNextState();
    void RequestScreen(const ZADidaz::ReferenceKey& screen);

    std::string m_MapToLoad;
};

}  // namespace QBGame
