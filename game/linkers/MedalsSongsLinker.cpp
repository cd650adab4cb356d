/*
 * Asks a process-wide callback for the per-song medal counts, adds them up in the linked integer
 * and passes the total to an animator. SetSongMedals should run before the component refreshes,
 * since setting the callback does not refresh components that are already enabled.
 */
#include "game/linkers/MedalsSongsLinker.h"

#include "engine/core/object/ProcessState.h"
#include "game/screens/stack/GameManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<MedalsSongsLinker> c_MedalsSongsLinkerType;

struct MedalsSongsStatics {
    MedalsSongsLinker::SongMedals songMedals;
};

}  // namespace

void MedalsSongsLinker::Describe(Engine::TypeBuilder<MedalsSongsLinker>& type) {
    type.Field("GameMode", &MedalsSongsLinker::m_GameMode);
    type.Field("Medal", &MedalsSongsLinker::m_Medal);
    type.Field("MedalByType", &MedalsSongsLinker::m_MedalByType);
    type.Field("Medals", &MedalsSongsLinker::m_Medals);
    type.Method("UpdateVariables", &MedalsSongsLinker::UpdateVariables);
}

void MedalsSongsLinker::SetSongMedals(SongMedals songMedals) {
    Engine::ProcessState<MedalsSongsStatics>().songMedals = std::move(songMedals);
}

void MedalsSongsLinker::UpdateVariables() {
    // The sum is kept in the link itself, so it must start from 0 or each refresh would add to the
    // last total.
    m_MedalByType.SetValue(0);
    const GameModes mode =
        GetEdition() == Engine::Edition::ZR2024 ? m_GameMode.ConstantValue : GameManager::Instance()->CurrentGameMode();
    const SongMedals& songMedals = Engine::ProcessState<MedalsSongsStatics>().songMedals;
    // Calling an empty std::function throws, so it is tested first; without a callback the score
    // is 0.
    if (songMedals) {
        for (const int medals : songMedals(m_Medal.ConstantValue, mode)) {
            // Counts of 3, 0 and 2 push 3, 3 and 5 after the initial 0.
            m_MedalByType.SetValue(m_MedalByType.Value() + medals);
        }
    }
    m_Medals->SetInteger("Score", m_MedalByType.Value());
}

}  // namespace Quorvel
