/*
 * Steers music by setting global audio parameters, and starts music events that are not playing
 * yet. Each event reference gets one cached instance in m_Events, which SetParams fills and Stop
 * walks through. A failed parameter change is logged and ends the call, so the mute is lifted and
 * an event started only after a success. Awake stores the manager in a slot for its edition, and
 * Instance reads that slot, so Awake has to run before callers look the manager up.
 */
#include "game/sound/components/MusicManager.h"

#include "engine/audio/events/EventInstance.h"
#include "engine/audio/events/SoundEvents.h"
#include "engine/audio/mixer/Result.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"

namespace Quorvel {
namespace {

const Engine::Registered<MusicManager> c_MusicManagerType("Quorvel.MusicManager");
const Engine::Registered<MusicManager::FmodParameter> c_FmodParameterType("Quorvel.MusicManager.FmodParameter");

struct MusicManagerStatics {
    Engine::PerEdition<Engine::Ref<MusicManager>> instance;
};

constexpr const char* c_MuteParameter = "Global_MusicMute";

bool Succeeded(Engine::Audio::Result result) {
    if (result == Engine::Audio::Result::Ok) {
        return true;
    }
    Engine::Log::Error("Music Manager : Set Params failed : " + std::string(Engine::Audio::ToString(result)));
    return false;
}

Engine::Audio::SoundEvents& Studio() {
    return Engine::Audio::SoundEvents::Instance();
}

}  // namespace

void MusicManager::FmodParameter::Describe(Engine::TypeBuilder<FmodParameter>& type) {
    type.Field("eventref", &FmodParameter::eventref);
    type.Field("param", &FmodParameter::param);
    type.Field("value", &FmodParameter::value);
}

void MusicManager::Describe(Engine::TypeBuilder<MusicManager>& type) {
    type.Method("Stop", &MusicManager::Stop);
}

MusicManager* MusicManager::Instance() {
    return Engine::ProcessState<MusicManagerStatics>().instance[Engine::ActiveEdition()].Get();
}

void MusicManager::Awake() {
    // The slot follows this object's own edition, while Instance reads the slot of the active one.
    // A later manager of the same edition takes the place of the earlier.
    Engine::ProcessState<MusicManagerStatics>().instance[GetEdition()] = this;
}

void MusicManager::SetParams(const std::string& param, float value) {
    if (param.empty()) {
        return;
    }
    if (Succeeded(Studio().SetParameter(param, value))) {
        Mute(false);
    }
}

void MusicManager::SetParams(const FmodParameter& parameter) {
    if (parameter.eventref.IsNull() || parameter.param.empty()) {
        return;
    }
    auto found = m_Events.find(parameter.eventref);
    if (found == m_Events.end()) {
        std::shared_ptr<Engine::Audio::EventInstance> instance;
        // Creation can throw. The error is caught before the emplace, so a failed event never
        // enters the map and a later call tries it again.
        try {
            instance = Studio().CreateInstance(parameter.eventref);
        } catch (const std::exception& error) {
            Engine::Log::Exception(error, this);
            return;
        }
        found = m_Events.emplace(parameter.eventref, std::move(instance)).first;
    }
    // Set before the start, so that a newly started event begins with the chosen value. On failure
    // a new instance stays cached but is not started.
    if (!Succeeded(Studio().SetParameter(parameter.param, parameter.value))) {
        return;
    }
    Mute(false);
    // An event that plays already is not restarted and just follows the changed parameter.
    if (found->second->GetPlaybackState() != Engine::Audio::PlaybackState::Playing) {
        found->second->Start();
    }
}

void MusicManager::Mute(bool mute, const std::optional<std::string>& forceParam) {
    Succeeded(Studio().SetParameter(forceParam.value_or(c_MuteParameter), mute ? 1.0f : 0.0f));
}

void MusicManager::Stop() {
    for (const auto& [event, instance] : m_Events) {
        if (instance->GetPlaybackState() == Engine::Audio::PlaybackState::Playing) {
            instance->Stop(Engine::Audio::StopMode::AllowFadeOut);
        }
    }
}

}  // namespace Quorvel
