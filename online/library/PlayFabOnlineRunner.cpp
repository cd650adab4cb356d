/*
 * Registers the runner component's type and, on Awake, keeps its carrier object across scene
 * loads, so its routines can outlast a scene.
 */
#include "online/library/PlayFabOnlineRunner.h"

namespace Quorvel::PlayfabOnline {
namespace {

const Engine::Registered<PlayFabOnlineRunner> c_PlayFabOnlineRunnerType("Quorvel.PlayfabOnline.PlayFabOnlineRunner");

}  // namespace

void PlayFabOnlineRunner::Describe(Engine::TypeBuilder<PlayFabOnlineRunner>& /*type*/) {}

void PlayFabOnlineRunner::Awake() {
    KeepAcrossScenes();
}

}  // namespace Quorvel::PlayfabOnline
