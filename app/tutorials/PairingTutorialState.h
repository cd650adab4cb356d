#pragma once

#include "app/tutorials/BaseTutorialState.h"

namespace QBGame {

/// How to pair the phone with the console; opened from Home or the settings, it leads on to the code screen.
class PairingTutorialState : public BaseTutorialState {
public:
    PairingTutorialState() : BaseTutorialState(EAppState::PairingTutorial, EAppState::LiteNetPairing) {}
};

}  // namespace QBGame
