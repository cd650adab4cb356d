// The facade's operations on the player's own data, other players' identities and the account.

#include <fmt/format.h>

#include "engine/core/log/Log.h"
#include "game/save/PlayHistory.h"
#include "online/backend/ClientApi.h"
#include "online/facade/PlayerIdentityResult.h"
#include "online/facade/PlayfabInstance.h"
#include "online/facade/PlayfabMultiplayer.h"

namespace Quorvel {
namespace {

using Wrapper = PlayfabOnline::PlayfabWrapper;

// The only user-data key that the facade itself names: the section that other players see.
constexpr const char* c_IdentityKey = "saveidentity";

}  // namespace

// The editions differ: ZR2024 adds the session and the player's own id from the stored login and
// writes a log line, while the others send just the keys.
void PlayfabInstance::RetrieveUserData(const std::vector<std::string>& keys,
                                       ResultHandler<Backend::GetUserDataResult> onResult, ErrorHandler onError) {
    Backend::GetUserDataRequest request;
    request.Keys = keys;
    if (GetEdition() == Engine::Edition::ZR2024) {
        // Before a sign-in there is no login result to read from; the request then goes out with
        // the keys alone.
        if (loginResult) {
            request.AuthenticationContext = loginResult->AuthenticationContext;
            request.PlayFabId = loginResult->PlayFabId;
        }
        Log("RetrieveUserData...");
    }
    Wrapper::GetUserData(request, std::move(onResult), Routed(std::move(onError)));
}

// One permission covers all the entries of the call, so data that needs different visibility takes
// separate calls. The session is attached in every edition, unlike in RetrieveUserData.
void PlayfabInstance::UpdateUserData(const std::map<std::string, std::string>& data,
                                     Backend::UserDataPermission permission,
                                     ResultHandler<Backend::UpdateUserDataResult> onResult, ErrorHandler onError) {
    Backend::UpdateUserDataRequest request;
    if (loginResult) {
        request.AuthenticationContext = loginResult->AuthenticationContext;
    }
    request.Data = data;
    request.Permission = permission;
    Log("UpdateUserData...");
    Wrapper::UpdateUserData(request, std::move(onResult), Routed(std::move(onError)));
}

// Deletion is an update whose KeysToRemove names the entries. It ends in the same wrapper call as
// UpdateUserData, hence the update result type, and it leaves the request's permission at its
// default.
void PlayfabInstance::DeleteUserData(const std::map<std::string, std::string>& data,
                                     ResultHandler<Backend::UpdateUserDataResult> onResult, ErrorHandler onError) {
    Backend::UpdateUserDataRequest request;
    if (loginResult) {
        request.AuthenticationContext = loginResult->AuthenticationContext;
    }
    request.Data = data;
    std::vector<std::string> keys;
    // Only the map's keys matter for the removal list: {"a": "1", "b": "2"} gives "a", "b", in the
    // map's sorted order.
    for (const auto& [key, value] : data) {
        keys.push_back(key);
    }
    request.KeysToRemove = keys;
    Log("DeleteUserData...");
    Wrapper::UpdateUserData(request, std::move(onResult), Routed(std::move(onError)));
}

void PlayfabInstance::GetOtherPlayerPublicData(const std::string& playerId, const std::vector<std::string>& keys,
                                               ResultHandler<Backend::GetUserDataResult> onResult,
                                               ErrorHandler onError) {
    Log("GetOtherPlayerPublicData...");
    Wrapper::GetOtherPlayerPublicData(playerId, keys, std::move(onResult), Routed(std::move(onError)));
}

// Answers from a cache by player id when it can. A hit calls onResult before this method returns,
// a miss calls a handler from the backend's answer, so callers must cope with both timings. With
// forceRefresh the lookup is skipped, but the new identity still replaces the cached one.
void PlayfabInstance::GetPlayerIdentity(const std::string& playerId, IdentityHandler onResult, ErrorHandler onError,
                                        bool forceRefresh) {
    // A one-time request to forget everybody: the first call that sees the flag empties the whole
    // cache and lowers it. The forceRefresh parameter, in contrast, concerns this one player and
    // leaves the other entries alone.
    if (m_ForceRefreshPlayersIdentities) {
        m_PlayersIdentities.clear();
        m_ForceRefreshPlayersIdentities = false;
    }
    if (!forceRefresh) {
        const auto cached = m_PlayersIdentities.find(playerId);
        if (cached != m_PlayersIdentities.end()) {
            if (onResult) {
                onResult(cached->second);
            }
            return;
        }
    }

    Log("GetPlayerIdentity...");
    // The answer arrives later, so the lambda holds the facade through a Ref and tests it before
    // touching the cache. The caller gets the identity even when that test fails.
    const Engine::Ref<PlayfabInstance> self = this;
    // Read now and captured by value, so that reading the record and choosing the error text do
    // not need the facade when the answer comes.
    const Engine::Edition edition = GetEdition();
    auto onAnswer = [self, edition, playerId, onResult, onError](std::shared_ptr<Backend::GetUserDataResult> answer) {
        std::shared_ptr<const GetPlayerIdentityResult> identity;
        if (answer) {
            const auto record = answer->Data.find(c_IdentityKey);
            if (record != answer->Data.end()) {
                identity = GetPlayerIdentityResult::FromRecord(edition, playerId, record->second.Value);
            }
        }
        // A missing record and one that does not read alike leave nothing in the cache, so the next request asks
        // again.
        if (!identity) {
            if (onError) {
                // ZR2024 reports the bare text; the other editions append the player id after a
                // space.
                const std::string message = edition == Engine::Edition::ZR2024
                                                ? std::string("GetPlayerIdentity result is null")
                                                : "GetPlayerIdentity result is null " + playerId;
                onError(MakeFacadeError(c_UnknownError, message));
            }
            return;
        }
        if (onResult) {
            onResult(identity);
        }
        // Tested after the handler has run, since the handler is foreign code that may change what
        // the facade refers to. The store also comes after it, so a request made inside the
        // handler does not find this identity yet.
        if (self) {
            self->m_PlayersIdentities[playerId] = identity;
        }
    };
    // Asks for the identity section only. onAnswer already holds its own copy of onError, which is
    // why the original can be moved here.
    Wrapper::GetOtherPlayerPublicData(playerId, {c_IdentityKey}, onAnswer, Routed(std::move(onError)));
}

// Asks about the signed-in player through PlayfabID() and sets no authentication context of its
// own.
void PlayfabInstance::GetAccountInfo(ResultHandler<Backend::GetAccountInfoResult> onResult, ErrorHandler onError) {
    Backend::GetAccountInfoRequest request;
    request.PlayFabId = PlayfabID();
    Wrapper::GetAccountInfo(request, std::move(onResult), Routed(std::move(onError)));
}

// Takes the login as a parameter, so a caller can name a player whose login is not the stored one.
// The outcome goes to the log only; the caller is not told of success or failure.
void PlayfabInstance::SetPlayerName(const LoginResultPtr& login, const std::string& name) {
    Backend::UpdateUserTitleDisplayNameRequest request;
    if (login) {
        request.AuthenticationContext = login->AuthenticationContext;
    }
    request.DisplayName = name;
    Log("SetPlayerName...");
    // The success handler captures the name by value, because the caller's string may be gone when
    // the answer comes.
    Wrapper::UpdateUserTitleDisplayName(
        request,
        [name](std::shared_ptr<Backend::UpdateUserTitleDisplayNameResult> /*answer*/) {
            Engine::Log::Info("[Update DisplayName Success : ] " + name);
        },
        Routed([](const Backend::PlayFabError& error) {
            Engine::Log::Error("[Update DisplayName Failure] " + error.GenerateErrorReport());
        }));
}

void PlayfabInstance::SetPlayerName(const std::string& name) {
    SetPlayerName(loginResult, name);
}

// Linking goes through the wrapper and the error route; the unlinking methods below build their
// request here and call ClientApi directly.
void PlayfabInstance::LinkAndroidDeviceID(bool forceLink, const std::string& deviceId,
                                          ResultHandler<Backend::LinkAndroidDeviceIDResult> onResult,
                                          ErrorHandler onError) {
    Wrapper::LinkAndroidDeviceID(forceLink, deviceId, std::move(onResult), Routed(std::move(onError)));
}

void PlayfabInstance::LinkIOSDeviceID(bool forceLink, const std::string& deviceId,
                                      ResultHandler<Backend::LinkIOSDeviceIDResult> onResult, ErrorHandler onError) {
    Wrapper::LinkIOSDeviceID(forceLink, deviceId, std::move(onResult), Routed(std::move(onError)));
}

void PlayfabInstance::UnlinkAndroidDevice(ResultHandler<Backend::UnlinkAndroidDeviceIDResult> onResult,
                                          ErrorHandler onError) {
    // The backend finds the device from the session, so no device id is sent; errors skip the route.
    Backend::UnlinkAndroidDeviceIDRequest request;
    if (loginResult) {
        request.AuthenticationContext = loginResult->AuthenticationContext;
    }
    Backend::ClientApi::UnlinkAndroidDeviceID(request, std::move(onResult), std::move(onError));
}

// Works as UnlinkAndroidDevice does: the session is the only thing filled in, and a failure
// reaches onError without passing through Routed.
void PlayfabInstance::UnlinkIOSDevice(ResultHandler<Backend::UnlinkIOSDeviceIDResult> onResult, ErrorHandler onError) {
    Backend::UnlinkIOSDeviceIDRequest request;
    if (loginResult) {
        request.AuthenticationContext = loginResult->AuthenticationContext;
    }
    Backend::ClientApi::UnlinkIOSDeviceID(request, std::move(onResult), std::move(onError));
}

void PlayfabInstance::QueuePlayedSongs(const std::vector<SongPlayedLongTermData>& songs, QBGame::Skus sku,
                                       ResultHandler<QueuePlayedSongsResponse> onResult, ErrorHandler onError) {
    Log("QueuePlayedSongs...");
    Wrapper::QueuePlayedSongs(songs, sku, std::move(onResult), Routed(std::move(onError)));
}

// Differs from the overload above only in the SKU type. The two enums are distinct types, so the
// argument alone selects the matching wrapper overload.
void PlayfabInstance::QueuePlayedSongs(const std::vector<SongPlayedLongTermData>& songs, ::ZR2024::QBGame::Skus sku,
                                       ResultHandler<QueuePlayedSongsResponse> onResult, ErrorHandler onError) {
    Log("QueuePlayedSongs...");
    Wrapper::QueuePlayedSongs(songs, sku, std::move(onResult), Routed(std::move(onError)));
}

void PlayfabInstance::MergePlatformFriends(Engine::RuntimePlatform platform, const std::vector<std::string>& friendIds,
                                           ResultHandler<MergePlatformFriendsResponse> onResult, ErrorHandler onError) {
    Log("MergePlatformFriends...");
    Wrapper::MergePlatformFriends(platform, friendIds, std::move(onResult), Routed(std::move(onError)));
}

// Hands the stage client the country code and login as they stand at the moment of the call; a
// login that is still null is passed on as null.
void PlayfabInstance::StartMatchmaking(const std::string& skuParameter, ErrorHandler onError,
                                       std::function<void()> onSuccess) {
    Log("StartMatchmaking...");
    PlayfabMultiplayer* multi = Multi();
    // Nothing in the app provides the stage client, so without it the request fails instead of going nowhere.
    if (multi == nullptr) {
        Backend::PlayFabError error =
            MakeFacadeError(c_UnknownError, "StartMatchmaking without a stage matchmaking client");
        error.ApiEndpoint = "StartMatchmaking";
        // Reported through the route, as a backend failure would be, with the endpoint filled in
        // by hand so that the error names its operation. This happens before the method returns.
        Routed(std::move(onError))(error);
        return;
    }
    multi->StartMatchmaking(skuParameter, GetCountryCode(), loginResult, Routed(std::move(onError)),
                            std::move(onSuccess));
}

// Serves callers with a numeric SKU: 3 becomes "3" and then takes the same path as the text
// version.
void PlayfabInstance::StartMatchmaking(int sku, ErrorHandler onError, std::function<void()> onSuccess) {
    StartMatchmaking(std::to_string(sku), std::move(onError), std::move(onSuccess));
}

PlayfabMultiplayer* PlayfabInstance::Multi() const {
    return m_Multi;
}

// Passing null puts StartMatchmaking back on its failing path.
void PlayfabInstance::SetMulti(PlayfabMultiplayer* multi) {
    m_Multi = multi;
}

}  // namespace Quorvel
