#pragma once

#include "online/backend/AccountModels.h"
#include "online/backend/BackendClient.h"
#include "online/backend/CloudScriptModels.h"
#include "online/backend/DataModels.h"
#include "online/backend/LeaderboardModels.h"
#include "online/backend/LoginModels.h"

/// The backend's client operations by name. Each sends one request and answers through BackendClient: on a later
/// frame, on the main thread, with exactly one of its handlers. Those without a login need a session; without one
/// the backend refuses them. Main thread only.
namespace Quorvel::Backend::ClientApi {

template <class Result>
using ResultHandler = BackendClient::ResultHandler<Result>;
using ErrorHandler = BackendClient::ErrorHandler;

void LoginWithAndroidDeviceID(const LoginWithAndroidDeviceIDRequest& request, ResultHandler<LoginResult> onResult,
                              ErrorHandler onError);
void LoginWithCustomID(const LoginWithCustomIDRequest& request, ResultHandler<LoginResult> onResult,
                       ErrorHandler onError);
void LoginWithPSN(const LoginWithPSNRequest& request, ResultHandler<LoginResult> onResult, ErrorHandler onError);
void LoginWithXbox(const LoginWithXboxRequest& request, ResultHandler<LoginResult> onResult, ErrorHandler onError);
void LoginWithNintendoServiceAccount(const LoginWithNintendoServiceAccountRequest& request,
                                     ResultHandler<LoginResult> onResult, ErrorHandler onError);

void GetAccountInfo(const GetAccountInfoRequest& request, ResultHandler<GetAccountInfoResult> onResult,
                    ErrorHandler onError);
void GetTime(const GetTimeRequest& request, ResultHandler<GetTimeResult> onResult, ErrorHandler onError);
void LinkAndroidDeviceID(const LinkAndroidDeviceIDRequest& request, ResultHandler<LinkAndroidDeviceIDResult> onResult,
                         ErrorHandler onError);
void LinkIOSDeviceID(const LinkIOSDeviceIDRequest& request, ResultHandler<LinkIOSDeviceIDResult> onResult,
                     ErrorHandler onError);
void UnlinkAndroidDeviceID(const UnlinkAndroidDeviceIDRequest& request,
                           ResultHandler<UnlinkAndroidDeviceIDResult> onResult, ErrorHandler onError);
void UnlinkIOSDeviceID(const UnlinkIOSDeviceIDRequest& request, ResultHandler<UnlinkIOSDeviceIDResult> onResult,
                       ErrorHandler onError);
void AddGenericID(const AddGenericIDRequest& request, ResultHandler<AddGenericIDResult> onResult, ErrorHandler onError);
void UpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& request,
                                ResultHandler<UpdateUserTitleDisplayNameResult> onResult, ErrorHandler onError);

void GetUserData(const GetUserDataRequest& request, ResultHandler<GetUserDataResult> onResult, ErrorHandler onError);
void UpdateUserData(const UpdateUserDataRequest& request, ResultHandler<UpdateUserDataResult> onResult,
                    ErrorHandler onError);
void GetPlayerCombinedInfo(const GetPlayerCombinedInfoRequest& request,
                           ResultHandler<GetPlayerCombinedInfoResult> onResult, ErrorHandler onError);
void GetPlayerStatistics(const GetPlayerStatisticsRequest& request, ResultHandler<GetPlayerStatisticsResult> onResult,
                         ErrorHandler onError);
void GetLeaderboard(const GetLeaderboardRequest& request, ResultHandler<GetLeaderboardResult> onResult,
                    ErrorHandler onError);
void GetLeaderboardAroundPlayer(const GetLeaderboardAroundPlayerRequest& request,
                                ResultHandler<GetLeaderboardAroundPlayerResult> onResult, ErrorHandler onError);

void ExecuteFunction(const ExecuteFunctionRequest& request, ResultHandler<ExecuteFunctionResult> onResult,
                     ErrorHandler onError);

}  // namespace Quorvel::Backend::ClientApi
