/*
 * Offers the game's backend calls as functions that take a result handler and an error handler.
 * Logins go straight to CallRouting, other client calls first pass PreAPICallCheck, and cloud
 * functions go through Cloud, which makes the same check and then hands the request to
 * CloudRouting. So a login has to succeed before the checked calls can be sent; until then they
 * end in the error handler. The only state kept here is the flag that is copied into each cloud
 * request.
 */
#include "online/backend/PlayfabWrapper.h"

#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/Enum.h"
#include "game/save/PlayHistory.h"
#include "online/backend/BackendSession.h"
#include "online/backend/CallRouting.h"
#include "online/cloud/CloudRouting.h"

namespace Quorvel::PlayfabOnline {
namespace {

// Kept through Engine::ProcessState instead of a static in this file, and off until it is set.
struct WrapperState {
    bool customFuncsGeneratePlaystreamEvents = false;
};

// Starts from a list node, so an empty vector gives an empty list and not a null. The order of the
// texts is kept.
Engine::Node TextList(const std::vector<std::string>& texts) {
    Engine::Node list = Engine::Node::List();
    for (const std::string& text : texts) {
        list.Add(text);
    }
    return list;
}

// Builds the request that each cloud function shares. AuthenticationContext stays null here.
Backend::ExecuteFunctionRequest CloudRequest(std::string functionName, Engine::Node parameter) {
    Backend::ExecuteFunctionRequest request;
    request.FunctionName = std::move(functionName);
    request.FunctionParameter = std::move(parameter);
    // The flag is read when the request is built, so a later change affects only later calls. The
    // optional is always given a value: off is sent as false, not left absent.
    request.GeneratePlayStreamEvent = PlayfabWrapper::CustomFuncsGeneratePlaystreamEvents();
    return request;
}

/// A cloud call: the session check with the row's label, then the function.
template <class T>
void Cloud(const std::string& label, std::string functionName, Engine::Node parameter,
           PlayfabWrapper::ResultHandler<T> onResult, PlayfabWrapper::ErrorHandler onError) {
    // The check borrows onError, so it must come before the moves below; after them the handler
    // would be empty. The label only appears in the error's endpoint, for example
    // "/CloudScript/ExecuteFunction SetEvent", and is not sent with the request.
    if (!PlayfabWrapper::PreAPICallCheck("/CloudScript/ExecuteFunction " + label, onError)) {
        return;
    }
    CloudRouting::Run<T>(CloudRequest(std::move(functionName), std::move(parameter)), std::move(onResult),
                         std::move(onError));
}

// Turns the plays into the list that the function takes, one map for each play in the given order.
// Repeated plays of a song stay separate entries. The keys are part of the contract with the cloud
// function, and "subscribed" is always false.
Engine::Node PlayedSongs(const std::vector<SongPlayedLongTermData>& playedSongs) {
    Engine::Node list = Engine::Node::List();
    for (const SongPlayedLongTermData& play : playedSongs) {
        list.Add(Engine::Node::Map({
            {"id", play.id},
            {"mode", play.mode},
            {"played_timestamp", play.playedTimestamp.ToString("o")},
            {"subscribed", false},
        }));
    }
    return list;
}

// A template because the two public overloads pass different enum types. Both end as a bare number
// under "SKU", so the two enums' numeric values are what the cloud function sees, with nothing to
// tell which enum they came from.
template <class Sku>
void QueuePlayedSongsAs(const std::vector<SongPlayedLongTermData>& playedSongs, Sku sku,
                        PlayfabWrapper::ResultHandler<QueuePlayedSongsResponse> onResult,
                        PlayfabWrapper::ErrorHandler onError) {
    Cloud<QueuePlayedSongsResponse>("QueuePlayedSongs", "QueuePlayedSongs",
                                    Engine::Node::Map({
                                        {"PlayedSongs", PlayedSongs(playedSongs)},
                                        {"SKU", static_cast<int>(sku)},
                                    }),
                                    std::move(onResult), std::move(onError));
}

}  // namespace

// Read through the same process state that the setter writes, so there is one flag for all
// callers.
bool PlayfabWrapper::CustomFuncsGeneratePlaystreamEvents() {
    return Engine::ProcessState<WrapperState>().customFuncsGeneratePlaystreamEvents;
}

void PlayfabWrapper::SetCustomFuncsGeneratePlaystreamEvents(bool generate) {
    Engine::ProcessState<WrapperState>().customFuncsGeneratePlaystreamEvents = generate;
}

// Asks the session each time and keeps no copy here, so the answer cannot fall behind the
// session's own state.
bool PlayfabWrapper::IsClientLoggedIn() {
    return Backend::BackendSession::IsClientLoggedIn();
}

void PlayfabWrapper::ForgetAllCredentials() {
    Backend::BackendSession::ForgetAllCredentials();
}

// Returns true when the call may go on. On false the error has already been passed on, so the
// caller must just return; reporting again would give the handler the same failure twice.
bool PlayfabWrapper::PreAPICallCheck(const std::string& apiEndpoint, const ErrorHandler& onError) {
    if (IsClientLoggedIn()) {
        return true;
    }
    Backend::PlayFabError error;
    // With the message below, the error's report reads "/Client/GetTime: User Not Authenticated".
    // HttpCode keeps its default of 0, since no request was sent.
    error.ApiEndpoint = apiEndpoint;
    error.ErrorMessage = "User Not Authenticated";
    error.Error = Backend::PlayFabErrorCode::NotAuthenticated;
    CallRouting::CallErrorHandler(onError, error);
    Engine::Log::Error("[PlayfabWrapper].PreAPICallCheck User Not Authenticated : " + apiEndpoint);
    return false;
}

// Has no session check, since this is one of the calls that open the session. The same holds for
// the other logins below.
void PlayfabWrapper::LoginWithMobileDeviceID(bool createAccount,
                                             std::optional<Backend::GetPlayerCombinedInfoRequestParams> infoParameters,
                                             const std::string& deviceId, ResultHandler<Backend::LoginResult> onResult,
                                             ErrorHandler onError) {
    // The phone always signs in with the Android identity, whatever the device.
    Backend::LoginWithAndroidDeviceIDRequest request;
    request.AndroidDeviceId = deviceId;
    // The model and system describe the device; the identity is the id set above. TitleId is left
    // empty, which stands for the session's title.
    request.AndroidDevice = Engine::Device::Profile().Model;
    request.OS = Engine::Device::Profile().OperatingSystem;
    request.CreateAccount = createAccount;
    // An absent value stays absent, so the login then asks for no extra information.
    request.InfoRequestParameters = std::move(infoParameters);
    CallRouting::Routed<Backend::LoginResult>(Backend::ClientApi::LoginWithAndroidDeviceID, request,
                                              std::move(onResult), std::move(onError));
}

// The caller builds the whole request here, including the credential and CreateAccount; nothing is
// added or changed before it is routed.
void PlayfabWrapper::LoginWithCustomID(const Backend::LoginWithCustomIDRequest& request,
                                       ResultHandler<Backend::LoginResult> onResult, ErrorHandler onError) {
    CallRouting::Routed<Backend::LoginResult>(Backend::ClientApi::LoginWithCustomID, request, std::move(onResult),
                                              std::move(onError));
}

void PlayfabWrapper::LoginWithPSN(const Backend::LoginWithPSNRequest& request,
                                  ResultHandler<Backend::LoginResult> onResult, ErrorHandler onError) {
    CallRouting::Routed<Backend::LoginResult>(Backend::ClientApi::LoginWithPSN, request, std::move(onResult),
                                              std::move(onError));
}

void PlayfabWrapper::LoginWithXbox(const Backend::LoginWithXboxRequest& request,
                                   ResultHandler<Backend::LoginResult> onResult, ErrorHandler onError) {
    CallRouting::Routed<Backend::LoginResult>(Backend::ClientApi::LoginWithXbox, request, std::move(onResult),
                                              std::move(onError));
}

void PlayfabWrapper::LoginWithNintendoServiceAccount(const Backend::LoginWithNintendoServiceAccountRequest& request,
                                                     ResultHandler<Backend::LoginResult> onResult,
                                                     ErrorHandler onError) {
    CallRouting::Routed<Backend::LoginResult>(Backend::ClientApi::LoginWithNintendoServiceAccount, request,
                                              std::move(onResult), std::move(onError));
}

// The pattern of the plain client calls: check with the endpoint's name, then route. The handlers
// are moved only after the check has passed, because the check still needs onError.
void PlayfabWrapper::GetAccountInfo(const Backend::GetAccountInfoRequest& request,
                                    ResultHandler<Backend::GetAccountInfoResult> onResult, ErrorHandler onError) {
    if (PreAPICallCheck("/Client/GetAccountInfo", onError)) {
        CallRouting::Routed<Backend::GetAccountInfoResult>(Backend::ClientApi::GetAccountInfo, request,
                                                           std::move(onResult), std::move(onError));
    }
}

void PlayfabWrapper::GetTime(const Backend::GetTimeRequest& request, ResultHandler<Backend::GetTimeResult> onResult,
                             ErrorHandler onError) {
    if (PreAPICallCheck("/Client/GetTime", onError)) {
        CallRouting::Routed<Backend::GetTimeResult>(Backend::ClientApi::GetTime, request, std::move(onResult),
                                                    std::move(onError));
    }
}

// Ties the Android identity to the account that is already signed in, which is why it needs a
// session where the login does not.
void PlayfabWrapper::LinkAndroidDeviceID(bool forceLink, const std::string& androidDeviceId,
                                         ResultHandler<Backend::LinkAndroidDeviceIDResult> onResult,
                                         ErrorHandler onError) {
    // The check comes first, so a caller without a session gets the error even when the id is
    // empty. With a session, an empty id ends the call here with neither handler run.
    if (!PreAPICallCheck("/Client/LinkAndroidDeviceID", onError) || androidDeviceId.empty()) {
        return;
    }
    Backend::LinkAndroidDeviceIDRequest request;
    request.AndroidDeviceId = androidDeviceId;
    request.AndroidDevice = Engine::Device::Profile().Model;
    request.OS = Engine::Device::Profile().OperatingSystem;
    // Passed on as given; what to do when the device is already linked is left to the backend.
    request.ForceLink = forceLink;
    CallRouting::Routed<Backend::LinkAndroidDeviceIDResult>(Backend::ClientApi::LinkAndroidDeviceID, request,
                                                            std::move(onResult), std::move(onError));
}

// Follows the same order as the Android call: session check, then the empty-id return that runs no
// handler.
void PlayfabWrapper::LinkIOSDeviceID(bool forceLink, const std::string& iosDeviceId,
                                     ResultHandler<Backend::LinkIOSDeviceIDResult> onResult, ErrorHandler onError) {
    if (!PreAPICallCheck("/Client/LinkIOSDeviceID", onError) || iosDeviceId.empty()) {
        return;
    }
    Backend::LinkIOSDeviceIDRequest request;
    // The iOS request names its fields DeviceId and DeviceModel, so the code cannot be shared
    // directly with the Android request.
    request.DeviceId = iosDeviceId;
    request.DeviceModel = Engine::Device::Profile().Model;
    request.OS = Engine::Device::Profile().OperatingSystem;
    request.ForceLink = forceLink;
    CallRouting::Routed<Backend::LinkIOSDeviceIDResult>(Backend::ClientApi::LinkIOSDeviceID, request,
                                                        std::move(onResult), std::move(onError));
}

// Takes the two texts as they are; empty ones are not filtered here.
void PlayfabWrapper::AddGenericID(const std::string& serviceName, const std::string& userId,
                                  ResultHandler<Backend::AddGenericIDResult> onResult, ErrorHandler onError) {
    if (!PreAPICallCheck("/Client/AddGenericID", onError)) {
        return;
    }
    Backend::AddGenericIDRequest request;
    request.GenericId.ServiceName = serviceName;
    request.GenericId.UserId = userId;
    CallRouting::Routed<Backend::AddGenericIDResult>(Backend::ClientApi::AddGenericID, request, std::move(onResult),
                                                     std::move(onError));
}

void PlayfabWrapper::SetEvent(SetEventEnum event, ResultHandler<SetEventResponse> onResult, ErrorHandler onError,
                              const std::vector<std::string>& parameters) {
    // Only SKU_CHANGE is tested, so any other enum value is sent as "PLATFORM". A new event needs
    // its own case here.
    const std::string eventId = event == SetEventEnum::SKU_CHANGE ? "SKU_CHANGE" : "PLATFORM";
    Cloud<SetEventResponse>("SetEvent", "SetEvent",
                            Engine::Node::Map({{"eventId", eventId}, {"parameters", TextList(parameters)}}),
                            std::move(onResult), std::move(onError));
}

// Sends the platform as its text name, not as the enum's number, together with the version as
// given. It goes through Cloud, so it only works once a login has succeeded.
void PlayfabWrapper::PostLogin(Engine::RuntimePlatform platform, const std::string& version,
                               ResultHandler<PostLoginResponse> onResult, ErrorHandler onError) {
    Cloud<PostLoginResponse>(
        "PostLogin", "PostLogin",
        Engine::Node::Map({{"platform", Engine::Device::PlatformName(platform)}, {"version", version}}),
        std::move(onResult), std::move(onError));
}

// The overload is chosen by the enum type of sku; both share QueuePlayedSongsAs, so a change to
// the data sent belongs there.
void PlayfabWrapper::QueuePlayedSongs(const std::vector<SongPlayedLongTermData>& playedSongs, QBGame::Skus sku,
                                      ResultHandler<QueuePlayedSongsResponse> onResult, ErrorHandler onError) {
    QueuePlayedSongsAs(playedSongs, sku, std::move(onResult), std::move(onError));
}

// The leading :: starts the lookup at the global namespace, outside Quorvel, and so names a
// different Skus type from the overload above.
void PlayfabWrapper::QueuePlayedSongs(const std::vector<SongPlayedLongTermData>& playedSongs,
                                      ::ZR2024::QBGame::Skus sku, ResultHandler<QueuePlayedSongsResponse> onResult,
                                      ErrorHandler onError) {
    QueuePlayedSongsAs(playedSongs, sku, std::move(onResult), std::move(onError));
}

// An empty friend list is still sent, as an empty "Ids" list. The keys here begin with capitals,
// unlike the "platform" key of PostLogin, so they cannot be copied from one call to the other.
void PlayfabWrapper::MergePlatformFriends(Engine::RuntimePlatform platform, const std::vector<std::string>& friendIds,
                                          ResultHandler<MergePlatformFriendsResponse> onResult, ErrorHandler onError) {
    Cloud<MergePlatformFriendsResponse>(
        "MergePlatformFriends", "MergePlatformFriends",
        Engine::Node::Map({{"Platform", Engine::Device::PlatformName(platform)}, {"Ids", TextList(friendIds)}}),
        std::move(onResult), std::move(onError));
}

// Both texts are sent without a check of their content, so an empty country code goes out as an
// empty text.
void PlayfabWrapper::RequestMultiplayer(const std::string& serverType, const std::string& countryCode,
                                        ResultHandler<RequestMultiplayerResponse> onResult, ErrorHandler onError) {
    Cloud<RequestMultiplayerResponse>("RequestMultiplayer", "RequestMultiplayer",
                                      Engine::Node::Map({{"ServerType", serverType}, {"CountryCode", countryCode}}),
                                      std::move(onResult), std::move(onError));
}

// Sends a batch of statistics in one cloud call, in the given order and without merging repeated
// names.
void PlayfabWrapper::PostScores(const std::vector<Backend::StatisticUpdate>& statistics,
                                ResultHandler<PostLeaderboardResponse> onResult, ErrorHandler onError) {
    Engine::Node list = Engine::Node::List();
    for (const Backend::StatisticUpdate& update : statistics) {
        // Only the name and the value are sent; a Version set in the update is not passed on.
        list.Add(Engine::Node::Map({{"StatisticName", update.StatisticName}, {"Value", update.Value}}));
    }
    Cloud<PostLeaderboardResponse>("PostLeaderboard", "PostLeaderboard",
                                   Engine::Node::Map({{"Statistics", std::move(list)}}), std::move(onResult),
                                   std::move(onError));
}

// Wraps one value in a list of one and uses PostScores, so single and batch posts reach the same
// cloud function in the same form.
void PlayfabWrapper::PostScore(const std::string& statisticName, int value,
                               ResultHandler<PostLeaderboardResponse> onResult, ErrorHandler onError) {
    // Uses the same endpoint text as the check inside PostScores. Without a session the call ends
    // here, so that second check is not reached and the error is raised once.
    if (!PreAPICallCheck("/CloudScript/ExecuteFunction PostLeaderboard", onError)) {
        return;
    }
    Backend::StatisticUpdate update;
    update.StatisticName = statisticName;
    update.Value = value;
    PostScores({update}, std::move(onResult), std::move(onError));
}

// Both names matter in different places: an error from the check says GetHighScore, while the
// request carries GetHighscores.
void PlayfabWrapper::GetHighScore(const std::vector<std::string>& modes, ResultHandler<GetHighScoreResponse> onResult,
                                  ErrorHandler onError) {
    // The function's name differs from the label on purpose: the backend knows it so.
    Cloud<GetHighScoreResponse>("GetHighScore", "GetHighscores", Engine::Node::Map({{"modes", TextList(modes)}}),
                                std::move(onResult), std::move(onError));
}

// The spelling is part of the function name that is sent, so it must not be changed on this side
// alone.
void PlayfabWrapper::GetGlobalTendancies(const std::vector<std::string>& modes,
                                         ResultHandler<GetGlobalTendanciesResponse> onResult, ErrorHandler onError) {
    Cloud<GetGlobalTendanciesResponse>("GetGlobalTendancies", "GetGlobalTendancies",
                                       Engine::Node::Map({{"modes", TextList(modes)}}), std::move(onResult),
                                       std::move(onError));
}

// The cloud function is called GetSignedURL, and errors from the check use that name too, not this
// method's. The path is sent under the key "url".
void PlayfabWrapper::GetCDNUrlForFile(const std::string& filePath, ResultHandler<GetCDNUrlForFileResult> onResult,
                                      ErrorHandler onError) {
    Cloud<GetCDNUrlForFileResult>("GetSignedURL", "GetSignedURL", Engine::Node::Map({{"url", filePath}}),
                                  std::move(onResult), std::move(onError));
}

// Sends the score with its maximum. The keys are lower case, "value" and "maxvalue", whereas
// PostScores sends "Value"; the two calls go to different functions and their keys are not
// interchangeable.
void PlayfabWrapper::PostHighScore(const std::string& mode, const std::string& song, int score, int maxScore,
                                   ResultHandler<PostHighScoreResponse> onResult, ErrorHandler onError) {
    Cloud<PostHighScoreResponse>(
        "PostHighScore", "PostHighScore",
        Engine::Node::Map({{"mode", mode}, {"song", song}, {"value", score}, {"maxvalue", maxScore}}),
        std::move(onResult), std::move(onError));
}

// Makes no backend call and needs no session. The bytes are taken by value and moved into the
// operation, so a caller that moves its buffer in avoids a copy. The shared pointer is the
// caller's handle on the running work, and the stop token is its means to cancel.
std::shared_ptr<BrotliDecodeOperation> PlayfabWrapper::DecompressBrotliBytesAsync(std::vector<std::uint8_t> bytes,
                                                                                  std::stop_token cancellation) {
    return BrotliDecodeOperation::Start(std::move(bytes), std::move(cancellation));
}

void PlayfabWrapper::GetUserData(const Backend::GetUserDataRequest& request,
                                 ResultHandler<Backend::GetUserDataResult> onResult, ErrorHandler onError) {
    if (PreAPICallCheck("/Client/GetUserData", onError)) {
        CallRouting::Routed<Backend::GetUserDataResult>(Backend::ClientApi::GetUserData, request, std::move(onResult),
                                                        std::move(onError));
    }
}

// The request is passed on as the caller built it, so a write without data or without a permission
// is not caught here.
void PlayfabWrapper::UpdateUserData(const Backend::UpdateUserDataRequest& request,
                                    ResultHandler<Backend::UpdateUserDataResult> onResult, ErrorHandler onError) {
    if (PreAPICallCheck("/Client/UpdateUserData", onError)) {
        CallRouting::Routed<Backend::UpdateUserDataResult>(Backend::ClientApi::UpdateUserData, request,
                                                           std::move(onResult), std::move(onError));
    }
}

// Reads through GetUserData, which makes the session check, so no check is needed here and an
// error names "/Client/GetUserData".
void PlayfabWrapper::GetOtherPlayerPublicData(const std::string& playFabId, const std::vector<std::string>& keys,
                                              ResultHandler<Backend::GetUserDataResult> onResult,
                                              ErrorHandler onError) {
    Backend::GetUserDataRequest request;
    request.PlayFabId = playFabId;
    // Always sets the optional, so an empty vector goes out as a present, empty list and not as an
    // absent one.
    request.Keys = keys;
    GetUserData(request, std::move(onResult), std::move(onError));
}

// Fetches after login the same information that a login can bring back, with the switches in the
// request choosing the parts.
void PlayfabWrapper::GetPlayerCombinedInfo(const Backend::GetPlayerCombinedInfoRequest& request,
                                           ResultHandler<Backend::GetPlayerCombinedInfoResult> onResult,
                                           ErrorHandler onError) {
    if (PreAPICallCheck("/Client/GetPlayerCombinedInfo", onError)) {
        CallRouting::Routed<Backend::GetPlayerCombinedInfoResult>(Backend::ClientApi::GetPlayerCombinedInfo, request,
                                                                  std::move(onResult), std::move(onError));
    }
}

void PlayfabWrapper::UpdateUserTitleDisplayName(const Backend::UpdateUserTitleDisplayNameRequest& request,
                                                ResultHandler<Backend::UpdateUserTitleDisplayNameResult> onResult,
                                                ErrorHandler onError) {
    if (PreAPICallCheck("/Client/UpdateUserTitleDisplayName", onError)) {
        CallRouting::Routed<Backend::UpdateUserTitleDisplayNameResult>(
            Backend::ClientApi::UpdateUserTitleDisplayName, request, std::move(onResult), std::move(onError));
    }
}

// Asks with a default request, so StatisticNames is absent and no names are singled out.
void PlayfabWrapper::GetStatistics(ResultHandler<Backend::GetPlayerStatisticsResult> onResult, ErrorHandler onError) {
    if (PreAPICallCheck("/Client/GetStatistics", onError)) {
        CallRouting::Routed<Backend::GetPlayerStatisticsResult>(Backend::ClientApi::GetPlayerStatistics,
                                                                Backend::GetPlayerStatisticsRequest{},
                                                                std::move(onResult), std::move(onError));
    }
}

// Checks the session before it builds the request. The position and the count are passed on
// without a range check.
void PlayfabWrapper::GetLeaderboard(const std::string& statisticName, int startPosition, int maxResultsCount,
                                    std::optional<int> version, ResultHandler<Backend::GetLeaderboardResult> onResult,
                                    ErrorHandler onError) {
    if (!PreAPICallCheck("/Client/GetLeaderboard", onError)) {
        return;
    }
    Backend::GetLeaderboardRequest request;
    request.StatisticName = statisticName;
    request.StartPosition = startPosition;
    request.MaxResultsCount = maxResultsCount;
    // Stays absent when the caller gives none; GetPreviousLeaderboard relies on this to learn the
    // current version.
    request.Version = version;
    CallRouting::Routed<Backend::GetLeaderboardResult>(Backend::ClientApi::GetLeaderboard, request, std::move(onResult),
                                                       std::move(onError));
}

// Needs two requests in a row: the first learns the current version number, the second reads the
// one before it. The caller's result handler sees only the second answer, and a failure of either
// request goes to the same error handler.
void PlayfabWrapper::GetPreviousLeaderboard(const std::string& statisticName, int startPosition, int maxResultsCount,
                                            ResultHandler<Backend::GetLeaderboardResult> onResult,
                                            ErrorHandler onError) {
    // Stops a caller without a session before the handlers are copied into the lambda;
    // GetLeaderboard makes the same check again for each of the two requests.
    if (!PreAPICallCheck("/Client/GetLeaderboard", onError)) {
        return;
    }
    GetLeaderboard(
        statisticName, startPosition, maxResultsCount, std::nullopt,
        [statisticName, startPosition, maxResultsCount, onResult,
         onError](const std::shared_ptr<Backend::GetLeaderboardResult>& current) {
            // An answer with Version 12 leads to a request for version 11, with the same start and
            // count. The session is checked anew at this point, so a session lost between the two
            // requests ends in onError.
            GetLeaderboard(statisticName, startPosition, maxResultsCount, current->Version - 1, onResult, onError);
        },
        onError);
}

// Leaves PlayFabId unset, so the list is centred on the session's player; this call offers no way
// to name another one.
void PlayfabWrapper::GetLeaderboardAroundPlayer(const std::string& statisticName, int maxResultsCount,
                                                std::optional<int> version,
                                                ResultHandler<Backend::GetLeaderboardAroundPlayerResult> onResult,
                                                ErrorHandler onError) {
    if (!PreAPICallCheck("/Client/GetLeaderboardAroundPlayer", onError)) {
        return;
    }
    Backend::GetLeaderboardAroundPlayerRequest request;
    request.StatisticName = statisticName;
    request.MaxResultsCount = maxResultsCount;
    request.Version = version;
    CallRouting::Routed<Backend::GetLeaderboardAroundPlayerResult>(Backend::ClientApi::GetLeaderboardAroundPlayer,
                                                                   request, std::move(onResult), std::move(onError));
}

// Works in the same two steps as GetPreviousLeaderboard, but around the session's player and with
// no start position.
void PlayfabWrapper::GetPreviousLeaderboardAroundPlayer(
    const std::string& statisticName, int maxResultsCount,
    ResultHandler<Backend::GetLeaderboardAroundPlayerResult> onResult, ErrorHandler onError) {
    if (!PreAPICallCheck("/Client/GetLeaderboardAroundPlayer", onError)) {
        return;
    }
    GetLeaderboardAroundPlayer(
        statisticName, maxResultsCount, std::nullopt,
        [statisticName, maxResultsCount, onResult,
         onError](const std::shared_ptr<Backend::GetLeaderboardAroundPlayerResult>& current) {
            // A current Version of 5 asks for 4. The player's place is looked up again in that
            // older version, so the entries can differ fully from those of the first answer.
            GetLeaderboardAroundPlayer(statisticName, maxResultsCount, current->Version - 1, onResult, onError);
        },
        onError);
}

}  // namespace Quorvel::PlayfabOnline
