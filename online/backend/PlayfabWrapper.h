#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "app/globals/Skus.h"
#include "engine/core/device/Device.h"
#include "online/backend/ClientApi.h"
#include "online/cloud/BrotliDecodeOperation.h"
#include "online/cloud/CloudAnswers.h"

namespace Quorvel {
struct SongPlayedLongTermData;
}

namespace Quorvel::PlayfabOnline {

/// The one place where the program calls the backend. Every operation checks for a session (but the logins and the
/// session operations), sends one request, and routes its answer to the caller's result handler or error handler,
/// either of which may be empty; an empty one leaves the outcome to the log. Answers come on a later frame, but the
/// missing-session error, which comes before the call returns. Log lines never hold a credential. Main thread only.
class PlayfabWrapper {
public:
    template <class Result>
    using ResultHandler = std::function<void(std::shared_ptr<Result>)>;
    using ErrorHandler = std::function<void(const Backend::PlayFabError&)>;

    using SetEventResponse = PlayfabOnline::SetEventResponse;
    using PostLoginResponse = PlayfabOnline::PostLoginResponse;
    using QueuePlayedSongsResponse = PlayfabOnline::QueuePlayedSongsResponse;
    using MergePlatformFriendsResponse = PlayfabOnline::MergePlatformFriendsResponse;
    using RequestMultiplayerResponse = PlayfabOnline::RequestMultiplayerResponse;
    using PostLeaderboardResponse = PlayfabOnline::PostLeaderboardResponse;
    using GetHighScoreResponse = PlayfabOnline::GetHighScoreResponse;
    using PostHighScoreResponse = PlayfabOnline::PostHighScoreResponse;

    /// The backend events that SetEvent raises, sent by name.
    enum class SetEventEnum { SKU_CHANGE, PLATFORM };

    /// Whether cloud functions ask the backend to raise its event stream; the chosen environment sets it.
    static bool CustomFuncsGeneratePlaystreamEvents();
    static void SetCustomFuncsGeneratePlaystreamEvents(bool generate);

    // Session
    static bool IsClientLoggedIn();
    static void ForgetAllCredentials();

    // Logins: no session needed
    static void LoginWithMobileDeviceID(bool createAccount,
                                        std::optional<Backend::GetPlayerCombinedInfoRequestParams> infoParameters,
                                        const std::string& deviceId, ResultHandler<Backend::LoginResult> onResult,
                                        ErrorHandler onError);
    static void LoginWithCustomID(const Backend::LoginWithCustomIDRequest& request,
                                  ResultHandler<Backend::LoginResult> onResult, ErrorHandler onError);
    static void LoginWithPSN(const Backend::LoginWithPSNRequest& request, ResultHandler<Backend::LoginResult> onResult,
                             ErrorHandler onError);
    static void LoginWithXbox(const Backend::LoginWithXboxRequest& request,
                              ResultHandler<Backend::LoginResult> onResult, ErrorHandler onError);
    static void LoginWithNintendoServiceAccount(const Backend::LoginWithNintendoServiceAccountRequest& request,
                                                ResultHandler<Backend::LoginResult> onResult, ErrorHandler onError);

    // Account, time and identity links
    static void GetAccountInfo(const Backend::GetAccountInfoRequest& request,
                               ResultHandler<Backend::GetAccountInfoResult> onResult, ErrorHandler onError);
    static void GetTime(const Backend::GetTimeRequest& request, ResultHandler<Backend::GetTimeResult> onResult,
                        ErrorHandler onError);
    /// Does nothing with an empty id, once a session is there.
    static void LinkAndroidDeviceID(bool forceLink, const std::string& androidDeviceId,
                                    ResultHandler<Backend::LinkAndroidDeviceIDResult> onResult, ErrorHandler onError);
    static void LinkIOSDeviceID(bool forceLink, const std::string& iosDeviceId,
                                ResultHandler<Backend::LinkIOSDeviceIDResult> onResult, ErrorHandler onError);
    static void AddGenericID(const std::string& serviceName, const std::string& userId,
                             ResultHandler<Backend::AddGenericIDResult> onResult, ErrorHandler onError);

