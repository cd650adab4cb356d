#pragma once

#include "app/states/ProjectAppState.h"

namespace QBGame {

/// The base of the flow states of the screen sub-machine. While covered, its screen stays visible but takes no
/// input; it leaves by itself when asked to make way for the unloading state; and it reports, once per entry, a state
/// that runs for more than 20 seconds (the 2024 line never does). Main thread only.
class GameState : public ProjectAppState {
public:
    using ProjectAppState::ProjectAppState;

    static constexpr float c_LockedStateSeconds = 20.0f;

    void Initialize() override;
    void Enter() override;
    void Exit() override;
    void AskForExit(FSMState* nextState) override;
    void FrontUpdate() override;
    void PreloadPrefab() override;

    /// Writes the menu level and reloads.
    void BackToMenu();
    void SkipLockedStateDetection() { m_LogError = false; }

protected:
    /// Writes the level of the menu as the level to load: the template's own level with the main menu inside the
    /// game (in the 2024 line the one its progression reached), else the menu map.
    void WriteMenuLevel();
    /// Switches the locked-state detection on for this entry, in the 2025 line only.
    void ArmLockedStateDetection();

    Engine::Ref<Engine::GameObject> m_GameGuiPrefab;
    bool m_LogError = false;
};

}  // namespace QBGame
