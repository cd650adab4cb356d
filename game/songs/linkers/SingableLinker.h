#pragma once

#include "engine/scene/Behaviour.h"
#include "game/songs/linkers/SongVariables.h"

namespace Quorvel {

/// Copies the current song into the singable variables; content binds `GameSongOnChange` to a change of the song.
/// Main thread only.
class SingableLinker : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<SingableLinker>& type);

    void GameSongOnChange();

    Engine::Ref<DataAssets::Variables::GameSongVariable> CurrentGameSong;
    Engine::Ref<DataAssets::Variables::SingableVariable> m_Singable;
    Engine::Ref<DataAssets::Variables::SingableVariable> SelectedSingable;
};

}  // namespace Quorvel
