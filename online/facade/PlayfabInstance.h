#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object/Routine.h"
#include "engine/scene/Behaviour.h"
#include "game/seasons/StageType.h"
#include "online/facade/FacadeTypes.h"
#include "online/facade/RetrievedInfosStatus.h"
#include "online/facade/TendencyCategories.h"

namespace Quorvel {

class GetPlayerIdentityResult;
class PlayfabMultiplayer;
class SignInWaiters;

namespace MultiplayerShared {
struct HappyHourServerTypeConfig;
}  // namespace MultiplayerShared

namespace PlayfabOnline {
class ServerConfigRetriever;
}  // namespace PlayfabOnline

/// The one session facade of the game backend: every online feature reaches the backend through it. It holds the
/// session (the login result and the post-login patch answer), the server environment of its edition, the content
/// configurations, and a cache of other players' identities, and it sends every backend error through one route
/// before the caller sees it. Each edition's game manager object holds one; `Instance` is a handle that reads null once
/// it is destroyed.
///
/// The 2025 line patches the player's data after the login ("PostLogin"); the 2024 line waits for the platform's
/// login identity instead and skips the patch. Main thread only: every handler is called on it, on a later frame,
/// unless an operation says "at once".
class PlayfabInstance : public Engine::Behaviour {
public:
    using LoginHandler = std::function<void(const LoginResultPtr&)>;
    using PostLoginAction = std::function<void(std::function<void()> onDone, std::function<void(std::string)> onFail)>;
    using IdentityHandler = std::function<void(const std::shared_ptr<const GetPlayerIdentityResult>&)>;
    /// Reloads the player's save from the backend and calls one of the two; the save manager provides it.
    using SaveReloader = std::function<void(std::function<void()> onDone, std::function<void()> onFail)>;

    static void Describe(Engine::TypeBuilder<PlayfabInstance>& type);

    /// The live facade of the edition, or null.
    static PlayfabInstance* Instance(Engine::Edition edition = Engine::CreationEdition());

    PlayfabInstance();
    ~PlayfabInstance() override;

    // Hooks.
    void SetPostLoginCallback(PostLoginAction action) { m_postLoginAction = std::move(action); }
    void SetMaintenanceCallback(std::function<void()> action) { m_onMaintenance = std::move(action); }
    /// The reload that a patch which changed the player's data runs; the sign-in manager sets the save manager's.
    /// Without one, such a patch fails the sign-in as not implemented.
    void SetSaveReloader(SaveReloader reloader) { m_SaveReloader = std::move(reloader); }
    /// The 2024 platform user's login identity check; the phone's reads valid and checks nothing.
    void SetPlatformLoginCheck(std::function<bool()> isValid, std::function<void()> checkAvailability);
    /// 2024: hands each stored season schedule to the masteries, which add or update the seasonal ones.
    void SetSeasonsMasteriesHandler(
        std::function<void(const std::shared_ptr<MultiplayerShared::SeasonSkuConfig>&)> handler) {
        m_SeasonsMasteries = std::move(handler);
    }

    // Sign-in.
    /// The phone's road: the device-identity login without account creation. Run it on the routine runner.
    Engine::Routine LoginPlayfabWithMobile(std::string deviceID, LoginHandler p_loginSuccess,
                                           ErrorHandler p_loginFailure);
    /// The custom-identity login, with account creation and the whole combined information.
    Engine::Routine LoginPlayfab(LoginHandler p_loginSuccess, ErrorHandler p_loginFailure);
    void LoginWithMobileDeviceID(bool p_createAccount,
                                 std::optional<Backend::GetPlayerCombinedInfoRequestParams> p_infoRequest,
                                 const std::string& p_deviceId, LoginHandler p_resultCallback,
                                 ErrorHandler p_errorCallback);
    void Logout();
    void RetrieveServerTime(std::function<void(bool)> handler);

