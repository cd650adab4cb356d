/*
 * Ties two paged tutorials to their state keys through factories held by static objects, so the
 * registration happens during static initialisation without a call from elsewhere.
 */
#include "app/game/StateRegistry.h"
#include "app/tutorials/PairingTutorialState.h"
#include "app/tutorials/PlayfabSyncTutorialState.h"

namespace QBGame {
namespace {

const StateRegistration c_PairingTutorialStateRegistration(EAppState::PairingTutorial, [] {
    return ZADidaz::MakeQBObject<PairingTutorialState>();
});
const StateRegistration c_PlayfabSyncTutorialStateRegistration(EAppState::PlayfabSyncTutorial, [] {
    return ZADidaz::MakeQBObject<PlayfabSyncTutorialState>();
});

}  // namespace
}  // namespace QBGame
