/*
 * Data types for the calls that read an account, link and unlink devices, add a generic id, set
 * the display name and read the server's time. They hold no logic beyond the static Describe that
 * names their fields. An empty optional means that a value is absent, which differs from an empty
 * string or false; a plain string has no such state. Requests share ownership of the session's
 * context, which is null until it is set.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/reflection/TypeBuilder.h"
#include "engine/core/time/DateTime.h"
#include "online/backend/AuthenticationContext.h"

namespace Quorvel::Backend {

// The dates are kept as text, unlike GetTimeResult::Time, so code that computes with them has to
// parse them first.
struct UserTitleInfo {
    static void Describe(Engine::TypeBuilder<UserTitleInfo>& type);

    std::optional<std::string> DisplayName;
    std::optional<std::string> Created;
    std::optional<std::string> FirstLogin;
    std::optional<std::string> LastLogin;
    // Test the value, not just the optional: one that holds false still converts to true in a
    // condition.
    std::optional<bool> isBanned;
};

struct UserAndroidDeviceInfo {
    static void Describe(Engine::TypeBuilder<UserAndroidDeviceInfo>& type);

    std::optional<std::string> AndroidDeviceId;
};

struct UserIosDeviceInfo {
    static void Describe(Engine::TypeBuilder<UserIosDeviceInfo>& type);

    std::optional<std::string> IosDeviceId;
};

struct UserCustomIdInfo {
    static void Describe(Engine::TypeBuilder<UserCustomIdInfo>& type);

    std::optional<std::string> CustomId;
};

// The optional parts are held by value, so their types must be complete and stand above this one.
// Check a part before reading inside it.
struct UserAccountInfo {
    static void Describe(Engine::TypeBuilder<UserAccountInfo>& type);

    std::optional<UserAndroidDeviceInfo> AndroidDeviceInfo;
    std::optional<std::string> Created;
    std::optional<UserCustomIdInfo> CustomIdInfo;
    std::optional<UserIosDeviceInfo> IosDeviceInfo;
    // Not optional, so a missing id looks the same as an empty one.
    std::string PlayFabId;
    std::optional<UserTitleInfo> TitleInfo;
    std::optional<std::string> Username;
};

struct GetAccountInfoRequest {
    static void Describe(Engine::TypeBuilder<GetAccountInfoRequest>& type);

    std::optional<std::string> Email;
    std::optional<std::string> PlayFabId;
    std::optional<std::string> TitleDisplayName;
    std::optional<std::string> Username;
    // The Backend:: is needed, as the member has the name of its type and C++ forbids a name to
    // change its meaning within a class. The pointer keeps the context alive at least as long as
    // the request holds it.
    std::shared_ptr<Backend::AuthenticationContext> AuthenticationContext;
};

struct GetAccountInfoResult {
    static void Describe(Engine::TypeBuilder<GetAccountInfoResult>& type);

    // Has to be checked before use, as dereferencing an empty optional is undefined behaviour.
    std::optional<UserAccountInfo> AccountInfo;
};

struct GetTimeRequest {
    static void Describe(Engine::TypeBuilder<GetTimeRequest>& type);

    std::shared_ptr<Backend::AuthenticationContext> AuthenticationContext;
};

struct GetTimeResult {
    static void Describe(Engine::TypeBuilder<GetTimeResult>& type);

    Engine::DateTime Time;  ///< the server's clock, UTC
};

struct LinkAndroidDeviceIDRequest {
    static void Describe(Engine::TypeBuilder<LinkAndroidDeviceIDRequest>& type);

    std::optional<std::string> AndroidDevice;
    std::string AndroidDeviceId;  ///< the phone's login credential
    // Three states: left empty, false or true, so an explicit false is still a value that was set.
    std::optional<bool> ForceLink;
    std::optional<std::string> OS;
    std::shared_ptr<Backend::AuthenticationContext> AuthenticationContext;
};

struct LinkIOSDeviceIDRequest {
    static void Describe(Engine::TypeBuilder<LinkIOSDeviceIDRequest>& type);

    std::string DeviceId;  ///< the phone's login credential
    std::optional<std::string> DeviceModel;
    std::optional<bool> ForceLink;
    std::optional<std::string> OS;
    std::shared_ptr<Backend::AuthenticationContext> AuthenticationContext;
};

/// Unlinks the device of the session's account; the backend knows it from the session.
struct UnlinkAndroidDeviceIDRequest {
    static void Describe(Engine::TypeBuilder<UnlinkAndroidDeviceIDRequest>& type);

    // Optional here, while the link request carries the id as a plain string.
    std::optional<std::string> AndroidDeviceId;
    std::shared_ptr<Backend::AuthenticationContext> AuthenticationContext;
};

struct UnlinkIOSDeviceIDRequest {
    static void Describe(Engine::TypeBuilder<UnlinkIOSDeviceIDRequest>& type);

    std::optional<std::string> DeviceId;
    std::shared_ptr<Backend::AuthenticationContext> AuthenticationContext;
};

struct GenericServiceId {
    static void Describe(Engine::TypeBuilder<GenericServiceId>& type);

    std::string ServiceName;
    std::string UserId;
};

struct AddGenericIDRequest {
    static void Describe(Engine::TypeBuilder<AddGenericIDRequest>& type);

    GenericServiceId GenericId;
    std::shared_ptr<Backend::AuthenticationContext> AuthenticationContext;
};

struct UpdateUserTitleDisplayNameRequest {
    static void Describe(Engine::TypeBuilder<UpdateUserTitleDisplayNameRequest>& type);

    std::string DisplayName;
    std::shared_ptr<Backend::AuthenticationContext> AuthenticationContext;
};

struct UpdateUserTitleDisplayNameResult {
    static void Describe(Engine::TypeBuilder<UpdateUserTitleDisplayNameResult>& type);

    // Optional, unlike the name in the request, so check it before taking it over.
    std::optional<std::string> DisplayName;
};

/// The answers that carry nothing but their success.
struct LinkAndroidDeviceIDResult {
    static void Describe(Engine::TypeBuilder<LinkAndroidDeviceIDResult>& type);
};

struct LinkIOSDeviceIDResult {
    static void Describe(Engine::TypeBuilder<LinkIOSDeviceIDResult>& type);
};

struct UnlinkAndroidDeviceIDResult {
    static void Describe(Engine::TypeBuilder<UnlinkAndroidDeviceIDResult>& type);
};

struct UnlinkIOSDeviceIDResult {
    static void Describe(Engine::TypeBuilder<UnlinkIOSDeviceIDResult>& type);
};

struct AddGenericIDResult {
    static void Describe(Engine::TypeBuilder<AddGenericIDResult>& type);
};

}  // namespace Quorvel::Backend