    // Session accessors.
    bool PlayfabLoggedIn() const;
    bool PatchApplied() const;
    bool PlayfabLoggedInAndPatchApplied() const { return PlayfabLoggedIn() && PatchApplied(); }
    std::string PlayfabID() const;
    /// The player whose session is open, also while the post-login patch still runs; empty without a session.
    std::string SessionPlayfabID() const;
    /// Null without a login payload, a profile or a location; empty when the first location has no country.
    std::optional<std::string> GetCountryCode() const;
    const std::vector<Backend::StatisticValue>* MyStatistics() const;
    const LoginResultPtr& CurrentLoginResult() const { return loginResult; }
    const std::shared_ptr<PostLoginResponse>& PostLoginAnswer() const { return _postLoginResponse; }

    RetrievedInfosStatusEnum RetrievedInfosStatus() const { return retrievedInfosStatus; }
    void SetRetrievedInfosStatus(RetrievedInfosStatusEnum status) { retrievedInfosStatus = status; }
    MultiplayerShared::StageType StageType() const { return stageType; }
    void SetStageType(MultiplayerShared::StageType type) { stageType = type; }

    /// "AR", "JP" and an absent entry: a player without a country counts as being in a listed one.
    const std::vector<std::optional<std::string>>& UniversalBannedCountries() const { return m_BannedCountries; }

    // Player data, identities and account.
    void RetrieveUserData(const std::vector<std::string>& keys, ResultHandler<Backend::GetUserDataResult> onResult,
                          ErrorHandler onError);
    void UpdateUserData(const std::map<std::string, std::string>& data, Backend::UserDataPermission permission,
                        ResultHandler<Backend::UpdateUserDataResult> onResult, ErrorHandler onError);
    void DeleteUserData(const std::map<std::string, std::string>& data,
                        ResultHandler<Backend::UpdateUserDataResult> onResult, ErrorHandler onError);
    void GetOtherPlayerPublicData(const std::string& playerId, const std::vector<std::string>& keys,
                                  ResultHandler<Backend::GetUserDataResult> onResult, ErrorHandler onError);
    void GetPlayerIdentity(const std::string& playerId, IdentityHandler onResult, ErrorHandler onError,
                           bool forceRefresh = false);
    void GetAccountInfo(ResultHandler<Backend::GetAccountInfoResult> onResult, ErrorHandler onError);
    /// 2025: the name goes with the given login's context.
    void SetPlayerName(const LoginResultPtr& login, const std::string& name);
    /// 2024: with the held login's context.
    void SetPlayerName(const std::string& name);
    void LinkAndroidDeviceID(bool forceLink, const std::string& deviceId,
                             ResultHandler<Backend::LinkAndroidDeviceIDResult> onResult, ErrorHandler onError);
    void LinkIOSDeviceID(bool forceLink, const std::string& deviceId,
                         ResultHandler<Backend::LinkIOSDeviceIDResult> onResult, ErrorHandler onError);
    void UnlinkAndroidDevice(ResultHandler<Backend::UnlinkAndroidDeviceIDResult> onResult, ErrorHandler onError);
    void UnlinkIOSDevice(ResultHandler<Backend::UnlinkIOSDeviceIDResult> onResult, ErrorHandler onError);
    void QueuePlayedSongs(const std::vector<SongPlayedLongTermData>& songs, QBGame::Skus sku,
                          ResultHandler<QueuePlayedSongsResponse> onResult, ErrorHandler onError);
    void QueuePlayedSongs(const std::vector<SongPlayedLongTermData>& songs, ::ZR2024::QBGame::Skus sku,
                          ResultHandler<QueuePlayedSongsResponse> onResult, ErrorHandler onError);
    void MergePlatformFriends(Engine::RuntimePlatform platform, const std::vector<std::string>& friendIds,
                              ResultHandler<MergePlatformFriendsResponse> onResult, ErrorHandler onError);
    /// 2025: the SKU parameter as the stage server names it.
    void StartMatchmaking(const std::string& skuParameter, ErrorHandler onError, std::function<void()> onSuccess);
    /// 2024: the SKU as its number.
    void StartMatchmaking(int sku, ErrorHandler onError, std::function<void()> onSuccess);

