/*
 * Reads the song from its reference and pushes three of its properties into linked values. Setting
 * a song stores it first and then runs the same refresh that activation uses, since the refresh
 * reads the song back from the reference.
 */
#include "game/songs/linkers/GameSongInfoLinker.h"

namespace Quorvel {
namespace {

const Engine::Registered<GameSongInfoLinker> c_GameSongInfoLinkerType("Quorvel.GameSongInfoLinker");

}  // namespace

void GameSongInfoLinker::Describe(Engine::TypeBuilder<GameSongInfoLinker>& type) {
    type.Field("GameSong", &GameSongInfoLinker::m_GameSong);
    type.Field("Artist", &GameSongInfoLinker::Artist);
    type.Field("Title", &GameSongInfoLinker::Title);
    type.Field("Difficulty", &GameSongInfoLinker::Difficulty);
    type.Method("UpdateVariables", &GameSongInfoLinker::UpdateVariables);
}

void GameSongInfoLinker::SetValue(Engine::Ref<GameSong> song) {
    m_GameSong.SetValue(std::move(song));
    UpdateVariables();
}

void GameSongInfoLinker::UpdateVariables() {
    const Engine::Ref<GameSong> song = m_GameSong.Value();
    // Returning before the first push means the three values change together or not at all.
    if (!song) {
        return;
    }
    Artist.SetValue(song->Artist);
    Title.SetValue(song->Title);
    Difficulty.SetValue(song->Difficulty_);
}

}  // namespace Quorvel
