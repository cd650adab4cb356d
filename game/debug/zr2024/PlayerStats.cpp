/*
 * Holds one player's statistics for the 2024 songs, with the score percentage derived on demand
 * and the note percentages stored as fields. `PlayerInit` records the mode and index, clears the
 * flags and the maximum, and then calls `PlayerReset`, which can also run alone between attempts.
 * Because the score and its maximum are shared variables, `ScorePercentage` reflects whatever they
 * hold when it is called.
 */
#include "game/debug/zr2024/PlayerStats.h"

#include "game/debug/Assign.h"
#include "game/screens/stack/zr2024/GameManager.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<PlayerStats> c_PlayerStatsType;

}  // namespace

void PlayerStats::Describe(Engine::TypeBuilder<PlayerStats>& type) {
    type.Field("Gamemode", &PlayerStats::m_Gamemode);
    type.Field("Index", &PlayerStats::Index);
    type.Field("IsActive", &PlayerStats::m_IsActive);
    type.Field("Rank", &PlayerStats::m_Rank);
    type.Field("IsWinner", &PlayerStats::IsWinner);
    type.Field("ComboMaxReach", &PlayerStats::ComboMaxReach);
    type.Field("Score", &PlayerStats::Score);
    type.Field("ScoreMax", &PlayerStats::ScoreMax);
    type.Field("Medal", &PlayerStats::Medal);
    type.Field("NbMedals", &PlayerStats::NbMedals);
    type.Field("SpecialsComments", &PlayerStats::SpecialsComments);
    type.Field("NoteFillAmount", &PlayerStats::NoteFillAmount);
    type.Field("NoteFillAmountCount", &PlayerStats::m_NoteFillAmountCount);
    type.Field("NoteFillAmountPercentage", &PlayerStats::NoteFillAmountPercentage);
    type.Field("NoteCount", &PlayerStats::NoteCount);
    type.Field("NoteSuccededCount", &PlayerStats::NoteSuccededCount);
    type.Field("NoteSuccededPercentage", &PlayerStats::NoteSuccededPercentage);
    type.Field("RapNoteCount", &PlayerStats::RapNoteCount);
    type.Field("RapNoteSuccededCount", &PlayerStats::m_RapNoteSuccededCount);
    type.Field("RapNoteSuccededPercentage", &PlayerStats::RapNoteSuccededPercentage);
    type.Field("RapNotePercentage", &PlayerStats::RapNotePercentage);
    type.Field("GoldenNoteCount", &PlayerStats::m_GoldenNoteCount);
    type.Field("GoldenNoteSuccededPercentage", &PlayerStats::GoldenNoteSuccededPercentage);
    type.Field("GoldenNotePercentage", &PlayerStats::GoldenNotePercentage);
    type.Field("GoldenNoteSuccededCount", &PlayerStats::GoldenNoteSuccededCount);
    type.Field("PerfectNotePercentage", &PlayerStats::PerfectNotePercentage);
    type.Field("PerfectNoteCount", &PlayerStats::PerfectNoteCount);
    type.Field("CommentOkCount", &PlayerStats::CommentOkCount);
    type.Field("CommentGoodCount", &PlayerStats::CommentGoodCount);
    type.Field("CommentCoolCount", &PlayerStats::CommentCoolCount);
    type.Field("CommentGreatCount", &PlayerStats::CommentGreatCount);
    type.Field("CommentPerfectCount", &PlayerStats::CommentPerfectCount);
    type.Field("CommentCount", &PlayerStats::CommentCount);
    type.Field("BestAverageComment", &PlayerStats::BestAverageComment);
    // Has no field behind it: the value comes from calling the method, so there is nothing to
    // write.
    type.ReadOnly("ScorePercentage", &PlayerStats::ScorePercentage);
}

float PlayerStats::ScorePercentage() const {
    const int maximum = DataAssets::Variables::IntVariable::Read(ScoreMax.Get());
    // Avoids dividing by zero, which is the state right after `PlayerInit` has set the maximum to
    // 0.
    if (maximum == 0) {
        return 0.0f;
    }
    // Both integers become floats before the division; as integers, 750 of 1000 would give 0
    // instead of 75. The result has no upper limit, so 1200 of 1000 gives 120.
    return static_cast<float>(DataAssets::Variables::IntVariable::Read(Score.Get())) / static_cast<float>(maximum) *
           100.0f;
}

void PlayerStats::PlayerInit(int index) {
    // Here the mode is a data member of the 2024 manager and is read without a call.
    m_Gamemode = GameManager::Instance()->CurrentGameMode;
    Index = index;
    Stats::Assign(m_IsActive, false);
    Stats::Assign(IsWinner, false);
    // Only the initialisation clears the maximum, so a later `PlayerReset` keeps it and the
    // percentage falls to 0 through the score alone.
    Stats::Assign(ScoreMax, 0);
    // Virtual, so an override in a derived class runs here too.
    PlayerReset(index);
}

// The parameter is unused and `Index` stays. `m_Rank` and `BestAverageComment` also keep their
// last values.
void PlayerStats::PlayerReset(int) {
    SpecialsComments.clear();
    Stats::Assign(Score, 0);
    Medal = NoteScore::D;
    NbMedals = 0;
    Stats::Assign(ComboMaxReach, 0);
    NoteFillAmount = 0.0f;
    m_NoteFillAmountCount = 0;
    // The note percentages are stored apart from the counts they accompany, so each has to be
    // cleared here along with them. A new counter or percentage needs its own line, or it carries
    // over into the next attempt.
    NoteFillAmountPercentage = 0.0f;
    NoteCount = 0;
    NoteSuccededCount = 0;
    NoteSuccededPercentage = 0.0f;
    RapNoteCount = 0;
    m_RapNoteSuccededCount = 0;
    RapNoteSuccededPercentage = 0.0f;
    RapNotePercentage = 0.0f;
    m_GoldenNoteCount = 0;
    GoldenNoteSuccededPercentage = 0.0f;
    GoldenNotePercentage = 0.0f;
    GoldenNoteSuccededCount = 0;
    PerfectNotePercentage = 0.0f;
    PerfectNoteCount = 0;
    CommentOkCount = 0;
    CommentGoodCount = 0;
    CommentCoolCount = 0;
    CommentGreatCount = 0;
    CommentPerfectCount = 0;
    CommentCount = 0;
}

}  // namespace Quorvel::ZR2024
