/*
 * Declares the models for reading a leaderboard, either from a given position or around one
 * player. Version is optional in the requests and a plain number in the results, so a caller can
 * ask without a version, read the number from the answer and use it to ask for another version.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/reflection/TypeBuilder.h"
#include "online/backend/AuthenticationContext.h"
#include "online/backend/LoginModels.h"

namespace Quorvel::Backend {

struct PlayerLeaderboardEntry {
    static void Describe(Engine::TypeBuilder<PlayerLeaderboardEntry>& type);

    std::optional<std::string> DisplayName;
    std::string PlayFabId;
    int Position = 0;  ///< from 0
    // Held by value in the optional, so the full PlayerProfileModel must be known here; that is
    // why LoginModels.h is included.
    std::optional<PlayerProfileModel> Profile;
    int StatValue = 0;
};

struct GetLeaderboardRequest {
    static void Describe(Engine::TypeBuilder<GetLeaderboardRequest>& type);

    std::optional<int> MaxResultsCount;
    // The default 0 is the top entry, since positions count from 0.
    int StartPosition = 0;
    std::string StatisticName;
    std::optional<int> Version;
    std::shared_ptr<Backend::AuthenticationContext> AuthenticationContext;
};

struct GetLeaderboardResult {
    static void Describe(Engine::TypeBuilder<GetLeaderboardResult>& type);

    std::vector<PlayerLeaderboardEntry> Leaderboard;
    std::optional<std::string> NextReset;
    int Version = 0;
};

/// Centred on the session's player when no player is named.
struct GetLeaderboardAroundPlayerRequest {
    static void Describe(Engine::TypeBuilder<GetLeaderboardAroundPlayerRequest>& type);

    std::optional<int> MaxResultsCount;
    std::optional<std::string> PlayFabId;
    std::string StatisticName;
    std::optional<int> Version;
    std::shared_ptr<Backend::AuthenticationContext> AuthenticationContext;
};

struct GetLeaderboardAroundPlayerResult {
    static void Describe(Engine::TypeBuilder<GetLeaderboardAroundPlayerResult>& type);

    std::vector<PlayerLeaderboardEntry> Leaderboard;
    std::optional<std::string> NextReset;
    // The wrapper subtracts 1 from this to ask for the version before it.
    int Version = 0;
};

}  // namespace Quorvel::Backend
