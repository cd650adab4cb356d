#pragma once

#include "engine/scene/Behaviour.h"
#include "game/binding/links/LinkableInt.h"
#include "game/binding/variables/EnumFamilies.h"
#include "game/songs/linkers/SongVariables.h"

namespace Quorvel {

/// Shows a song's medals and best score in the current game mode: the game manager's in 2025, the `GameMode`
/// reference's in 2024. A mode outside Career to Fest, or no song, changes nothing. Main thread only.
class GameSongInfoModeLinker : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<GameSongInfoModeLinker>& type);

    void UpdateVariables();

    DataAssets::Variables::GameSongReference m_GameSong;
    DataAssets::Variables::GameModesReference GameMode;  // 2024 only
    Link::LinkableInt NbMedal;
    Link::LinkableInt MaxScore;

protected:
    void OnEnable() override { UpdateVariables(); }
};

}  // namespace Quorvel
