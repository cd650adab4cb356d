/*
 * Registers the fields of the login requests, their result and the extra player information that
 * can come with it. Each login request describes its own credential beside the shared
 * CreateAccount, InfoRequestParameters and TitleId, while the answers all take the form of one
 * LoginResult. The extra information is asked for through GetPlayerCombinedInfoRequestParams and
 * returned as GetPlayerCombinedInfoResultPayload, both of which also serve the separate
 * combined-info call made after login.
 */
#include "online/backend/LoginModels.h"

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::Backend {

// Ten switches say which parts are wanted, and four name lists narrow some of them. The switches
// are plain bools, so one that was never set is still described, with the value false; the lists
// are optional and can be absent.
void GetPlayerCombinedInfoRequestParams::Describe(Engine::TypeBuilder<GetPlayerCombinedInfoRequestParams>& type) {
    type.Field("GetCharacterInventories", &GetPlayerCombinedInfoRequestParams::GetCharacterInventories);
    type.Field("GetCharacterList", &GetPlayerCombinedInfoRequestParams::GetCharacterList);
    type.Field("GetPlayerProfile", &GetPlayerCombinedInfoRequestParams::GetPlayerProfile);
    type.Field("GetPlayerStatistics", &GetPlayerCombinedInfoRequestParams::GetPlayerStatistics);
    type.Field("GetTitleData", &GetPlayerCombinedInfoRequestParams::GetTitleData);
    type.Field("GetUserAccountInfo", &GetPlayerCombinedInfoRequestParams::GetUserAccountInfo);
    type.Field("GetUserData", &GetPlayerCombinedInfoRequestParams::GetUserData);
    type.Field("GetUserInventory", &GetPlayerCombinedInfoRequestParams::GetUserInventory);
    type.Field("GetUserReadOnlyData", &GetPlayerCombinedInfoRequestParams::GetUserReadOnlyData);
    type.Field("GetUserVirtualCurrency", &GetPlayerCombinedInfoRequestParams::GetUserVirtualCurrency);
    type.Field("PlayerStatisticNames", &GetPlayerCombinedInfoRequestParams::PlayerStatisticNames);
    type.Field("TitleDataKeys", &GetPlayerCombinedInfoRequestParams::TitleDataKeys);
    type.Field("UserDataKeys", &GetPlayerCombinedInfoRequestParams::UserDataKeys);
    type.Field("UserReadOnlyDataKeys", &GetPlayerCombinedInfoRequestParams::UserReadOnlyDataKeys);
}

void LocationModel::Describe(Engine::TypeBuilder<LocationModel>& type) {
    type.Field("CountryCode", &LocationModel::CountryCode);
    type.Field("City", &LocationModel::City);
    type.Field("ContinentCode", &LocationModel::ContinentCode);
}

// Locations is an optional list of LocationModel, so a profile can have no list, an empty list, or
// locations with some of their codes missing.
void PlayerProfileModel::Describe(Engine::TypeBuilder<PlayerProfileModel>& type) {
    type.Field("PlayerId", &PlayerProfileModel::PlayerId);
    type.Field("DisplayName", &PlayerProfileModel::DisplayName);
    type.Field("Locations", &PlayerProfileModel::Locations);
}

// The field names drop the Get of the matching switch, and sometimes more: GetUserAccountInfo is
// answered in AccountInfo, GetPlayerProfile in PlayerProfile. The two version numbers belong to
// UserData and UserReadOnlyData and are plain values, so they read 0 when their data was not
// returned.
void GetPlayerCombinedInfoResultPayload::Describe(Engine::TypeBuilder<GetPlayerCombinedInfoResultPayload>& type) {
    type.Field("AccountInfo", &GetPlayerCombinedInfoResultPayload::AccountInfo);
    type.Field("PlayerProfile", &GetPlayerCombinedInfoResultPayload::PlayerProfile);
    type.Field("PlayerStatistics", &GetPlayerCombinedInfoResultPayload::PlayerStatistics);
    type.Field("TitleData", &GetPlayerCombinedInfoResultPayload::TitleData);
    type.Field("UserData", &GetPlayerCombinedInfoResultPayload::UserData);
    type.Field("UserDataVersion", &GetPlayerCombinedInfoResultPayload::UserDataVersion);
    type.Field("UserReadOnlyData", &GetPlayerCombinedInfoResultPayload::UserReadOnlyData);
    type.Field("UserReadOnlyDataVersion", &GetPlayerCombinedInfoResultPayload::UserReadOnlyDataVersion);
    type.Field("UserVirtualCurrency", &GetPlayerCombinedInfoResultPayload::UserVirtualCurrency);
}

void EntityKey::Describe(Engine::TypeBuilder<EntityKey>& type) {
    type.Field("Id", &EntityKey::Id);
    type.Field("Type", &EntityKey::Type);
}

// Entity is optional while the token text is not, so a reader must test Entity before using its Id
// or Type.
void EntityTokenResponse::Describe(Engine::TypeBuilder<EntityTokenResponse>& type) {
    type.Field("Entity", &EntityTokenResponse::Entity);
    type.Field("EntityToken", &EntityTokenResponse::EntityToken);
    type.Field("TokenExpiration", &EntityTokenResponse::TokenExpiration);
}

// AuthenticationContext is not registered, because it is filled on this side and does not come
// from the answer. It must stay out of this list, as the struct comment says.
void LoginResult::Describe(Engine::TypeBuilder<LoginResult>& type) {
    // The outer EntityToken is an optional EntityTokenResponse; the token text itself is the inner
    // field of the same name, so a reader goes through both.
    type.Field("EntityToken", &LoginResult::EntityToken);
    type.Field("InfoResultPayload", &LoginResult::InfoResultPayload);
    type.Field("LastLoginTime", &LoginResult::LastLoginTime);
    type.Field("NewlyCreated", &LoginResult::NewlyCreated);
    type.Field("PlayFabId", &LoginResult::PlayFabId);
    type.Field("SessionTicket", &LoginResult::SessionTicket);
}

// Describes each member of the struct, as the other login requests below do. They have no
// AuthenticationContext to leave out, since a login is what creates the session.
void LoginWithAndroidDeviceIDRequest::Describe(Engine::TypeBuilder<LoginWithAndroidDeviceIDRequest>& type) {
    type.Field("AndroidDevice", &LoginWithAndroidDeviceIDRequest::AndroidDevice);
    // Carries the login credential, so a dump of the described fields would reveal it.
    type.Field("AndroidDeviceId", &LoginWithAndroidDeviceIDRequest::AndroidDeviceId);
    type.Field("CreateAccount", &LoginWithAndroidDeviceIDRequest::CreateAccount);
    type.Field("InfoRequestParameters", &LoginWithAndroidDeviceIDRequest::InfoRequestParameters);
    type.Field("OS", &LoginWithAndroidDeviceIDRequest::OS);
    type.Field("TitleId", &LoginWithAndroidDeviceIDRequest::TitleId);
}

void LoginWithCustomIDRequest::Describe(Engine::TypeBuilder<LoginWithCustomIDRequest>& type) {
    type.Field("CreateAccount", &LoginWithCustomIDRequest::CreateAccount);
    type.Field("CustomId", &LoginWithCustomIDRequest::CustomId);
    type.Field("InfoRequestParameters", &LoginWithCustomIDRequest::InfoRequestParameters);
    type.Field("TitleId", &LoginWithCustomIDRequest::TitleId);
}

// The only login request here with IssuerId and RedirectUri beside its code; both are optional.
void LoginWithPSNRequest::Describe(Engine::TypeBuilder<LoginWithPSNRequest>& type) {
    type.Field("AuthCode", &LoginWithPSNRequest::AuthCode);
    type.Field("CreateAccount", &LoginWithPSNRequest::CreateAccount);
    type.Field("InfoRequestParameters", &LoginWithPSNRequest::InfoRequestParameters);
    type.Field("IssuerId", &LoginWithPSNRequest::IssuerId);
    type.Field("RedirectUri", &LoginWithPSNRequest::RedirectUri);
    type.Field("TitleId", &LoginWithPSNRequest::TitleId);
}

void LoginWithXboxRequest::Describe(Engine::TypeBuilder<LoginWithXboxRequest>& type) {
    type.Field("CreateAccount", &LoginWithXboxRequest::CreateAccount);
    type.Field("InfoRequestParameters", &LoginWithXboxRequest::InfoRequestParameters);
    type.Field("TitleId", &LoginWithXboxRequest::TitleId);
    type.Field("XboxToken", &LoginWithXboxRequest::XboxToken);
}

void LoginWithNintendoServiceAccountRequest::Describe(
    Engine::TypeBuilder<LoginWithNintendoServiceAccountRequest>& type) {
    type.Field("CreateAccount", &LoginWithNintendoServiceAccountRequest::CreateAccount);
    type.Field("IdentityToken", &LoginWithNintendoServiceAccountRequest::IdentityToken);
    type.Field("InfoRequestParameters", &LoginWithNintendoServiceAccountRequest::InfoRequestParameters);
    type.Field("TitleId", &LoginWithNintendoServiceAccountRequest::TitleId);
}

// InfoRequestParameters is a plain member here but optional in the login requests, so this call
// always has a set of switches, even if all are false. AuthenticationContext is not registered.
void GetPlayerCombinedInfoRequest::Describe(Engine::TypeBuilder<GetPlayerCombinedInfoRequest>& type) {
    type.Field("InfoRequestParameters", &GetPlayerCombinedInfoRequest::InfoRequestParameters);
    type.Field("PlayFabId", &GetPlayerCombinedInfoRequest::PlayFabId);
}

// Returns the same payload type as a login, so code that reads LoginResult::InfoResultPayload can
// read this one too.
void GetPlayerCombinedInfoResult::Describe(Engine::TypeBuilder<GetPlayerCombinedInfoResult>& type) {
    type.Field("InfoResultPayload", &GetPlayerCombinedInfoResult::InfoResultPayload);
    type.Field("PlayFabId", &GetPlayerCombinedInfoResult::PlayFabId);
}

}  // namespace Quorvel::Backend