    // Cloud functions. A queued answer reaches the result handler as null.
    static void SetEvent(SetEventEnum event, ResultHandler<SetEventResponse> onResult, ErrorHandler onError,
                         const std::vector<std::string>& parameters);
    static void PostLogin(Engine::RuntimePlatform platform, const std::string& version,
                          ResultHandler<PostLoginResponse> onResult, ErrorHandler onError);
    static void QueuePlayedSongs(const std::vector<SongPlayedLongTermData>& playedSongs, QBGame::Skus sku,
                                 ResultHandler<QueuePlayedSongsResponse> onResult, ErrorHandler onError);
    static void QueuePlayedSongs(const std::vector<SongPlayedLongTermData>& playedSongs, ::ZR2024::QBGame::Skus sku,
                                 ResultHandler<QueuePlayedSongsResponse> onResult, ErrorHandler onError);
    static void MergePlatformFriends(Engine::RuntimePlatform platform, const std::vector<std::string>& friendIds,
                                     ResultHandler<MergePlatformFriendsResponse> onResult, ErrorHandler onError);
    static void RequestMultiplayer(const std::string& serverType, const std::string& countryCode,
                                   ResultHandler<RequestMultiplayerResponse> onResult, ErrorHandler onError);
    static void PostScores(const std::vector<Backend::StatisticUpdate>& statistics,
                           ResultHandler<PostLeaderboardResponse> onResult, ErrorHandler onError);
    static void PostScore(const std::string& statisticName, int value, ResultHandler<PostLeaderboardResponse> onResult,
                          ErrorHandler onError);
    static void GetHighScore(const std::vector<std::string>& modes, ResultHandler<GetHighScoreResponse> onResult,
                             ErrorHandler onError);
    static void GetGlobalTendancies(const std::vector<std::string>& modes,
                                    ResultHandler<GetGlobalTendanciesResponse> onResult, ErrorHandler onError);
    /// The signed address of a private content file.
    static void GetCDNUrlForFile(const std::string& filePath, ResultHandler<GetCDNUrlForFileResult> onResult,
                                 ErrorHandler onError);
    static void PostHighScore(const std::string& mode, const std::string& song, int score, int maxScore,
                              ResultHandler<PostHighScoreResponse> onResult, ErrorHandler onError);

    /// Decodes Brotli off the main thread; the operation ends on a later frame. Without a size limit: the answers
    /// come from the game's own backend.
    static std::shared_ptr<BrotliDecodeOperation> DecompressBrotliBytesAsync(std::vector<std::uint8_t> bytes,
                                                                             std::stop_token cancellation = {});

    // User data, statistics and leaderboards
    static void GetUserData(const Backend::GetUserDataRequest& request,
                            ResultHandler<Backend::GetUserDataResult> onResult, ErrorHandler onError);
    static void UpdateUserData(const Backend::UpdateUserDataRequest& request,
                               ResultHandler<Backend::UpdateUserDataResult> onResult, ErrorHandler onError);
    static void GetOtherPlayerPublicData(const std::string& playFabId, const std::vector<std::string>& keys,
                                         ResultHandler<Backend::GetUserDataResult> onResult, ErrorHandler onError);
    static void GetPlayerCombinedInfo(const Backend::GetPlayerCombinedInfoRequest& request,
                                      ResultHandler<Backend::GetPlayerCombinedInfoResult> onResult,
                                      ErrorHandler onError);
    static void UpdateUserTitleDisplayName(const Backend::UpdateUserTitleDisplayNameRequest& request,
                                           ResultHandler<Backend::UpdateUserTitleDisplayNameResult> onResult,
                                           ErrorHandler onError);
    static void GetStatistics(ResultHandler<Backend::GetPlayerStatisticsResult> onResult, ErrorHandler onError);
    static void GetLeaderboard(const std::string& statisticName, int startPosition, int maxResultsCount,
                               std::optional<int> version, ResultHandler<Backend::GetLeaderboardResult> onResult,
                               ErrorHandler onError);
    /// Asks for the current version and then for the one before; only the second answer is handed on.
    static void GetPreviousLeaderboard(const std::string& statisticName, int startPosition, int maxResultsCount,
                                       ResultHandler<Backend::GetLeaderboardResult> onResult, ErrorHandler onError);
    static void GetLeaderboardAroundPlayer(const std::string& statisticName, int maxResultsCount,
                                           std::optional<int> version,
                                           ResultHandler<Backend::GetLeaderboardAroundPlayerResult> onResult,
                                           ErrorHandler onError);
    static void GetPreviousLeaderboardAroundPlayer(const std::string& statisticName, int maxResultsCount,
                                                   ResultHandler<Backend::GetLeaderboardAroundPlayerResult> onResult,
                                                   ErrorHandler onError);

    /// Reports the missing session to `onError` at once and logs it; false then.
    static bool PreAPICallCheck(const std::string& apiEndpoint, const ErrorHandler& onError);
};

}  // namespace Quorvel::PlayfabOnline
