#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/binding/collections/TypedDictionaries.h"
#include "game/binding/collections/TypedLists.h"
#include "game/binding/events/GameEvent.h"
#include "game/sound/microphone/Microphone.h"

namespace Quorvel {

/// The assignment of microphones to players. The phone is itself the one microphone and streams through the console
/// link, so every operation here gives a fixed answer. Nothing sets Instance. Main thread only.
class MicrophoneManager : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<MicrophoneManager>& type);

    /// Per edition; unset unless a caller sets it.
    static MicrophoneManager* Instance();
    static void SetInstance(MicrophoneManager* manager);

    bool StartMicrophones(bool /*onlyAssigned*/) { return true; }
    bool StopMicrophones() { return true; }
    int ConvertVolume(int /*level*/) const { return 0; }
    void SetVolume(float /*volume*/) {}
    void AssignMicrophone(int /*playerIndex*/, const std::shared_ptr<Microphone>& /*microphone*/) {}
    void UnassignMicrophone(const std::shared_ptr<Microphone>& /*microphone*/) {}
    bool ShouldClearAssignment() const { return true; }
    void ClearAssignment() {}
    int GetFirstAvailablePlayer() const { return 0; }
    std::shared_ptr<Microphone> GetLastConnectedAvailableMic() const { return nullptr; }
    bool IsAssignedMicrophonePause() const { return false; }
    int GetNbMicrophonesConnected() const { return 0; }
    int GetNbFmodMicrophone() const { return 0; }
    void Mute(bool /*mute*/, bool /*assignedOnly*/) {}

    unsigned MaxMicrophones = 2;
    Engine::Ref<Event::GameEvent> OnMicrophoneDisconnectEvent;
    Engine::Ref<Event::GameEvent> OnMicrophoneConnectEvent;
    Engine::Ref<DataAssets::Collections::FloatList> CalibrationMicrophoneByPlayer;
    Engine::Ref<DataAssets::Collections::FloatByMicrophoneTypeDictionary> CalibrationMicrophonePresets;
    std::map<int, std::shared_ptr<Microphone>> MicrophonesAssigned;
    std::vector<std::shared_ptr<Microphone>> Microphones;
};

}  // namespace Quorvel
