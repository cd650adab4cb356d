#include "game/sound/manager/zr2024/FmodManager.h"

#include "engine/audio/devices/AudioSystem.h"
#include "engine/audio/events/SoundEvents.h"
#include "engine/audio/mixer/ChannelGroup.h"
#include "engine/audio/mixer/Mixer.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"

namespace Quorvel::ZR2024 {
namespace {

// Not registered for content: there, "Quorvel.FmodManager" must give the shared manager in both editions, since
// the application initialises that one for the 2024 line too.

struct FmodManagerStatics {
    Engine::Ref<FmodManager> instance;
    Engine::Event<> onPreviewLoaded;
};

FmodManagerStatics& Statics() {
    return Engine::ProcessState<FmodManagerStatics>();
}

}  // namespace

void FmodManager::Describe(Engine::TypeBuilder<FmodManager>& type) {
    type.Field("Banks", &FmodManager::Banks);
    type.Method("InitQv", &FmodManager::InitQv);
    type.Method("UnloadBanks", &FmodManager::UnloadBanks);
}

FmodManager* FmodManager::Instance() {
    return Statics().instance.Get();
}

Engine::Audio::Mixer& FmodManager::System() {
    return Engine::Audio::MainMixer();
}

Engine::Audio::SoundEvents& FmodManager::StudioSystem() {
    return Engine::Audio::SoundEvents::Instance();
}

Engine::Event<>& FmodManager::OnPreviewLoaded() {
    return Statics().onPreviewLoaded;
}

void FmodManager::InitQv() {
    Statics().instance = this;
    m_Ingame.Create();
}

void FmodManager::UpdateQv() {
    StudioSystem().Update();
}

void FmodManager::PauseIngameSound(bool pause) {
    m_Ingame.SetPaused(pause);
}

void FmodManager::PlaySound(const Engine::Audio::EventReference& event) {
    if (event.IsNull()) {
        return;
    }
    StudioSystem().PlayOneShot(event);
}

Engine::Routine FmodManager::LoadBanksAsync() {
    const std::vector<std::string> banks = Banks;
    for (const std::string& bank : banks) {
        Engine::Log::Guarded([&] { StudioSystem().LoadBank(bank, true); });
    }
    // The event system loads a bank completely before it returns, so no bank is ever still loading here.
    co_await Engine::NextFrame();
}

void FmodManager::UnloadBanks() {
    for (const std::string& bank : Banks) {
        StudioSystem().UnloadBank(bank);
    }
}

}  // namespace Quorvel::ZR2024
