/*
 * Bridges the backend sign-in and the screen stack: Enter subscribes to the manager's two outcomes
 * and starts the connection, and either outcome goes back. Exit undoes the subscriptions before
 * the prefab is unloaded.
 */
#include "app/popups/PlayfabConnectionState.h"

#include "app/backstack/RegisteredState.h"
#include "app/game/StateRegistry.h"
#include "engine/core/log/Log.h"
#include "online/signin/PlayfabManager.h"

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
    const Engine::Ref<PlayfabManager> manager = PlayfabManager::Instance(GetEdition());
    if (!manager) {
        return;
    }
    // Both subscriptions come before the connect call, so an outcome reported during that call is
    // not missed.
    manager->OnSaveLoaded.Subscribe(this, &PlayfabConnectionState::OnSaveLoaded);
    manager->OnSaveRecoveryFailed.Subscribe(this, &PlayfabConnectionState::OnSaveRecoveryFailed);
    manager->ConnectToPlayfab();
}

void PlayfabConnectionState::Exit() {
    if (const Engine::Ref<PlayfabManager> manager = PlayfabManager::InstanceIfAny(GetEdition())) {
        // Enter subscribes on each showing. Without this, a second showing would be subscribed
        // twice, and a later load could call Back on a screen that has already left.
        manager->OnSaveLoaded.UnsubscribeAll(this);
        manager->OnSaveRecoveryFailed.UnsubscribeAll(this);
    }
    ProjectAppState::Exit();
    UnloadPrefab();
}

void PlayfabConnectionState::OnSaveLoaded() {
    Back(nullptr);
}

void PlayfabConnectionState::OnSaveRecoveryFailed(const std::string& /*reason*/) {
    // The log line belongs to one edition; going back is common to all of them.
    if (GetEdition() == Engine::Edition::ZR2025) {
        Engine::Log::Info("QB_Fail of Avatar loading");
    }
    Back(nullptr);
}

}  // namespace QBGame
