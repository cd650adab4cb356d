#include "game/sound/manager/zr2024/FmodManager.h"

#include "engine/audio/devices/AudioSystem.h"
#include "engine/audio/events/SoundEvents.h"
#include "engine/audio/mixer/ChannelGroup.h"
#include "engine/audio/mixer/Mixer.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "game/songs/GameSong.h"
#include "game/songs/GameSongDatabase.h"
#include "game/sound/files/SoundFile.h"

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
    type.Method("UnloadPreviews", &FmodManager::UnloadPreviews);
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

Engine::Routine FmodManager::LoadPreviewsAsync() {
    GameSongDatabase* database = GameSongDatabase::Instance(Engine::Edition::ZR2024);
    // A copy: the list may be replaced while this waits between songs, and a song of it may be destroyed.
    const GameSongDatabase::Songs_t songs = database ? database->Songs() : GameSongDatabase::Songs_t{};
    for (const Engine::Ref<GameSong>& song : songs) {
        if (!song) {
            continue;
        }
        const std::string path = song->GetAssetPath(Singable::AssetType::Preview);
        song->SetAudioPreview(std::make_shared<SoundFile>(path, false));
        co_await Engine::EndOfFrame();
    }
    OnPreviewLoaded().Raise();
}

void FmodManager::UnloadPreviews() {
    GameSongDatabase* database = GameSongDatabase::Instance(Engine::Edition::ZR2024);
    if (!database) {
        return;
    }
    for (const Engine::Ref<GameSong>& song : database->Songs()) {
        if (song && song->AudioPreview()) {
            song->AudioPreview()->Stop();
            song->AudioPreview()->Destroy();
        }
    }
}

}  // namespace Quorvel::ZR2024
