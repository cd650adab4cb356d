/*
 * Prepares a team's statistics, with a reset whose extent depends on the game mode. `TeamInit`
 * records the mode and index and clears the maximum before it calls the virtual `TeamReset`, which
 * can also run alone and then keeps that maximum.
 */
#include "game/debug/TeamStats.h"

#include "game/debug/Assign.h"
#include "game/screens/stack/GameManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<TeamStats> c_TeamStatsType;

}  // namespace

void TeamStats::Describe(Engine::TypeBuilder<TeamStats>& type) {
    type.Field("Gamemode", &TeamStats::m_Gamemode);
    type.Field("CareerRecording", &TeamStats::m_CareerRecording);
    type.Field("Index", &TeamStats::Index);
    type.Field("ScoreTeam", &TeamStats::ScoreTeam);
    type.Field("ScoreTeamMax", &TeamStats::ScoreTeamMax);
    type.Field("ScoreTeamPercentage", &TeamStats::ScoreTeamPercentage);
    type.Field("ScoreTeamChorus", &TeamStats::ScoreTeamChorus);
    type.Field("GoodLinkSuccededCount", &TeamStats::GoodLinkSuccededCount);
    type.Field("MedalTeam", &TeamStats::MedalTeam);
    type.Field("NbMedalsTeam", &TeamStats::NbMedalsTeam);
    type.Field("NbHearts", &TeamStats::NbHearts);
    type.Field("BestDuo_FirstIndex", &TeamStats::BestDuo_FirstIndex);
    type.Field("BestDuo_SecondIndex", &TeamStats::BestDuo_SecondIndex);
    type.Field("scoresDuo", &TeamStats::scoresDuo);
    type.Field("NbStarsDuel", &TeamStats::NbStarsDuel);
}

void TeamStats::TeamInit(int index) {
    m_Gamemode = GameManager::Instance()->CurrentGameMode();
    Index = index;
    Stats::Assign(ScoreTeamMax, 0);
    TeamReset(index);
}

void TeamStats::TeamReset(int) {
    Stats::Assign(ScoreTeam, 0);
    ScoreTeamPercentage = 0.0f;
    // Asks the manager again instead of using `m_Gamemode`, which only `TeamInit` updates: a reset
    // after a mode change follows the new mode. In other modes the medals, chorus, links and best
    // duo keep their values.
    if (GameManager::Instance()->CurrentGameMode() != GameModes::Feat) {
        return;
    }
    MedalTeam = NoteScore::D;
    NbMedalsTeam = 0;
    Stats::Assign(ScoreTeamChorus, 0);
    Stats::Assign(GoodLinkSuccededCount, 0);
    BestDuo_FirstIndex = 0;
    BestDuo_SecondIndex = 0;
}

}  // namespace Quorvel
