#pragma once

#include <string>

#include "app/menus/MenuState.h"

namespace QBGame {

/// The first screen of the companion: checks the internet, waits for the player's save (or its failure), shows itself
/// at least the sheet's ConnectionWaitingTime, then goes to Home. Back never returns to it. Main thread only.
///
/// Online, it asks the edition's backend manager to sign in and load the save, and listens to the manager's two
/// outcome events while it is entered; offline, it raises the manager's failure itself.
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
