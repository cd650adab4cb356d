#pragma once

#include "app/states/ProjectAppState.h"

namespace QBGame {

/// Shown over the previous screen while the player's save is fetched from the backend; it goes back when the save
/// has loaded or its recovery failed; it starts the sign-in itself. No flow of the app enters it. Main thread only.
class PlayfabConnectionState : public ProjectAppState {
public:
    PlayfabConnectionState();

    void Enter() override;
    void Exit() override;

    void OnSaveLoaded();
    void OnSaveRecoveryFailed(const std::string& reason);
};

}  // namespace QBGame
