#include "app/popups/PlayfabConnectionState.h"

#include "app/backstack/RegisteredState.h"
#include "app/game/StateRegistry.h"
#include "engine/core/log/Log.h"
#include "framework/routines/CoroutineManager.h"

namespace QBGame {
namespace {

const StateRegistration c_PlayfabConnectionStateRegistration(EAppState::PlayfabConnection, [] {
    return ZADidaz::MakeQBObject<PlayfabConnectionState>();
});

}  // namespace

PlayfabConnectionState::PlayfabConnectionState()
    : ProjectAppState(AppKey(EAppState::PlayfabConnection, Engine::CreationEdition())) {
    m_SortingLayer = ECanvasSortingLayer::WinPopup;
}

void PlayfabConnectionState::Enter() {
    ShowPrefab();
    ProjectAppState::Enter();
    if (m_StateRegistration) {
        m_StateRegistration->ShouldRegister = false;
        m_StateRegistration->OverPreviousState = true;
    }
    // The backend manager is not part of the app yet, so the connection fails as it does with no backend at all.
    ZADidaz::CoroutineManager::DelayOneFrame([this] { OnSaveRecoveryFailed("no backend"); }, this);
}

void PlayfabConnectionState::Exit() {
    ProjectAppState::Exit();
    UnloadPrefab();
}

void PlayfabConnectionState::OnSaveLoaded() {
    Back(nullptr);
}

void PlayfabConnectionState::OnSaveRecoveryFailed(const std::string& /*reason*/) {
    if (GetEdition() == Engine::Edition::ZR2025) {
        Engine::Log::Info("QB_Fail of Avatar loading");
    }
    Back(nullptr);
}

}  // namespace QBGame
