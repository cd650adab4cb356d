#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/events/EventReference.h"
#include "engine/scene/Behaviour.h"
#include "game/enums/Language.h"
#include "game/sound/manager/IngameGroups.h"

namespace Engine::Audio {
class ChannelGroup;
class Mixer;
class SoundEvents;
}  // namespace Engine::Audio

namespace Quorvel {

/// The game's one way to the sound engine: it hands the mixer and the event system to the sound classes, owns the
/// "mics" and "song" groups, plays one-shots for buttons and scenes, and loads the career voice-over bank of a
/// language. It lives on the persistent game manager, whose component calls InitQv once. The event system updates
/// itself in the frame loop, so nothing needs to call UpdateQv. Main thread only.
class FmodManager : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<FmodManager>& type);

    /// The manager that ran InitQv last; null before, and once its object is gone.
    static FmodManager* Instance();
    static Engine::Audio::Mixer& System();
    static Engine::Audio::SoundEvents& StudioSystem();

    void InitQv();
    void UpdateQv();
    /// "mics" first, then "song".
    void PauseIngameSound(bool pause);
    /// A null reference or an empty path plays nothing.
    void PlaySound(const Engine::Audio::EventReference& event);
    void PlaySound(const std::string& eventPath);

    /// While a career bank is loaded, another language is refused: unload first.
    void LoadCareerVoBank(Language language);
    void UnloadCareerVoBank();

    const std::shared_ptr<Engine::Audio::ChannelGroup>& MicChannelGroup() const { return m_Ingame.Mics; }
    const std::shared_ptr<Engine::Audio::ChannelGroup>& SongChannelGroup() const { return m_Ingame.Song; }
    const std::optional<std::string>& CurrentCareerLoadedBank() const { return m_CurrentCareerLoadedBank; }

    std::vector<std::string> CareerVOBanks;

private:
    std::optional<std::string> m_CurrentCareerLoadedBank;
    IngameGroups m_Ingame;
};

}  // namespace Quorvel
