/*
 * Fills the recap in one pass when the behaviour starts: RenderData writes the experience bar and
 * level, then calls RenderMedals and RenderFest. Medal figures are counted afresh from the song
 * database, while ranks come from two leaderboard requests whose callbacks write the texts. Podium
 * and victory totals are read from the shared save, yet they are written only together with a
 * rank. Without a masteries or leaderboard manager the texts that depend on it stay as they were,
 * but the medal rows are written even without a database.
 */
#include "game/progressscreens/zr2024/MasteriesRecap.h"

#include <string>

#include "app/services/zr2024/ServicesManager.h"
#include "app/services/zr2024/UserProfile.h"
#include "game/boards/LeaderboardManager.h"
#include "game/masteries/zr2024/MasteriesManager.h"
#include "game/masteries/zr2024/Mastery.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "game/save/zr2024/SharedRecords.h"
#include "game/songs/GameSongDatabase.h"
#include "online/facade/PlayfabInstance.h"

namespace Quorvel::ZR2024 {
namespace {

// The constructor of this constant runs during static initialisation, so the type is registered
// without a call from other code.
const Engine::Registered<MasteriesRecap> c_MasteriesRecapType("ZR2024.Quorvel.MasteriesRecap");

constexpr int c_AroundPlayer = 5;

// Stops at the shorter of the two, so a scene with fewer texts than the row has counts is fine: 3
// texts and 4 counts write the first three. Surplus texts keep their content.
void WriteRow(std::vector<Link::LinkableString>& texts, const MedalCounts::Row& row) {
    for (std::size_t k = 0; k < texts.size() && k < row.size(); ++k) {
        texts[k].SetValue(std::to_string(row[k]));
    }
}

bool Online() {
    const ::ZR2024::QBGame::UserProfile* user = ::ZR2024::QBGame::ServicesManager::Instance().User();
    return user != nullptr && user->InternetStatus() == ::ZR2024::QBGame::UserProfile::INTERNETSTATUS::Connected;
}

}  // namespace

void MasteriesRecap::Describe(Engine::TypeBuilder<MasteriesRecap>& type) {
    type.Field("progressBar", &MasteriesRecap::progressBar);
    type.Field("levelText", &MasteriesRecap::levelText);
    type.Field("classicBaseMedalsTexts", &MasteriesRecap::classicBaseMedalsTexts);
    type.Field("classicVipMedalsTexts", &MasteriesRecap::classicVipMedalsTexts);
    type.Field("featBaseMedalsTexts", &MasteriesRecap::featBaseMedalsTexts);
    type.Field("featVipMedalsTexts", &MasteriesRecap::featVipMedalsTexts);
    type.Field("localRank", &MasteriesRecap::localRank);
    type.Field("localPodiums", &MasteriesRecap::localPodiums);
    type.Field("localVictories", &MasteriesRecap::localVictories);
    type.Field("mainRank", &MasteriesRecap::mainRank);
    type.Field("mainPodiums", &MasteriesRecap::mainPodiums);
    type.Field("mainVictories", &MasteriesRecap::mainVictories);
    type.Field("skillsParents", &MasteriesRecap::skillsParents);
    type.Field("skillsImages", &MasteriesRecap::skillsImages);
    type.Field("performancesText", &MasteriesRecap::performancesText);
    type.Field("fansText", &MasteriesRecap::fansText);
}

void MasteriesRecap::RenderData() {
    if (const Engine::Ref<MasteriesManager> manager = MasteriesManager::Instance()) {
        std::vector<MasteriesManager::MasteryPtr> experience;
        manager->GetMasteries(experience, MasteryCategory::Xp);
        // The first experience mastery stands for the player's level. An empty list or a null
        // first entry leaves both the bar and the level text untouched.
        if (!experience.empty() && experience.front()) {
            if (progressBar) {
                progressBar->SetValue(experience.front()->GetProgressProgressBar());
            }
            levelText.SetValue(std::to_string(experience.front()->SavedData()->currentLevel));
        }
    }
    // Outside the manager check, since medals and ranks do not depend on the masteries.
    RenderMedals();
    RenderFest();
}

void MasteriesRecap::RenderMedals() {
    // AddAll adds to what is already there, so the counts start from a fresh object; otherwise a
    // second render would count each song again.
    counts = MedalCounts();
    if (GameSongDatabase* database = GameSongDatabase::Instance(Engine::Edition::ZR2024)) {
        counts.AddAll(database->Songs());
    }
    WriteRow(classicBaseMedalsTexts, counts.classicBaseMedals);
    WriteRow(classicVipMedalsTexts, counts.classicVipMedals);
    WriteRow(featBaseMedalsTexts, counts.featBaseMedals);
    WriteRow(featVipMedalsTexts, counts.featVipMedals);
}

void MasteriesRecap::RenderFest() {
    const Engine::Ref<LeaderboardManager> boards = LeaderboardManager::Instance(Engine::Edition::ZR2024);
    // Offline, no request is sent and the rank, podium and victory texts of both stages keep their
    // content.
    if (!Online() || !boards) {
        return;
    }
    const Engine::Ref<MasteriesRecap> self(this);
    // The flag is captured by value, so each callback keeps its own stage: false fills the local
    // texts, true the main ones.
    for (const bool mainStage : {false, true}) {
        boards->GetLeaderboardAroundPlayer(
            boards->GetLeaderboardStatisticName(mainStage), c_AroundPlayer,
            [self, mainStage](const LeaderboardManager::Entries& entries) {
                if (!self) {
                    return;
                }
                PlayfabInstance* session = PlayfabInstance::Instance(Engine::Edition::ZR2024);
                const std::string me = session ? session->PlayfabID() : std::string();
                const SaveSharedReadable& shared = CurrentSave().saveSharedReadable;
                for (const Backend::PlayerLeaderboardEntry& entry : entries) {
                    // Only the player's own row is used, and its Position of 0 is written as rank
                    // 1. If no row carries the player's id, the three texts of that stage stay
                    // unchanged.
                    if (entry.PlayFabId != me) {
                        continue;
                    }
                    (mainStage ? self->mainRank : self->localRank).SetValue(std::to_string(entry.Position + 1));
                    (mainStage ? self->mainPodiums : self->localPodiums)
                        .SetValue(std::to_string(mainStage ? shared.mainPodiumsCount : shared.localPodiumsCount));
                    (mainStage ? self->mainVictories : self->localVictories)
                        .SetValue(std::to_string(mainStage ? shared.mainVictoriesCount : shared.localVictoriesCount));
                }
            },
            {});
    }
}

}  // namespace Quorvel::ZR2024
