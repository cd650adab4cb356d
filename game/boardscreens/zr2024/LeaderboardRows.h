#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object/Ref.h"
#include "engine/core/object/Routine.h"
#include "online/backend/LeaderboardModels.h"

namespace Quorvel::ZR2024 {

class PlayerProgressLeaderboardEntry;

/// What the 2024 leaderboard screens share: filling a row from a backend entry and the sign-in readiness.
namespace LeaderboardRows {

/// Fills the row from the entry. The player's own row is highlighted when it is a minor row and shows no name: the
/// phone's user name is its login identity, which no row shows.
void FillFromEntry(const Engine::Ref<PlayerProgressLeaderboardEntry>& row,
                   const Backend::PlayerLeaderboardEntry& entry);

using Rows = std::vector<Engine::Ref<PlayerProgressLeaderboardEntry>>;
using Entries = std::vector<Backend::PlayerLeaderboardEntry>;
/// What a screen shows in a row that has no entry.
using EmptyRow = std::function<void(PlayerProgressLeaderboardEntry& row)>;

/// Fills each row from the entry at its position; a row past the entries is emptied. Gone rows are skipped.
void FillRows(const Rows& rows, const Entries& entries, const EmptyRow& emptyRow);
/// The same, one row a frame, each row then telling its loading mask whether it is done.
Engine::Routine FillRowsOneAFrame(Rows rows, Entries entries, EmptyRow emptyRow);

/// Signed in, not age-restricted, no newer patch and online features available.
bool SignInReady();

/// The user's internet status reads disconnected; true without a user.
bool InternetDisconnected();

/// Asks the user to check the internet access.
void CheckInternetAccess();

/// Asks the user for an availability check; its answer comes as a sign-in status event.
void CheckAvailability();

}  // namespace LeaderboardRows
}  // namespace Quorvel::ZR2024
