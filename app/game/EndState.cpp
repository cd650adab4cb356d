#include "app/game/EndState.h"

#include "app/game/StateRegistry.h"
#include "engine/ui/controls/Button.h"

namespace QBGame {
namespace {

const StateRegistration c_EndState(EGameState::End, [] { return ZADidaz::MakeQBObject<EndState>(); });

}  // namespace

EndState::EndState() : GameState(AppKey(EGameState::End, Engine::CreationEdition())) {
    m_PrefabPath = "Game/";
}

void EndState::Initialize() {
    GameState::Initialize();
}

void EndState::OnPrefabLoaded(const std::string& /*name*/) {}

void EndState::Enter() {
    LoadPrefab();
    GameState::Enter();
}

void EndState::Exit() {
    GameState::Exit();
    UnloadPrefab();
}

bool EndState::OnUIButton(Engine::Button& button) {
    if (GameState::OnUIButton(button)) {
        return true;
    }
    const std::string& name = button.GetGameObject()->Name();
    if (name.find("Wait") != std::string::npos) {
        // No state of the app serves that key. The request is still made, so that the machine reports it, but the
        // screen stays: closed, it would leave its machine empty, and the edition's game state would end with it.
        if (!Fsm()->IsStateRegistered(Key(EGameState::Wait))) {
            Fsm()->SetState(Key(EGameState::Wait));
            return true;
        }
        CloseWithAnim([this] { Fsm()->SetState(Key(EGameState::Wait)); });
        return true;
    }
    if (name.find("Menu") != std::string::npos) {
        CloseWithAnim([this] {
            WriteValue(Key(EStateExchange::AppState), EAppState::MainMenu);
            WriteMenuLevel();
            Fsm()->SetState(Key(EGameState::Unloading), FSM::EQueue::Clear, FSM::EStack::Clear);
            // The unloading state only empties the machine; without the loading state after it the edition's game
            // state would be left without a screen and end.
            Fsm()->SetState(Key(EGameState::Loading), FSM::EQueue::Push, FSM::EStack::Replace);
        });
        return true;
    }
    return false;
}

}  // namespace QBGame
