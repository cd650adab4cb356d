#pragma once

#include "app/template/game/GameEnums.h"
#include "app/template/scenes/BaseSceneManager.h"
#include "engine/ui/canvas/Canvas.h"

namespace QBGame::Gameplay {

/// The scene manager of a level: it makes the game canvas with its game UI, selects the level, makes the level's time
/// module, announces the level, and keeps the game's status: waiting for the player, playing, or ended in one of five
/// ways, each with its callback and level analytics. The app's waiting, play and pause states drive it. The 2024
/// manager does nothing at its creation, so it never waits and is no Instance. Main thread only.
class QBGameManager : public BaseSceneManager {
public:
    static void Describe(Engine::TypeBuilder<QBGameManager>& type);

    /// The live manager of the edition; none between levels.
    static Engine::Ref<QBGameManager> Instance(Engine::Edition edition = Engine::CreationEdition());

    void StartGame();
    void OnWin();
    void OnLose();
    /// Reloads the level; its callback is not raised.
    void OnReload();
    void OnBackToMainMenu();
    void OnEditVideo();

    /// The copy of the canvas template, once made.
    Engine::Ref<Engine::Canvas> GameCanvas() const { return m_GameCanvas; }
    /// The object "GameUI" below the game canvas.
    Engine::Ref<Engine::GameObject> GameUI() const { return m_GameUI; }
    bool IsGameWaiting() const { return m_IsGameWaiting; }
    Const::EGameEnd GameEnd() const { return m_GameEnd; }

    Engine::Event<> OnGameWait;
    Engine::Event<> OnGameStart;
    Engine::Event<Const::EGameEnd> OnGameEnd;

protected:
    void Awake() override;
    void OnDestroy() override;
    void CreateLevel() override;
    void UpdateCheatCodes() override;

private:
    void CreateGameCanvas();
    void SetWaitingStatus(bool waiting);
    void HandleStartLevelAnalytics();
    /// Ends the game unless it has ended; false when it had.
    bool End(Const::EGameEnd end);
    void SendLevelEvent(std::string_view event) const;
    int LevelIndexToLoad() const;

    Engine::Ref<Engine::Canvas> m_GameCanvas;
    Engine::Ref<Engine::GameObject> m_GameUI;
    int m_ForcedEditorLevelIndex = 0;
    Const::ELevelContext m_ForcedEditorLevelContext = Const::ELevelContext::All;
    bool m_StartLvlAnalyticsSend = false;
    bool m_LevelCreated = false;  // the analytics name the level only once it is current
    bool m_IsGameWaiting = false;
    Const::EGameEnd m_GameEnd = Const::EGameEnd::Count;
};

}  // namespace QBGame::Gameplay
