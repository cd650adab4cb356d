/*
 * Describes the account requests and answers to the engine's reflection. Each Describe with fields
 * ties a member to a quoted name, so a C++ member can be renamed as long as that name stays.
 * Nested types such as UserTitleInfo bring their own Describe, and UserAccountInfo only refers to
 * them as fields. The AuthenticationContext of the requests is not described here, so it stays out
 * of the described data. GetTimeResult differs in form: its one value is converted to and from
 * text.
 */
#include "online/backend/AccountModels.h"

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::Backend {

void UserTitleInfo::Describe(Engine::TypeBuilder<UserTitleInfo>& type) {
    type.Field("DisplayName", &UserTitleInfo::DisplayName);
    type.Field("Created", &UserTitleInfo::Created);
    type.Field("FirstLogin", &UserTitleInfo::FirstLogin);
    type.Field("LastLogin", &UserTitleInfo::LastLogin);
    // The one name here that begins with a small letter; changing its case would make it a
    // different name.
    type.Field("isBanned", &UserTitleInfo::isBanned);
}

void UserAndroidDeviceInfo::Describe(Engine::TypeBuilder<UserAndroidDeviceInfo>& type) {
    type.Field("AndroidDeviceId", &UserAndroidDeviceInfo::AndroidDeviceId);
}

void UserIosDeviceInfo::Describe(Engine::TypeBuilder<UserIosDeviceInfo>& type) {
    type.Field("IosDeviceId", &UserIosDeviceInfo::IosDeviceId);
}

void UserCustomIdInfo::Describe(Engine::TypeBuilder<UserCustomIdInfo>& type) {
    type.Field("CustomId", &UserCustomIdInfo::CustomId);
}

void UserAccountInfo::Describe(Engine::TypeBuilder<UserAccountInfo>& type) {
    type.Field("AndroidDeviceInfo", &UserAccountInfo::AndroidDeviceInfo);
    type.Field("Created", &UserAccountInfo::Created);
    type.Field("CustomIdInfo", &UserAccountInfo::CustomIdInfo);
    type.Field("IosDeviceInfo", &UserAccountInfo::IosDeviceInfo);
    type.Field("PlayFabId", &UserAccountInfo::PlayFabId);
    type.Field("TitleInfo", &UserAccountInfo::TitleInfo);
    type.Field("Username", &UserAccountInfo::Username);
}

// Four ways to name the account, each optional; the session's context is the fifth member and is
// left undescribed.
void GetAccountInfoRequest::Describe(Engine::TypeBuilder<GetAccountInfoRequest>& type) {
    type.Field("Email", &GetAccountInfoRequest::Email);
    type.Field("PlayFabId", &GetAccountInfoRequest::PlayFabId);
    type.Field("TitleDisplayName", &GetAccountInfoRequest::TitleDisplayName);
    type.Field("Username", &GetAccountInfoRequest::Username);
}

void GetAccountInfoResult::Describe(Engine::TypeBuilder<GetAccountInfoResult>& type) {
    type.Field("AccountInfo", &GetAccountInfoResult::AccountInfo);
}

// Nothing to describe, as the request's only member is the session's context.
void GetTimeRequest::Describe(Engine::TypeBuilder<GetTimeRequest>& /*type*/) {}

void GetTimeResult::Describe(Engine::TypeBuilder<GetTimeResult>& type) {
    // A property instead of a field, because the member is an Engine::DateTime while its described
    // form is text: the getter writes the "o" format and the setter parses what it is given.
    type.Property(
        "Time", [](const GetTimeResult& result) { return result.Time.ToString("o"); },
        [](GetTimeResult& result, const std::string& text) {
            const std::optional<Engine::DateTime> time = Engine::DateTime::Parse(text);
            if (!time) {
                // Thrown before the assignment, so a text that does not parse leaves Time as it
                // was.
                throw Engine::DataError("Not a time: " + text);
            }
            result.Time = *time;
        });
}

// The Android names carry the platform, AndroidDeviceId and AndroidDevice, where the iOS request
// has plain DeviceId and DeviceModel, so the two lists are not interchangeable.
void LinkAndroidDeviceIDRequest::Describe(Engine::TypeBuilder<LinkAndroidDeviceIDRequest>& type) {
    type.Field("AndroidDevice", &LinkAndroidDeviceIDRequest::AndroidDevice);
    type.Field("AndroidDeviceId", &LinkAndroidDeviceIDRequest::AndroidDeviceId);
    type.Field("ForceLink", &LinkAndroidDeviceIDRequest::ForceLink);
    type.Field("OS", &LinkAndroidDeviceIDRequest::OS);
}

void LinkIOSDeviceIDRequest::Describe(Engine::TypeBuilder<LinkIOSDeviceIDRequest>& type) {
    type.Field("DeviceId", &LinkIOSDeviceIDRequest::DeviceId);
    type.Field("DeviceModel", &LinkIOSDeviceIDRequest::DeviceModel);
    type.Field("ForceLink", &LinkIOSDeviceIDRequest::ForceLink);
    type.Field("OS", &LinkIOSDeviceIDRequest::OS);
}

void UnlinkAndroidDeviceIDRequest::Describe(Engine::TypeBuilder<UnlinkAndroidDeviceIDRequest>& type) {
    type.Field("AndroidDeviceId", &UnlinkAndroidDeviceIDRequest::AndroidDeviceId);
}

void UnlinkIOSDeviceIDRequest::Describe(Engine::TypeBuilder<UnlinkIOSDeviceIDRequest>& type) {
    type.Field("DeviceId", &UnlinkIOSDeviceIDRequest::DeviceId);
}

void GenericServiceId::Describe(Engine::TypeBuilder<GenericServiceId>& type) {
    type.Field("ServiceName", &GenericServiceId::ServiceName);
    type.Field("UserId", &GenericServiceId::UserId);
}

void AddGenericIDRequest::Describe(Engine::TypeBuilder<AddGenericIDRequest>& type) {
    // A nested object: the service's name and the user's id sit under GenericId, not beside it.
    type.Field("GenericId", &AddGenericIDRequest::GenericId);
}

void UpdateUserTitleDisplayNameRequest::Describe(Engine::TypeBuilder<UpdateUserTitleDisplayNameRequest>& type) {
    type.Field("DisplayName", &UpdateUserTitleDisplayNameRequest::DisplayName);
}

void UpdateUserTitleDisplayNameResult::Describe(Engine::TypeBuilder<UpdateUserTitleDisplayNameResult>& type) {
    type.Field("DisplayName", &UpdateUserTitleDisplayNameResult::DisplayName);
}

// Answers without members still have a Describe, left empty, so that they can be passed to code
// that needs a described type.
void LinkAndroidDeviceIDResult::Describe(Engine::TypeBuilder<LinkAndroidDeviceIDResult>& /*type*/) {}

void LinkIOSDeviceIDResult::Describe(Engine::TypeBuilder<LinkIOSDeviceIDResult>& /*type*/) {}

void UnlinkAndroidDeviceIDResult::Describe(Engine::TypeBuilder<UnlinkAndroidDeviceIDResult>& /*type*/) {}

void UnlinkIOSDeviceIDResult::Describe(Engine::TypeBuilder<UnlinkIOSDeviceIDResult>& /*type*/) {}

void AddGenericIDResult::Describe(Engine::TypeBuilder<AddGenericIDResult>& /*type*/) {}

}  // namespace Quorvel::Backend
