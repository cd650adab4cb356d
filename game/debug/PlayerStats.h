#pragma once

#include <string>
#include <vector>

#include "engine/core/object/Edition.h"
#include "game/binding/variables/Families.h"
#include "game/enums/GameEnums.h"

namespace Quorvel {

/// The score statistics of one player in a song of the 2025 line. Its variables are shared assets; a missing one is
/// passed over. Main thread only.
class PlayerStats {
public:
    static void Describe(Engine::TypeBuilder<PlayerStats>& type);

    virtual ~PlayerStats() = default;

    /// Takes the game manager's current mode and the index, clears the flags and the maximum, and resets.
    virtual void PlayerInit(int index);
    /// Clears the score, the medals, the comments and the counters; the rank, the percentage and the best comment
    /// stay.
    virtual void PlayerReset(int index);

    GameModes Gamemode() const { return m_Gamemode; }

    int Index = 0;
    Engine::Ref<DataAssets::Variables::BooleanVariable> IsWinner;
    Engine::Ref<DataAssets::Variables::IntVariable> ComboMaxReach;
    int Rank = -1;
    Engine::Ref<DataAssets::Variables::IntVariable> Score;
    Engine::Ref<DataAssets::Variables::IntVariable> ScoreMax;
    float ScorePercentage = 0.0f;
    NoteScore Medal = NoteScore::D;
    int NbMedals = 0;
    std::vector<std::string> SpecialsComments;
    float NoteFillAmountPercentage = 0.0f;
    int NoteCount = 0;
    int NoteSuccededCount = 0;
    int GoldenNoteSuccededCount = 0;
    int PerfectNoteCount = 0;
    int CommentOkCount = 0;
    int CommentGoodCount = 0;
    int CommentCoolCount = 0;
    int CommentGreatCount = 0;
    int CommentPerfectCount = 0;
    int CommentCount = 0;
    std::string BestAverageComment = "Ok";

private:
    GameModes m_Gamemode = GameModes::Any;
    Engine::Ref<DataAssets::Variables::BooleanVariable> m_IsActive;
    float m_NoteFillAmount = 0.0f;
};

}  // namespace Quorvel
