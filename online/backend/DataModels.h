/*
 * Declares the models for reading and writing a player's keyed data and statistics. Requests use
 * optional members for what a caller may leave out, while results give plain members a default, so
 * a field that is never filled still has a defined value. UserDataRecord and StatisticValue are
 * also used by the login models, so a change to them reaches the login payload too.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/reflection/TypeBuilder.h"
#include "online/backend/AuthenticationContext.h"

namespace Quorvel::Backend {

// The numbers are written out so that reordering the names cannot change them.
enum class UserDataPermission { Private = 0, Public = 1 };

struct UserDataRecord {
    static void Describe(Engine::TypeBuilder<UserDataRecord>& type);

    std::optional<std::string> LastUpdated;
    // Absent is a third state beside Private and Public, so test it before reading the value.
    std::optional<UserDataPermission> Permission;
    std::string Value;
};

struct GetUserDataRequest {
    static void Describe(Engine::TypeBuilder<GetUserDataRequest>& type);

    // Absent and 0 are different requests: 0 is a version number that is present.
    std::optional<unsigned> IfChangedFromDataVersion;
    std::optional<std::vector<std::string>> Keys;
    /// Another player's public data; the session's own player when absent.
    std::optional<std::string> PlayFabId;
    // The type is written with Backend:: because the member has the same name and would otherwise
    // hide it inside the struct.
    std::shared_ptr<Backend::AuthenticationContext> AuthenticationContext;
};

struct GetUserDataResult {
    static void Describe(Engine::TypeBuilder<GetUserDataResult>& type);

    std::map<std::string, UserDataRecord> Data;
    unsigned DataVersion = 0;
};

struct UpdateUserDataRequest {
    static void Describe(Engine::TypeBuilder<UpdateUserDataRequest>& type);

    // An absent map and an empty one are distinct values, and the same holds for KeysToRemove.
    std::optional<std::map<std::string, std::string>> Data;
    std::optional<std::vector<std::string>> KeysToRemove;
    std::optional<UserDataPermission> Permission;
    std::shared_ptr<Backend::AuthenticationContext> AuthenticationContext;
};

struct UpdateUserDataResult {
    static void Describe(Engine::TypeBuilder<UpdateUserDataResult>& type);

    unsigned DataVersion = 0;
};

struct StatisticValue {
    static void Describe(Engine::TypeBuilder<StatisticValue>& type);

    std::string StatisticName;
    int Value = 0;
    unsigned Version = 0;
};

struct StatisticUpdate {
    static void Describe(Engine::TypeBuilder<StatisticUpdate>& type);

    std::string StatisticName;
    int Value = 0;
    // Has no default number, unlike StatisticValue::Version, which starts at 0.
    std::optional<unsigned> Version;
};

struct GetPlayerStatisticsRequest {
    static void Describe(Engine::TypeBuilder<GetPlayerStatisticsRequest>& type);

    std::optional<std::vector<std::string>> StatisticNames;
    std::shared_ptr<Backend::AuthenticationContext> AuthenticationContext;
};

struct GetPlayerStatisticsResult {
    static void Describe(Engine::TypeBuilder<GetPlayerStatisticsResult>& type);

    std::vector<StatisticValue> Statistics;
};

}  // namespace Quorvel::Backend
