/*
 * Registers the fields of the leaderboard requests, results and entries with the engine's type
 * builder. The two kinds of query, by start position and around a player, have separate models,
 * but both results hold lists of the same PlayerLeaderboardEntry, so an entry's layout is
 * registered once.
 */
#include "online/backend/LeaderboardModels.h"

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::Backend {

// Profile is an optional PlayerProfileModel, described with the login models, so a change there
// also changes what an entry carries.
void PlayerLeaderboardEntry::Describe(Engine::TypeBuilder<PlayerLeaderboardEntry>& type) {
    type.Field("DisplayName", &PlayerLeaderboardEntry::DisplayName);
    type.Field("PlayFabId", &PlayerLeaderboardEntry::PlayFabId);
    type.Field("Position", &PlayerLeaderboardEntry::Position);
    type.Field("Profile", &PlayerLeaderboardEntry::Profile);
    type.Field("StatValue", &PlayerLeaderboardEntry::StatValue);
}

// AuthenticationContext is left unregistered, as it is for the request around a player below.
void GetLeaderboardRequest::Describe(Engine::TypeBuilder<GetLeaderboardRequest>& type) {
    type.Field("MaxResultsCount", &GetLeaderboardRequest::MaxResultsCount);
    type.Field("StartPosition", &GetLeaderboardRequest::StartPosition);
    type.Field("StatisticName", &GetLeaderboardRequest::StatisticName);
    type.Field("Version", &GetLeaderboardRequest::Version);
}

void GetLeaderboardResult::Describe(Engine::TypeBuilder<GetLeaderboardResult>& type) {
    type.Field("Leaderboard", &GetLeaderboardResult::Leaderboard);
    type.Field("NextReset", &GetLeaderboardResult::NextReset);
    type.Field("Version", &GetLeaderboardResult::Version);
}

// Takes PlayFabId where the request above takes StartPosition: the window is placed by a player,
// not by a rank.
void GetLeaderboardAroundPlayerRequest::Describe(Engine::TypeBuilder<GetLeaderboardAroundPlayerRequest>& type) {
    type.Field("MaxResultsCount", &GetLeaderboardAroundPlayerRequest::MaxResultsCount);
    type.Field("PlayFabId", &GetLeaderboardAroundPlayerRequest::PlayFabId);
    type.Field("StatisticName", &GetLeaderboardAroundPlayerRequest::StatisticName);
    type.Field("Version", &GetLeaderboardAroundPlayerRequest::Version);
}

void GetLeaderboardAroundPlayerResult::Describe(Engine::TypeBuilder<GetLeaderboardAroundPlayerResult>& type) {
    type.Field("Leaderboard", &GetLeaderboardAroundPlayerResult::Leaderboard);
    type.Field("NextReset", &GetLeaderboardAroundPlayerResult::NextReset);
    type.Field("Version", &GetLeaderboardAroundPlayerResult::Version);
}

}  // namespace Quorvel::Backend