    /// The stage matchmaking client; nothing in the app sets it.
    PlayfabMultiplayer* Multi() const;
    void SetMulti(PlayfabMultiplayer* multi);
    bool ForceRefreshPlayersIdentities() const { return m_ForceRefreshPlayersIdentities; }
    void SetForceRefreshPlayersIdentities(bool force) { m_ForceRefreshPlayersIdentities = force; }
    const std::map<std::string, std::shared_ptr<const GetPlayerIdentityResult>>& PlayersIdentities() const {
        return m_PlayersIdentities;
    }

    // Leaderboards, statistics, high scores and tendencies.
    void GetLeaderboard(const std::string& statisticName, int startPosition, int maxResultsCount,
                        std::optional<int> version, ResultHandler<Backend::GetLeaderboardResult> onResult,
                        ErrorHandler onError);
    void GetPreviousLeaderboard(const std::string& statisticName, int startPosition, int maxResultsCount,
                                ResultHandler<Backend::GetLeaderboardResult> onResult, ErrorHandler onError);
    void GetLeaderboardAroundPlayer(const std::string& statisticName, int maxResultsCount, std::optional<int> version,
                                    ResultHandler<Backend::GetLeaderboardAroundPlayerResult> onResult,
                                    ErrorHandler onError);
    void GetPreviousLeaderboardAroundPlayer(const std::string& statisticName, int maxResultsCount,
                                            ResultHandler<Backend::GetLeaderboardAroundPlayerResult> onResult,
                                            ErrorHandler onError);
    void PostScore(const std::string& statisticName, int value, ResultHandler<PostLeaderboardResponse> onResult,
                   ErrorHandler onError);
    void PostScores(const std::vector<Backend::StatisticUpdate>& statistics,
                    ResultHandler<PostLeaderboardResponse> onResult, ErrorHandler onError);
    /// One answer for each of the four modes, in the order they arrive.
    void GetHighScore(ResultHandler<GetHighScoreResponse> onResult, ErrorHandler onError);
    void PostHighScore(const std::string& gameMode, const std::string& song, int score, int maxScore,
                       ResultHandler<PostHighScoreResponse> onResult, ErrorHandler onError);
    void GetGlobalTendancies(GetGlobalTendanciesParameter categories,
                             ResultHandler<GetGlobalTendanciesResponse> onResult, ErrorHandler onError);

    // Server environment and content configurations.
    void RetrieveServerConfig(std::function<void(unsigned)> handler);
    bool ServerConfigRetrieved() const { return serverConfigRetrieved; }
    std::optional<std::string> TitleId() const;
    std::optional<std::string> CdnPrivateAddress() const;
    std::optional<std::string> CdnPublicAddress() const;
    void GetCDNUrlForFile(const std::string& path, ResultHandler<GetCDNUrlForFileResult> onResult,
                          ErrorHandler onError);
    /// Hands on the signed address, or the empty text when signing failed. The shape of a download's URL modifier.
    void GetPrivateCDNAssetUrl(const std::string& path, std::function<void(const std::string&)> handler);
    void RetrieveHappyHoursConfig(std::function<void(bool)> handler);
    void RetrieveStageStateConfig(std::function<void(bool)> handler);
    void RetrieveSeasonsConfig(std::function<void(bool)> handler);
    bool IsHappyhours() const;
    /// The running SKU's schedules and the stage timing, null until retrieved; a failed retrieval keeps the last.
    const std::shared_ptr<MultiplayerShared::HappyHourServerTypeConfig>& HappyHours() const {
        return _happyHourServerTypeConfig;
    }
    void SetHappyHours(std::shared_ptr<MultiplayerShared::HappyHourServerTypeConfig> config) {
        _happyHourServerTypeConfig = std::move(config);
    }
    const std::shared_ptr<MultiplayerShared::SeasonSkuConfig>& Seasons() const { return _seasonsSKUConfig; }
    void SetSeasons(std::shared_ptr<MultiplayerShared::SeasonSkuConfig> config) {
        _seasonsSKUConfig = std::move(config);
    }
    const std::shared_ptr<MultiplayerShared::StageStateConfig>& StageStateConfig() const { return stageStateConfig; }
    void SetStageStateConfig(std::shared_ptr<MultiplayerShared::StageStateConfig> config) {
        stageStateConfig = std::move(config);
    }

