#pragma once

#include "app/tutorials/BaseTutorialState.h"

namespace QBGame {

/// How to link the player's account; opened from Home or the settings, it leads on to the account link screen.
class PlayfabSyncTutorialState : public BaseTutorialState {
public:
    PlayfabSyncTutorialState() : BaseTutorialState(EAppState::PlayfabSyncTutorial, EAppState::PlayfabSynchronization) {}
};

}  // namespace QBGame
