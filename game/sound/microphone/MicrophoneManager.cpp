/*
 * Registers the microphone manager type and keeps one instance slot per edition. SetInstance files
 * a manager under its own edition, while Instance looks in the slot of the active one, so a
 * manager of the other edition stays out of sight until the active edition changes.
 */
#include "game/sound/microphone/MicrophoneManager.h"

#include "engine/core/object/ProcessState.h"

namespace Quorvel {
namespace {

const Engine::Registered<MicrophoneManager> c_MicrophoneManagerType("Quorvel.MicrophoneManager");

struct MicrophoneManagerStatics {
    Engine::PerEdition<Engine::Ref<MicrophoneManager>> instance;
};

}  // namespace

void MicrophoneManager::Describe(Engine::TypeBuilder<MicrophoneManager>& type) {
    type.Field("MaxMicrophones", &MicrophoneManager::MaxMicrophones);
    type.Field("OnMicrophoneDisconnectEvent", &MicrophoneManager::OnMicrophoneDisconnectEvent);
    type.Field("OnMicrophoneConnectEvent", &MicrophoneManager::OnMicrophoneConnectEvent);
    type.Field("CalibrationMicrophoneByPlayer", &MicrophoneManager::CalibrationMicrophoneByPlayer);
    type.Field("CalibrationMicrophonePresets", &MicrophoneManager::CalibrationMicrophonePresets);
}

MicrophoneManager* MicrophoneManager::Instance() {
    return Engine::ProcessState<MicrophoneManagerStatics>().instance[Engine::ActiveEdition()].Get();
}

void MicrophoneManager::SetInstance(MicrophoneManager* manager) {
    // Null carries no edition, so it clears the slot of whichever edition is active at the time of
    // the call.
    Engine::ProcessState<MicrophoneManagerStatics>()
        .instance[manager ? manager->GetEdition() : Engine::ActiveEdition()] = manager;
}

}  // namespace Quorvel
