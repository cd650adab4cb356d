#pragma once

#include <string>

#include "app/menus/MenuState.h"

namespace QBGame {

/// The first screen of the companion: checks the internet, waits for the player's save (or its failure), shows itself
/// at least the sheet's ConnectionWaitingTime, then goes to Home. Back never returns to it. Main thread only.
///
/// Online, it asks the backend manager for the player's save and waits for the manager's save-loaded or
/// save-recovery-failed event. Without a backend manager the app runs offline, as when the backend is down: after
/// the internet check the save counts as not recovered.
class SplashScreenState : public MenuState {
public:
    SplashScreenState();

    void Enter() override;
    void Exit() override;

    void OnSaveLoaded();
    void OnSaveRecoveryFailed(const std::string& reason);

private:
    void OnInternetChecked(bool online);
    void GoHomeAfterMinimumTime();
    void Unsubscribe();

    bool m_Leaving = false;  // the outcome came; a second one changes nothing
};

}  // namespace QBGame
