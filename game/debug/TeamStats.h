#pragma once

#include <array>

#include "game/binding/variables/Families.h"
#include "game/enums/GameEnums.h"

namespace Quorvel {

/// The score statistics of a team in a song of the 2025 line, with the duo scores of its players. Its variables are
/// shared assets; a missing one is passed over. Main thread only.
class TeamStats {
public:
    static void Describe(Engine::TypeBuilder<TeamStats>& type);

    virtual ~TeamStats() = default;

    /// Takes the game manager's current mode and the index, clears the maximum, and resets.
    virtual void TeamInit(int index);
    /// Clears the score; in the Feat mode also the medals, the chorus, the links and the best duo.
    virtual void TeamReset(int index);

    GameModes Gamemode() const { return m_Gamemode; }

    int Index = 0;
    Engine::Ref<DataAssets::Variables::IntVariable> ScoreTeam;
    Engine::Ref<DataAssets::Variables::IntVariable> ScoreTeamMax;
    float ScoreTeamPercentage = 0.0f;
    Engine::Ref<DataAssets::Variables::IntVariable> ScoreTeamChorus;
    Engine::Ref<DataAssets::Variables::IntVariable> GoodLinkSuccededCount;
    NoteScore MedalTeam = NoteScore::D;
    int NbMedalsTeam = 0;
    int NbHearts = 0;
    int BestDuo_FirstIndex = 0;
    int BestDuo_SecondIndex = 0;
    std::array<std::array<int, 4>, 4> scoresDuo{};
    int NbStarsDuel = 0;

private:
    GameModes m_Gamemode = GameModes::Any;
    bool m_CareerRecording = false;
};

}  // namespace Quorvel
