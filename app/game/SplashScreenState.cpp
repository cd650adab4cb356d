/*
 * Holds the splash screen until the save question is settled, then moves to Home. The internet
 * check leads to a save request or straight to a failure; success and failure both end in
 * GoHomeAfterMinimumTime, where m_Leaving lets only the first outcome act. The outcome events
 * belong to the edition, so Exit must take this state off them again.
 */
#include "app/game/SplashScreenState.h"

#include <algorithm>

#include "app/backstack/RegisteredState.h"
#include "app/game/StateRegistry.h"
#include "app/main/Main.h"
#include "app/sheets/TimeRSD.h"
#include "framework/log/QBLog.h"
#include "framework/routines/CoroutineManager.h"
#include "online/save/SaveOutcome.h"

namespace QBGame {
namespace {

const StateRegistration c_SplashScreenState(EAppState::SplashScreen,
                                            [] { return ZADidaz::MakeQBObject<SplashScreenState>(); });

}  // namespace

SplashScreenState::SplashScreenState() : MenuState(EAppState::SplashScreen) {}

void SplashScreenState::Enter() {
    // Reset here because the same object can be entered again.
    m_Leaving = false;
    ShowPrefab();
    MenuState::Enter();
    if (m_StateRegistration) {
        m_StateRegistration->ShouldRegister = false;
        m_StateRegistration->OverPreviousState = true;
    }
    // Both handlers are in place before the internet check starts, because its offline answer
    // reaches this state through OnSaveRecoveryFailed.
    Quorvel::SaveOutcome& outcome = Quorvel::SaveOutcome::Of(GetEdition());
    outcome.OnSaveLoaded.Subscribe(this, &SplashScreenState::OnSaveLoaded);
    outcome.OnSaveRecoveryFailed.Subscribe(this, &SplashScreenState::OnSaveRecoveryFailed);
    Main::CheckInternetConnection(Engine::BindToOwner(this, [this](bool online) { OnInternetChecked(online); }));
}

void SplashScreenState::OnInternetChecked(bool online) {
    // The answer comes through a callback and may arrive after the screen has been left.
    if (!Active()) {
        return;
    }
    Quorvel::SaveOutcome& outcome = Quorvel::SaveOutcome::Of(GetEdition());
    if (!online) {
        outcome.OnSaveRecoveryFailed.Raise(GetEdition() == Engine::Edition::ZR2024 ? "" : "No internet connection");
        return;
    }
    // GetPlayfabSave is a callable that may be unset; calling an empty std::function would throw.
    if (!outcome.GetPlayfabSave) {
        OnSaveRecoveryFailed("No backend client");
        return;
    }
    outcome.GetPlayfabSave();
}

void SplashScreenState::OnSaveLoaded() {
    GoHomeAfterMinimumTime();
}

void SplashScreenState::OnSaveRecoveryFailed(const std::string& reason) {
    ZADidaz::QBLog::Log("Info", "SplashScreenState - the player's save is not loaded: " + reason);
    GoHomeAfterMinimumTime();
}

void SplashScreenState::GoHomeAfterMinimumTime() {
    if (!Active() || m_Leaving) {
        return;
    }
    m_Leaving = true;
    const std::shared_ptr<TimeRSD> times = TimeRSD::Instance();
    const float minimum = times ? times->ConnectionWaitingTime : 0.0f;
    // Time already shown counts: with a minimum of 3 s, an outcome at 1.2 s waits 1.8 s more, and
    // one at 5 s waits 0.
    const float wait = std::max(0.0f, minimum - StateTime());
    ZADidaz::CoroutineManager::Delay(
        wait,
        [this] {
            CloseWithAnim([this] {
                if (Fsm()) {
                    Fsm()->SetState(Key(EAppState::Home));
                }
            });
        },
        this);
}

void SplashScreenState::Unsubscribe() {
    Quorvel::SaveOutcome& outcome = Quorvel::SaveOutcome::Of(GetEdition());
    outcome.OnSaveLoaded.UnsubscribeAll(this);
    outcome.OnSaveRecoveryFailed.UnsubscribeAll(this);
}

void SplashScreenState::Exit() {
    Unsubscribe();
    MenuState::Exit();
    UnloadPrefab();
}

}  // namespace QBGame
