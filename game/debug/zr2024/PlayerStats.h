#pragma once

#include <string>
#include <vector>

#include "game/binding/variables/Families.h"
#include "game/enums/GameEnums.h"

namespace Quorvel::ZR2024 {

/// The score statistics of one player in a song of the 2024 line, which also counts rap and golden notes and
/// works its percentages out. Its variables are shared assets; a missing one is passed over. Main thread only.
class PlayerStats {
public:
    static void Describe(Engine::TypeBuilder<PlayerStats>& type);

    virtual ~PlayerStats() = default;

    /// Takes the 2024 game manager's current mode and the index, clears the flags and the maximum, and resets.
    virtual void PlayerInit(int index);
    /// Clears the score, the medals, the comments and every counter and percentage of the notes.
    virtual void PlayerReset(int index);

    /// 0 without a maximum, else the score in per cent of it.
    float ScorePercentage() const;
    GameModes Gamemode() const { return m_Gamemode; }

    int Index = 0;
    Engine::Ref<DataAssets::Variables::BooleanVariable> IsWinner;
    Engine::Ref<DataAssets::Variables::IntVariable> ComboMaxReach;
    Engine::Ref<DataAssets::Variables::IntVariable> Score;
    Engine::Ref<DataAssets::Variables::IntVariable> ScoreMax;
    NoteScore Medal = NoteScore::D;
    int NbMedals = 0;
    std::vector<std::string> SpecialsComments;
    float NoteFillAmount = 0.0f;
    float NoteFillAmountPercentage = 0.0f;
    int NoteCount = 0;
    int NoteSuccededCount = 0;
    float NoteSuccededPercentage = 0.0f;
    int RapNoteCount = 0;
    float RapNoteSuccededPercentage = 0.0f;
    float RapNotePercentage = 0.0f;
    float GoldenNoteSuccededPercentage = 0.0f;
    float GoldenNotePercentage = 0.0f;
    int GoldenNoteSuccededCount = 0;
    float PerfectNotePercentage = 0.0f;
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
    DataAssets::Variables::IntReference m_Rank{-1};
    int m_NoteFillAmountCount = 0;
    int m_RapNoteSuccededCount = 0;
    int m_GoldenNoteCount = 0;
};

}  // namespace Quorvel::ZR2024
