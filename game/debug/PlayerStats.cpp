/*
 * Prepares one player's statistics for a song and lists them by name for the engine's type
 * description. `PlayerInit` sets what holds for the whole song, then hands over to `PlayerReset`
 * for what starts again with every attempt. Some values are plain members and are assigned
 * directly; others live in shared variables and are written through `Stats::Assign`.
 */
#include "game/debug/PlayerStats.h"

#include "game/debug/Assign.h"
#include "game/screens/stack/GameManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<PlayerStats> c_PlayerStatsType;

}  // namespace

// The private members are listed too, under names without their prefix. The names are strings, so
// renaming a member leaves its listed name as it was.
void PlayerStats::Describe(Engine::TypeBuilder<PlayerStats>& type) {
    type.Field("Gamemode", &PlayerStats::m_Gamemode);
    type.Field("Index", &PlayerStats::Index);
    type.Field("IsActive", &PlayerStats::m_IsActive);
    type.Field("IsWinner", &PlayerStats::IsWinner);
    type.Field("ComboMaxReach", &PlayerStats::ComboMaxReach);
    type.Field("Rank", &PlayerStats::Rank);
    type.Field("Score", &PlayerStats::Score);
    type.Field("ScoreMax", &PlayerStats::ScoreMax);
    type.Field("ScorePercentage", &PlayerStats::ScorePercentage);
    type.Field("Medal", &PlayerStats::Medal);
    type.Field("NbMedals", &PlayerStats::NbMedals);
    type.Field("SpecialsComments", &PlayerStats::SpecialsComments);
    type.Field("NoteFillAmount", &PlayerStats::m_NoteFillAmount);
    type.Field("NoteFillAmountPercentage", &PlayerStats::NoteFillAmountPercentage);
    type.Field("NoteCount", &PlayerStats::NoteCount);
    type.Field("NoteSuccededCount", &PlayerStats::NoteSuccededCount);
    type.Field("GoldenNoteSuccededCount", &PlayerStats::GoldenNoteSuccededCount);
    type.Field("PerfectNoteCount", &PlayerStats::PerfectNoteCount);
    type.Field("CommentOkCount", &PlayerStats::CommentOkCount);
    type.Field("CommentGoodCount", &PlayerStats::CommentGoodCount);
    type.Field("CommentCoolCount", &PlayerStats::CommentCoolCount);
    type.Field("CommentGreatCount", &PlayerStats::CommentGreatCount);
    type.Field("CommentPerfectCount", &PlayerStats::CommentPerfectCount);
    type.Field("CommentCount", &PlayerStats::CommentCount);
    type.Field("BestAverageComment", &PlayerStats::BestAverageComment);
}

void PlayerStats::PlayerInit(int index) {
    m_Gamemode = GameManager::Instance()->CurrentGameMode();
    Index = index;
    Stats::Assign(m_IsActive, false);
    Stats::Assign(IsWinner, false);
    Stats::Assign(ScoreMax, 0);
    // The call is virtual, so a derived class's reset runs as part of the initialisation as well.
    PlayerReset(index);
}

// The index is ignored and `Index` keeps its value. `ScoreMax` and the two flags are also left
// alone: a reset by itself keeps the maximum that later scores are measured against.
void PlayerStats::PlayerReset(int) {
    SpecialsComments.clear();
    Stats::Assign(Score, 0);
    // The same value the member is declared with.
    Medal = NoteScore::D;
    NbMedals = 0;
    Stats::Assign(ComboMaxReach, 0);
    m_NoteFillAmount = 0.0f;
    NoteFillAmountPercentage = 0.0f;
    NoteCount = 0;
    NoteSuccededCount = 0;
    GoldenNoteSuccededCount = 0;
    PerfectNoteCount = 0;
    CommentOkCount = 0;
    CommentGoodCount = 0;
    CommentCoolCount = 0;
    CommentGreatCount = 0;
    CommentPerfectCount = 0;
    CommentCount = 0;
}

}  // namespace Quorvel
