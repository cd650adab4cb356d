#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/events/EventReference.h"
#include "engine/core/object/Event.h"
#include "engine/scene/Behaviour.h"
#include "game/sound/manager/IngameGroups.h"

namespace Engine::Audio {
class ChannelGroup;
class Mixer;
class SoundEvents;
}  // namespace Engine::Audio

namespace Quorvel::ZR2024 {

/// The 2024 line's own way to the sound engine: it loads a list of banks and the song previews. The application
/// initialises the shared manager for both editions, so nothing sets this Instance and the 2024 classes that ask for
/// it play nothing. Main thread only.
class FmodManager : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<FmodManager>& type);

    static FmodManager* Instance();
    static Engine::Audio::Mixer& System();
    static Engine::Audio::SoundEvents& StudioSystem();
    /// Raised when the previews of the song list have been made.
    static Engine::Event<>& OnPreviewLoaded();

    void InitQv();
    void UpdateQv();
    void ShutdownQv() {}
    void PauseIngameSound(bool pause);
    void PlaySound(const Engine::Audio::EventReference& event);

    /// Loads every bank of Banks with its samples, then waits until none is loading.
    Engine::Routine LoadBanksAsync();
    void UnloadBanks();

    /// Opens a stream of each song's preview file in the 2024 song list, one song a frame, and then raises
    /// OnPreviewLoaded. A song without a readable file gets an empty stream, which plays nothing.
    Engine::Routine LoadPreviewsAsync();
    /// Stops and lets go of every song's preview stream.
    void UnloadPreviews();

    const std::shared_ptr<Engine::Audio::ChannelGroup>& MicChannelGroup() const { return m_Ingame.Mics; }
    const std::shared_ptr<Engine::Audio::ChannelGroup>& SongChannelGroup() const { return m_Ingame.Song; }

    std::vector<std::string> Banks;

private:
    IngameGroups m_Ingame;
};

}  // namespace Quorvel::ZR2024
