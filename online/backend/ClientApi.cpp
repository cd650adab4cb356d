#include "online/backend/ClientApi.h"

namespace Quorvel::Backend {

void ClientApi::LoginWithAndroidDeviceID(const LoginWithAndroidDeviceIDRequest& request,
                                         ResultHandler<LoginResult> onResult, ErrorHandler onError) {
    BackendClient::Login("/Client/LoginWithAndroidDeviceID", request, std::move(onResult), std::move(onError));
}

void ClientApi::LoginWithCustomID(const LoginWithCustomIDRequest& request, ResultHandler<LoginResult> onResult,
                                  ErrorHandler onError) {
    BackendClient::Login("/Client/LoginWithCustomID", request, std::move(onResult), std::move(onError));
}

void ClientApi::LoginWithPSN(const LoginWithPSNRequest& request, ResultHandler<LoginResult> onResult,
                             ErrorHandler onError) {
    BackendClient::Login("/Client/LoginWithPSN", request, std::move(onResult), std::move(onError));
}

void ClientApi::LoginWithXbox(const LoginWithXboxRequest& request, ResultHandler<LoginResult> onResult,
                              ErrorHandler onError) {
    BackendClient::Login("/Client/LoginWithXbox", request, std::move(onResult), std::move(onError));
}

void ClientApi::LoginWithNintendoServiceAccount(const LoginWithNintendoServiceAccountRequest& request,
                                                ResultHandler<LoginResult> onResult, ErrorHandler onError) {
    BackendClient::Login("/Client/LoginWithNintendoServiceAccount", request, std::move(onResult), std::move(onError));
}

void ClientApi::GetAccountInfo(const GetAccountInfoRequest& request, ResultHandler<GetAccountInfoResult> onResult,
                               ErrorHandler onError) {
    BackendClient::Call<GetAccountInfoResult>("/Client/GetAccountInfo", request, std::move(onResult),
                                              std::move(onError));
}

void ClientApi::GetTime(const GetTimeRequest& request, ResultHandler<GetTimeResult> onResult, ErrorHandler onError) {
    BackendClient::Call<GetTimeResult>("/Client/GetTime", request, std::move(onResult), std::move(onError));
}

void ClientApi::LinkAndroidDeviceID(const LinkAndroidDeviceIDRequest& request,
                                    ResultHandler<LinkAndroidDeviceIDResult> onResult, ErrorHandler onError) {
    BackendClient::Call<LinkAndroidDeviceIDResult>("/Client/LinkAndroidDeviceID", request, std::move(onResult),
                                                   std::move(onError));
}

void ClientApi::LinkIOSDeviceID(const LinkIOSDeviceIDRequest& request, ResultHandler<LinkIOSDeviceIDResult> onResult,
                                ErrorHandler onError) {
    BackendClient::Call<LinkIOSDeviceIDResult>("/Client/LinkIOSDeviceID", request, std::move(onResult),
                                               std::move(onError));
}

void ClientApi::UnlinkAndroidDeviceID(const UnlinkAndroidDeviceIDRequest& request,
                                      ResultHandler<UnlinkAndroidDeviceIDResult> onResult, ErrorHandler onError) {
    BackendClient::Call<UnlinkAndroidDeviceIDResult>("/Client/UnlinkAndroidDeviceID", request, std::move(onResult),
                                                     std::move(onError));
}

void ClientApi::UnlinkIOSDeviceID(const UnlinkIOSDeviceIDRequest& request,
                                  ResultHandler<UnlinkIOSDeviceIDResult> onResult, ErrorHandler onError) {
    BackendClient::Call<UnlinkIOSDeviceIDResult>("/Client/UnlinkIOSDeviceID", request, std::move(onResult),
                                                 std::move(onError));
}

void ClientApi::AddGenericID(const AddGenericIDRequest& request, ResultHandler<AddGenericIDResult> onResult,
                             ErrorHandler onError) {
    BackendClient::Call<AddGenericIDResult>("/Client/AddGenericID", request, std::move(onResult), std::move(onError));
}

void ClientApi::UpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& request,
                                           ResultHandler<UpdateUserTitleDisplayNameResult> onResult,
                                           ErrorHandler onError) {
    BackendClient::Call<UpdateUserTitleDisplayNameResult>("/Client/UpdateUserTitleDisplayName", request,
                                                          std::move(onResult), std::move(onError));
}

void ClientApi::GetUserData(const GetUserDataRequest& request, ResultHandler<GetUserDataResult> onResult,
                            ErrorHandler onError) {
    BackendClient::Call<GetUserDataResult>("/Client/GetUserData", request, std::move(onResult), std::move(onError));
}

void ClientApi::UpdateUserData(const UpdateUserDataRequest& request, ResultHandler<UpdateUserDataResult> onResult,
                               ErrorHandler onError) {
    BackendClient::Call<UpdateUserDataResult>("/Client/UpdateUserData", request, std::move(onResult),
                                              std::move(onError));
}

void ClientApi::GetPlayerCombinedInfo(const GetPlayerCombinedInfoRequest& request,
                                      ResultHandler<GetPlayerCombinedInfoResult> onResult, ErrorHandler onError) {
    BackendClient::Call<GetPlayerCombinedInfoResult>("/Client/GetPlayerCombinedInfo", request, std::move(onResult),
                                                     std::move(onError));
}

void ClientApi::GetPlayerStatistics(const GetPlayerStatisticsRequest& request,
                                    ResultHandler<GetPlayerStatisticsResult> onResult, ErrorHandler onError) {
    BackendClient::Call<GetPlayerStatisticsResult>("/Client/GetPlayerStatistics", request, std::move(onResult),
                                                   std::move(onError));
}

void ClientApi::GetLeaderboard(const GetLeaderboardRequest& request, ResultHandler<GetLeaderboardResult> onResult,
                               ErrorHandler onError) {
    BackendClient::Call<GetLeaderboardResult>("/Client/GetLeaderboard", request, std::move(onResult),
                                              std::move(onError));
}

void ClientApi::GetLeaderboardAroundPlayer(const GetLeaderboardAroundPlayerRequest& request,
                                           ResultHandler<GetLeaderboardAroundPlayerResult> onResult,
                                           ErrorHandler onError) {
    BackendClient::Call<GetLeaderboardAroundPlayerResult>("/Client/GetLeaderboardAroundPlayer", request,
                                                          std::move(onResult), std::move(onError));
}

void ClientApi::ExecuteFunction(const ExecuteFunctionRequest& request, ResultHandler<ExecuteFunctionResult> onResult,
                                ErrorHandler onError) {
    BackendClient::Call<ExecuteFunctionResult>("/CloudScript/ExecuteFunction", request, std::move(onResult),
                                               std::move(onError));
}

}  // namespace Quorvel::Backend
