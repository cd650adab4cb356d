/*
 * Declares the models for signing in by device, custom id or platform account, and for the player
 * information that a login or a later call can return. A request may carry
 * GetPlayerCombinedInfoRequestParams, and LoginResult then brings the matching payload beside the
 * session values. Types are declared before the ones that hold them, since an optional member
 * needs its complete type. The account, user-data and statistics types come from the two model
 * headers included above.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/reflection/TypeBuilder.h"
#include "online/backend/AccountModels.h"
#include "online/backend/AuthenticationContext.h"
#include "online/backend/DataModels.h"

namespace Quorvel::Backend {

/// What a login asks to get back with its answer.
struct GetPlayerCombinedInfoRequestParams {
    static void Describe(Engine::TypeBuilder<GetPlayerCombinedInfoRequestParams>& type);

    // The switches start as false, so a default-built value asks for none of the parts.
    bool GetCharacterInventories = false;
    bool GetCharacterList = false;
    bool GetPlayerProfile = false;
    bool GetPlayerStatistics = false;
    bool GetTitleData = false;
    bool GetUserAccountInfo = false;
    bool GetUserData = false;
    bool GetUserInventory = false;
    bool GetUserReadOnlyData = false;
    bool GetUserVirtualCurrency = false;
    // Goes with GetPlayerStatistics. An absent list differs from an empty one, as it does for the
    // three lists below.
    std::optional<std::vector<std::string>> PlayerStatisticNames;
    std::optional<std::vector<std::string>> TitleDataKeys;
    std::optional<std::vector<std::string>> UserDataKeys;
    std::optional<std::vector<std::string>> UserReadOnlyDataKeys;
};

// The members are independent of each other, so one may be present without the others.
struct LocationModel {
    static void Describe(Engine::TypeBuilder<LocationModel>& type);

    /// Absent differs from empty: a location may carry no country.
    std::optional<std::string> CountryCode;
    std::optional<std::string> City;
    std::optional<std::string> ContinentCode;
};

struct PlayerProfileModel {
    static void Describe(Engine::TypeBuilder<PlayerProfileModel>& type);

    std::string PlayerId;
    std::optional<std::string> DisplayName;
    // Test the optional first and then the list's size before taking an entry, since either can
    // leave nothing to read.
    std::optional<std::vector<LocationModel>> Locations;
};

/// What a login brings back beside the session, as its request parameters asked.
struct GetPlayerCombinedInfoResultPayload {
    static void Describe(Engine::TypeBuilder<GetPlayerCombinedInfoResultPayload>& type);

    std::optional<UserAccountInfo> AccountInfo;
    std::optional<PlayerProfileModel> PlayerProfile;
    // Holds StatisticValue, the same type as the separate statistics call returns, so both can be
    // read alike.
    std::optional<std::vector<StatisticValue>> PlayerStatistics;
    std::optional<std::map<std::string, std::string>> TitleData;
    std::optional<std::map<std::string, UserDataRecord>> UserData;
    // A plain 0 can also mean that no user data came, so look at UserData before relying on it.
    unsigned UserDataVersion = 0;
    std::optional<std::map<std::string, UserDataRecord>> UserReadOnlyData;
    unsigned UserReadOnlyDataVersion = 0;
    // Maps a text key to a whole-number amount.
    std::optional<std::map<std::string, int>> UserVirtualCurrency;
};

struct EntityKey {
    static void Describe(Engine::TypeBuilder<EntityKey>& type);

    std::string Id;
    std::string Type;
};

struct EntityTokenResponse {
    static void Describe(Engine::TypeBuilder<EntityTokenResponse>& type);

    // Held by value, so EntityKey has to be declared above this struct.
    std::optional<EntityKey> Entity;
    std::string EntityToken;  ///< a credential: never logged
    std::optional<std::string> TokenExpiration;
};

struct LoginResult {
    static void Describe(Engine::TypeBuilder<LoginResult>& type);

    std::optional<EntityTokenResponse> EntityToken;
    // Absent when no extra information came back, so readers must test it and then each part
    // inside it.
    std::optional<GetPlayerCombinedInfoResultPayload> InfoResultPayload;
    // Kept as text; nothing here parses it into a time.
    std::optional<std::string> LastLoginTime;
    // False by default, so an unfilled result does not pass for a new account.
    bool NewlyCreated = false;
    std::string PlayFabId;
    std::string SessionTicket;  ///< a credential: never logged
    /// The shared context that the login filled; not part of the answer's text.
    std::shared_ptr<Backend::AuthenticationContext> AuthenticationContext;
};

struct LoginWithAndroidDeviceIDRequest {
    static void Describe(Engine::TypeBuilder<LoginWithAndroidDeviceIDRequest>& type);

    std::optional<std::string> AndroidDevice;
    std::optional<std::string> AndroidDeviceId;  ///< the login credential
    std::optional<bool> CreateAccount;
    // Optional, so a login can go out without asking for extra information at all.
    std::optional<GetPlayerCombinedInfoRequestParams> InfoRequestParameters;
    std::optional<std::string> OS;
    std::string TitleId;  ///< the session's title when left empty
};

struct LoginWithCustomIDRequest {
    static void Describe(Engine::TypeBuilder<LoginWithCustomIDRequest>& type);

    std::optional<bool> CreateAccount;
    // Optional although it is the credential, so the type does not force a caller to set it.
    std::optional<std::string> CustomId;  ///< the login credential
    std::optional<GetPlayerCombinedInfoRequestParams> InfoRequestParameters;
    std::string TitleId;
};

struct LoginWithPSNRequest {
    static void Describe(Engine::TypeBuilder<LoginWithPSNRequest>& type);

    std::optional<std::string> AuthCode;  ///< the login credential
    std::optional<bool> CreateAccount;
    std::optional<GetPlayerCombinedInfoRequestParams> InfoRequestParameters;
    std::optional<int> IssuerId;
    std::optional<std::string> RedirectUri;
    std::string TitleId;
};

struct LoginWithXboxRequest {
    static void Describe(Engine::TypeBuilder<LoginWithXboxRequest>& type);

    std::optional<bool> CreateAccount;
    std::optional<GetPlayerCombinedInfoRequestParams> InfoRequestParameters;
    std::string TitleId;
    std::optional<std::string> XboxToken;  ///< the login credential
};

struct LoginWithNintendoServiceAccountRequest {
    static void Describe(Engine::TypeBuilder<LoginWithNintendoServiceAccountRequest>& type);

    std::optional<bool> CreateAccount;
    std::optional<std::string> IdentityToken;  ///< the login credential
    std::optional<GetPlayerCombinedInfoRequestParams> InfoRequestParameters;
    std::string TitleId;
};

struct GetPlayerCombinedInfoRequest {
    static void Describe(Engine::TypeBuilder<GetPlayerCombinedInfoRequest>& type);

    // Always present, unlike in the login requests; leaving it untouched asks with all switches
    // off.
    GetPlayerCombinedInfoRequestParams InfoRequestParameters;
    std::optional<std::string> PlayFabId;
    // Qualified with Backend:: because the member's name hides the type's name in this scope.
    // Starts as null.
    std::shared_ptr<Backend::AuthenticationContext> AuthenticationContext;
};

struct GetPlayerCombinedInfoResult {
    static void Describe(Engine::TypeBuilder<GetPlayerCombinedInfoResult>& type);

    // Same type as in LoginResult, and optional there as well.
    std::optional<GetPlayerCombinedInfoResultPayload> InfoResultPayload;
    std::string PlayFabId;
};

}  // namespace Quorvel::Backend