    /// The error route: the warning, the not-authenticated and maintenance handling, then the continuation.
    void OnAnyAPICallFailure(const Backend::PlayFabError& error, const std::function<void()>& continuation);

protected:
    void Awake() override;

private:
    // Sign-in steps.
    /// The third argument is not used.
    void Login(LoginHandler p_loginResult, ErrorHandler p_loginFailure, bool p_showlocations = false);
    void OnLoginSuccess(const LoginResultPtr& result);
    void OnLoginFailure(const Backend::PlayFabError& error);
    void PostLoginCallback(std::function<void()> onDone, std::function<void(std::string)> onFail);
    void OnPostLoginSuccessCallback(const std::shared_ptr<PostLoginResponse>& response, std::function<void()> onDone,
                                    const std::function<void(std::string)>& onFail);
    void OnPatchSuccessfullyApplied(const std::function<void()>& onDone);
    void FinishSignIn();
    void AbortSignIn(const std::string& message);
    void Finish2024SignIn(const LoginResultPtr& result);
    void GetTime(std::function<void(const Backend::GetTimeResult&)> onResult, ErrorHandler onError);
    bool PlayfabLoginIdValid() const;
    std::string PlatformUserName() const;
    Engine::Routine WaitForPlatformLoginId(Engine::Ref<PlayfabInstance> self, ErrorHandler p_loginFailure, bool* valid);
    void RequestTokenThen(std::function<void()> login, ErrorHandler p_loginFailure);

    /// Wraps a caller's error handler so that the error passes the route first.
    ErrorHandler Routed(ErrorHandler onError);
    void Log(const std::string& tag) const;

    Engine::Ref<PlayfabMultiplayer> m_Multi;
    bool useCustomID = false;
    std::string customID;
    std::vector<std::optional<std::string>> m_BannedCountries;
    std::map<std::string, std::shared_ptr<const GetPlayerIdentityResult>> m_PlayersIdentities;
    bool m_ForceRefreshPlayersIdentities = false;
    LoginResultPtr tempLoginResult;
    LoginResultPtr loginResult;
    std::shared_ptr<PostLoginResponse> _postLoginResponse;
    LoginHandler m_loginSuccessCallback;
    ErrorHandler m_loginFailedCallback;
    PostLoginAction m_postLoginAction;
    RetrievedInfosStatusEnum retrievedInfosStatus = RetrievedInfosStatusEnum::Nothing;
    std::unique_ptr<PlayfabOnline::ServerConfigRetriever> serverConfigRetriever;
    bool serverConfigRetrieved = false;
    std::shared_ptr<MultiplayerShared::HappyHourServerTypeConfig> _happyHourServerTypeConfig;
    std::shared_ptr<MultiplayerShared::SeasonSkuConfig> _seasonsSKUConfig;
    std::shared_ptr<MultiplayerShared::StageStateConfig> stageStateConfig;
    MultiplayerShared::StageType stageType = MultiplayerShared::StageType::Local;
    std::function<void()> m_onMaintenance;

    // Beyond the contract's fields: the hooks that later layers fill, and the callers that wait for a running
    // sign-in instead of taking its half-made session.
    SaveReloader m_SaveReloader;
    std::function<bool()> m_PlatformLoginIdValid;
    std::function<void()> m_PlatformCheckAvailability;
    std::function<void(const std::shared_ptr<MultiplayerShared::SeasonSkuConfig>&)> m_SeasonsMasteries;
    std::unique_ptr<SignInWaiters> m_Waiters;
    double timeout = 0.0;  // 2024: real seconds since start-up when the last wait for the login identity began
};

}  // namespace Quorvel
