/*
 * Feeds an avatar's lip-sync input with spectrum data, once a frame in Update. In the ZR2024
 * edition a microphone found in the manager's map is served first, on the frames that fall to its
 * id. In every edition the spectrum of SoundFmod follows, so both sources can reach
 * uLipsAudioSource in the same frame. ResetAudioSource ends the second path by dropping the sound.
 */
#include "game/sound/microphone/MicrophoneAssign.h"

#include "app/globals/zr2024/GameGlobals.h"
#include "engine/core/time/Time.h"
#include "game/sound/events/Sound.h"
#include "game/sound/microphone/Microphone.h"
#include "game/sound/microphone/MicrophoneManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<MicrophoneAssign> c_MicrophoneAssignType("Quorvel.MicrophoneAssign");

// Folds "no manager" and "a manager of another edition" into null, so callers test a single
// pointer.
MicrophoneManager* Manager2024() {
    MicrophoneManager* manager = MicrophoneManager::Instance();
    return manager != nullptr && manager->GetEdition() == Engine::Edition::ZR2024 ? manager : nullptr;
}

}  // namespace

void MicrophoneAssign::Describe(Engine::TypeBuilder<MicrophoneAssign>& type) {
    type.Field("uLipsAudioSource", &MicrophoneAssign::uLipsAudioSource);
    type.Field("lipSync", &MicrophoneAssign::lipSync);
    type.Field("MicrophoneId", &MicrophoneAssign::MicrophoneId);
    type.Field("hasMicAssigned", &MicrophoneAssign::hasMicAssigned);
    type.Method("ResetAudioSource", &MicrophoneAssign::ResetAudioSource);
}

void MicrophoneAssign::OnEnable() {
    if (GetEdition() != Engine::Edition::ZR2024) {
        return;
    }
    if (MicrophoneManager* manager = Manager2024()) {
        // A snapshot taken on enabling: Update trusts this flag, so a microphone assigned later
        // goes unnoticed until the next enable or until other code sets the field.
        hasMicAssigned = manager->MicrophonesAssigned.contains(MicrophoneId);
    }
}

void MicrophoneAssign::Update() {
    if (GetEdition() == Engine::Edition::ZR2024) {
        const int players = ZR2024::QBGame::GameGlobals::NumHumanPlayers();
        MicrophoneManager* manager = Manager2024();
        // The zero test must stay ahead of the modulo. With 2 players, frame 7 gives 7 % 2 = 1, so
        // id 1 sends; an id of 2 gets no turn.
        if (players != 0 && manager != nullptr && hasMicAssigned &&
            Engine::Time::FrameCount() % players == MicrophoneId) {
            const auto found = manager->MicrophonesAssigned.find(MicrophoneId);
            // The flag may be out of date and the map may hold a null pointer, so both are checked
            // again.
            if (found != manager->MicrophonesAssigned.end() && found->second) {
                sendSpectrumDatas(*found->second);
            }
        }
    }
    if (!SoundFmod || !uLipsAudioSource) {
        return;
    }
    if (SoundFmod->GetSpectrum() == nullptr) {
        return;
    }
    // Read again for the hand-over, as the analyser has always been updated twice a frame here.
    if (const std::vector<float>* spectrum = SoundFmod->GetSpectrum()) {
        uLipsAudioSource->OnDataReceived(*spectrum, 1);
    }
}

void MicrophoneAssign::sendSpectrumDatas(Microphone& microphone) {
    if (!uLipsAudioSource) {
        return;
    }
    if (const std::vector<float>* spectrum = microphone.GetSpectrum()) {
        uLipsAudioSource->OnDataReceived(*spectrum, 1);
    }
}

void MicrophoneAssign::ResetAudioSource() {
    SoundFmod.reset();
    if (lipSync) {
        lipSync->SetHasAudio(false);
    }
}

}  // namespace Quorvel
