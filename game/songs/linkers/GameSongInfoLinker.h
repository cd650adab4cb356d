#pragma once

#include "engine/scene/Behaviour.h"
#include "game/binding/links/LinkableString.h"
#include "game/songs/linkers/LinkableDifficulty.h"
#include "game/songs/linkers/SongVariables.h"

namespace Quorvel {

/// Shows a song's artist, title and difficulty through its linked values, when it becomes active and whenever a song
/// is set through `Value`. Main thread only.
class GameSongInfoLinker : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<GameSongInfoLinker>& type);

    Engine::Ref<GameSong> Value() const { return m_GameSong.Value(); }
    /// Makes the song the reference's constant and shows it at once.
    void SetValue(Engine::Ref<GameSong> song);
    /// Without a song the targets keep what they show.
    void UpdateVariables();

    DataAssets::Variables::GameSongReference m_GameSong;
    Link::LinkableString Artist;
    Link::LinkableString Title;
    Link::LinkableDifficulty Difficulty;

protected:
    void OnEnable() override { UpdateVariables(); }
};

}  // namespace Quorvel
