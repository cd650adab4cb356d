/*
 * Pairs leaderboard rows with backend entries by position and wraps the user profile's online
 * checks. Both fill functions go through FillFromEntry, hand rows without an entry to the caller's
 * emptyRow and ignore surplus entries. User and facade are looked up anew on each call and may be
 * null.
 */
#include "game/boardscreens/zr2024/LeaderboardRows.h"

#include "app/services/zr2024/ServicesManager.h"
#include "app/services/zr2024/UserProfile.h"
#include "game/boardscreens/zr2024/PlayerProgressLeaderboardEntry.h"
#include "online/facade/PlayfabInstance.h"

namespace Quorvel::ZR2024::LeaderboardRows {
namespace {

::ZR2024::QBGame::UserProfile* User() {
    return ::ZR2024::QBGame::ServicesManager::Instance().User();
}

std::string OwnPlayfabId() {
    const PlayfabInstance* facade = PlayfabInstance::Instance(Engine::Edition::ZR2024);
    return facade != nullptr ? facade->PlayfabID() : std::string();
}

}  // namespace

void FillFromEntry(const Engine::Ref<PlayerProgressLeaderboardEntry>& row,
                   const Backend::PlayerLeaderboardEntry& entry) {
    // Without a facade the own id is empty; the first test keeps an entry with an empty id from
    // matching it.
    const bool own = !entry.PlayFabId.empty() && entry.PlayFabId == OwnPlayfabId();
    if (row->isMinorEntry) {
        row->ChangeColor(own);
    }
    const std::string name = own ? std::string() : entry.DisplayName.value_or("");
    // Position counts from 0 and the rank from 1, so position 0 shows as 1.
    row->RenderData(entry.PlayFabId, entry.Position + 1, name, "", entry.StatValue);
}

void FillRows(const Rows& rows, const Entries& entries, const EmptyRow& emptyRow) {
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Engine::Ref<PlayerProgressLeaderboardEntry>& row = rows[k];
        if (!row) {
            continue;
        }
        if (k < entries.size()) {
            FillFromEntry(row, entries[k]);
        } else {
            emptyRow(*row);
        }
    }
}

// The lists are taken by value because the routine outlives the call; references could dangle
// after the first wait.
Engine::Routine FillRowsOneAFrame(Rows rows, Entries entries, EmptyRow emptyRow) {
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Engine::Ref<PlayerProgressLeaderboardEntry> row = rows[k];
        if (row) {
            if (k < entries.size()) {
                FillFromEntry(row, entries[k]);
            } else {
                emptyRow(*row);
            }
            row->UpdateLoading();
        }
        // Gone rows take a frame as well, so 15 rows take 15 frames.
        co_await Engine::NextFrame();
    }
}

bool SignInReady() {
    // These are static checks and need no user object. A true HasLatestPatch counts against
    // readiness.
    return ::ZR2024::QBGame::UserProfile::IsSignedIn() && !::ZR2024::QBGame::UserProfile::IsAgeRestricted() &&
           !::ZR2024::QBGame::UserProfile::HasLatestPatch() &&
           !::ZR2024::QBGame::UserProfile::AreOnlineFeaturesUnavailable();
}

bool InternetDisconnected() {
    const ::ZR2024::QBGame::UserProfile* user = User();
    return user == nullptr || user->InternetStatus() == ::ZR2024::QBGame::UserProfile::INTERNETSTATUS::Disconnected;
}

void CheckInternetAccess() {
    if (::ZR2024::QBGame::UserProfile* user = User()) {
        user->CheckInternetAccess();
    }
}

void CheckAvailability() {
    if (::ZR2024::QBGame::UserProfile* user = User()) {
        user->CheckAvailability();
    }
}

}  // namespace Quorvel::ZR2024::LeaderboardRows
