/*
 * Freezes game time between Enter and Exit and turns button presses into ways of leaving the
 * pause. Resuming only closes the screen, while restarting or leaving the level hands a callback
 * to the closing fade. Those callbacks do not hold this state; they carry what they need to find
 * their target.
 */
#include "app/popups/PauseState.h"

#include "app/game/GameState.h"
#include "app/game/StateRegistry.h"
#include "app/template/game/QBGameManager.h"
#include "app/template/time/TimeModule.h"
#include "engine/input/Input.h"
#include "engine/ui/controls/Button.h"

namespace QBGame {
namespace {

const StateRegistration c_PauseStateRegistration(ECommonState::Pause,
                                                 [] { return ZADidaz::MakeQBObject<PauseState>(); });

}  // namespace

PauseState::PauseState() : ProjectAppState(AppKey(ECommonState::Pause, Engine::CreationEdition())) {
    m_SortingLayer = ECanvasSortingLayer::ImportantUI;
}

void PauseState::Initialize() {
    ProjectAppState::Initialize();
    m_PrefabPath = "Common/PopUps/";
    m_BackgroundBehaviour = EBackBehaviour::Hidden;
}

void PauseState::Enter() {
    LoadPrefab();
    ProjectAppState::Enter();
    Gameplay::TimeModule::SetTimeScale(0.0f, true, GetEdition());
}

void PauseState::Exit() {
    ProjectAppState::Exit();
    UnloadPrefab();
    // Time goes back to scale 1, not to a value remembered from before the pause.
    Gameplay::TimeModule::SetTimeScale(1.0f, false, GetEdition());
}

void PauseState::FrontUpdate() {
    ProjectAppState::FrontUpdate();
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) {
        CloseWithAnim(nullptr);
    }
}

bool PauseState::OnUIButton(Engine::Button& button) {
    if (ProjectAppState::OnUIButton(button)) {
        return true;
    }
    const std::string& name = button.GetGameObject()->Name();
    // Names are matched by substring and in this order, so a control named "PlayRetry" would
    // resume.
    if (name.find("Play") != std::string::npos) {
        CloseWithAnim(nullptr);
        return true;
    }
    if (name.find("Retry") != std::string::npos) {
        // The edition is copied so that the callback can look up the manager when it runs, without
        // using this state.
        const Engine::Edition edition = GetEdition();
        CloseWithFade(
            [edition] {
                // The level's game manager reloads only while the game has not ended.
                if (const Engine::Ref<Gameplay::QBGameManager> manager = Gameplay::QBGameManager::Instance(edition)) {
                    manager->OnReload();
                }
            },
            0.5f);
        return true;
    }
    if (name.find("Home") != std::string::npos) {
        // The result is null without a machine or when the Play state is not a GameState. The
        // press then still counts as handled, but nothing closes.
        auto* play = Fsm() != nullptr ? dynamic_cast<GameState*>(Fsm()->GetState(Key(EGameState::Play))) : nullptr;
        if (play != nullptr) {
            Engine::Ref<GameState> target = play;
            CloseWithFade(
                [target] {
                    if (target) {
                        target->BackToMenu();
                    }
                },
                0.5f);
        }
        return true;
    }
    return false;
}

}  // namespace QBGame
