#pragma once

#include "engine/ui/graphics/Text.h"
#include "framework/object/QBBehaviour.h"

namespace QBGame::Gameplay {
class QBGameManager;
}

namespace Gallery {

/// Plays a level of the game template: it stands in for the shell's level sheet, lets the player start, take coins
/// that fly to the inventory, pause, win, lose and swap the camera, and shows the result pop-ups. Put it before the
/// game manager in the scene, so that the level sheet is there when the manager wakes.
class TemplateLevelPanel : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<TemplateLevelPanel>& type);

    void Play();
    void CollectNext();
    void TogglePause();
    void Win();
    void Lose();
    void SwapCamera();
    void PlayAgain();

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Engine::Ref<QBGame::Gameplay::QBGameManager> Game() const;
    void OnGameEnd(int end);
    void ShowCount();

    Engine::Ref<Engine::Text> m_Clock;
    Engine::Ref<Engine::Text> m_Status;
    Engine::Ref<Engine::Text> m_Count;
    Engine::Ref<Engine::GameObject> m_WinPopUp;
    Engine::Ref<Engine::GameObject> m_LosePopUp;
    Engine::Ref<Engine::GameObject> m_PlayButton;
    Engine::Ref<Engine::GameObject> m_CollectButton;
    Engine::Ref<Engine::Text> m_PauseLabel;
    bool m_Paused = false;
};

}  // namespace Gallery
