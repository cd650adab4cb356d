/*
 * Picks a game mode by edition, then pushes the song's medal count and best score for that mode
 * into two linked numbers. Nothing is pushed until both the mode and the song have passed their
 * tests, so the two numbers always belong to the same song and mode.
 */
#include "game/songs/linkers/GameSongInfoModeLinker.h"

#include "game/save/SavedSongModes.h"
#include "game/screens/stack/GameManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<GameSongInfoModeLinker> c_GameSongInfoModeLinkerType("Quorvel.GameSongInfoModeLinker");

}  // namespace

void GameSongInfoModeLinker::Describe(Engine::TypeBuilder<GameSongInfoModeLinker>& type) {
    type.Field("GameSong", &GameSongInfoModeLinker::m_GameSong);
    type.Field("GameMode", &GameSongInfoModeLinker::GameMode);
    type.Field("NbMedal", &GameSongInfoModeLinker::NbMedal);
    type.Field("MaxScore", &GameSongInfoModeLinker::MaxScore);
    type.Method("UpdateVariables", &GameSongInfoModeLinker::UpdateVariables);
}

void GameSongInfoModeLinker::UpdateVariables() {
    // This value goes on to the range test when there is no game manager to ask.
    GameModes mode = GameModes::Any;
    if (GetEdition() == Engine::Edition::ZR2024) {
        mode = GameMode.Value();
    } else if (const Engine::Ref<GameManager> manager = GameManager::Instance()) {
        mode = manager->CurrentGameMode();
    }
    if (mode < GameModes::Career || mode > GameModes::Fest) {
        return;
    }
    const Engine::Ref<GameSong> song = m_GameSong.Value();
    if (!song) {
        return;
    }
    NbMedal.SetValue(song->GetNumMedals(mode));
    std::vector<GameSongSavedModeData>* modes = song->SavedModes();
    const GameSongSavedModeData* data = modes ? SavedSongModes::ByMode(*modes, mode) : nullptr;
    // A song without saved modes, or without a record for this one, pushes 0, so the score of the
    // song shown before does not linger.
    MaxScore.SetValue(data ? data->maxScore : 0);
}

}  // namespace Quorvel
