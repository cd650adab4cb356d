/*
 * Signs the player in to PlayFab, holds the session and sets the game's clock from the server. A
 * login answer enters at OnLoginSuccess. On the 2024 edition it becomes loginResult at once and
 * then needs the server time. On the other it waits in tempLoginResult while PostLogin's patches
 * are dealt with, becomes loginResult, and then needs the server time as well. A failure on the
 * way clears the session and forgets the credentials. The outcome goes to one stored pair of
 * handlers, and to m_Waiters for callers that joined while a sign-in was running.
 */
#include "online/facade/PlayfabInstance.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <stdexcept>

#include "app/globals/TimeHelper.h"
#include "app/save/DeviceId.h"
#include "app/services/ServicesManager.h"
#include "app/services/UserProfile.h"
#include "engine/core/device/Device.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/core/time/DateTime.h"
#include "engine/core/time/Time.h"
#include "online/backend/BackendSession.h"
#include "online/config/ServerConfigRetriever.h"
#include "online/facade/SignInOutcomeWaiters.h"

namespace Quorvel {

class SignInWaiters : public SignInOutcomeWaiters<LoginResultPtr, Backend::PlayFabError> {};

namespace {

using Calls = PlayfabOnline::PlayfabWrapper;

const Engine::Registered<PlayfabInstance> c_PlayfabInstanceType;

// The platform token service that the backend's login asks for.
constexpr int c_PlayfabTokenService = 0;
// 2024: how long the wait for the platform's login identity may last, in real seconds.
constexpr double c_LoginIdTimeout = 5.0;

// One slot for each edition, so both editions can have a facade in the same process. Awake fills
// it and Instance reads it.
Engine::Ref<PlayfabInstance>& InstanceOf(Engine::Edition edition) {
    return Engine::ProcessState<Engine::PerEdition<Engine::Ref<PlayfabInstance>>>()[edition];
}

double RealSecondsSinceStart() {
    return Engine::Time::RealPrecise();
}

}  // namespace

// Many callers here pass the code Success for a failure that the backend never reported. A handler
// must therefore take the call itself as the sign of failure and read the message, not the code.
Backend::PlayFabError MakeFacadeError(Backend::PlayFabErrorCode code, std::string message) {
    Backend::PlayFabError error;
    error.Error = code;
    error.ErrorMessage = std::move(message);
    return error;
}

void PlayfabInstance::Describe(Engine::TypeBuilder<PlayfabInstance>& type) {
    type.Field("useCustomID", &PlayfabInstance::useCustomID);
    type.Field("customID", &PlayfabInstance::customID);
    type.Field("ForceRefreshPlayersIdentities", &PlayfabInstance::m_ForceRefreshPlayersIdentities);
}

PlayfabInstance* PlayfabInstance::Instance(Engine::Edition edition) {
    return InstanceOf(edition);
}

PlayfabInstance::PlayfabInstance()
    : m_BannedCountries{std::string("AR"), std::string("JP"), std::nullopt},
      serverConfigRetriever(std::make_unique<PlayfabOnline::ServerConfigRetriever>(GetEdition())),
      m_Waiters(std::make_unique<SignInWaiters>()) {
    // While this function is set, OnLoginSuccess holds the session back until it reports. It is a
    // member and goes with the object, so it captures this directly; PostLoginCallback takes a Ref
    // of its own for the answer that comes later.
    m_postLoginAction = [this](std::function<void()> onDone, std::function<void(std::string)> onFail) {
        PostLoginCallback(std::move(onDone), std::move(onFail));
    };
}

// Defined here because the unique_ptr members need complete types when they are destroyed, and
// SignInWaiters is complete only in this source.
PlayfabInstance::~PlayfabInstance() = default;

void PlayfabInstance::Awake() {
    // A facade that awakes later for the same edition takes over the slot.
    InstanceOf(GetEdition()) = this;
}

// Both functions are optional. Without the first, the login identity counts as valid and no wait
// takes place; without the second, the wait just polls.
void PlayfabInstance::SetPlatformLoginCheck(std::function<bool()> isValid, std::function<void()> checkAvailability) {
    m_PlatformLoginIdValid = std::move(isValid);
    m_PlatformCheckAvailability = std::move(checkAvailability);
}

// ---- Sign-in ----

Engine::Routine PlayfabInstance::LoginPlayfabWithMobile(std::string deviceID, LoginHandler p_loginSuccess,
                                                        ErrorHandler p_loginFailure) {
    // The facade can be gone after any wait, so self is tested before members are used again. The
    // routine ends without waiting for the sign-in itself: only the handlers tell the outcome.
    const Engine::Ref<PlayfabInstance> self = this;
    if (GetEdition() == Engine::Edition::ZR2024) {
        if (!serverConfigRetrieved) {
            co_return;
        }
        bool valid = PlayfabLoginIdValid();
        if (!valid) {
            co_await WaitForPlatformLoginId(self, p_loginFailure, &valid);
            if (!valid || !self) {
                co_return;
            }
        }
        self->LoginWithMobileDeviceID(false, std::nullopt, deviceID, std::move(p_loginSuccess),
                                      std::move(p_loginFailure));
        co_await Engine::NextFrame();
        co_return;
    }

    if (!serverConfigRetrieved) {
        if (p_loginFailure) {
            p_loginFailure(MakeFacadeError(Backend::PlayFabErrorCode::Success, "Server config not retrieved"));
        }
    } else if (Calls::IsClientLoggedIn()) {
        // The client already counts as logged in while the patches are being applied. loginResult
        // still null with tempLoginResult set marks that stretch; handing out loginResult then
        // would give the caller a null session.
        if (!loginResult && tempLoginResult) {
            // Still patching: the session is not whole yet, so wait for the running sign-in's outcome.
            m_Waiters->Add(std::move(p_loginSuccess), std::move(p_loginFailure));
        } else if (p_loginSuccess) {
            p_loginSuccess(loginResult);
        }
    } else {
        // Kept as a closure so that the same login can run at once with a valid token or later
        // from the token's answer. The handlers are copied into it, since p_loginFailure is also
        // needed for a failed token request.
        auto login = [self, deviceID, p_loginSuccess, p_loginFailure] {
            if (self) {
                self->LoginWithMobileDeviceID(false, std::nullopt, deviceID, p_loginSuccess, p_loginFailure);
            }
        };
        QBGame::UserProfile* user = QBGame::ServicesManager::Instance().User();
        if (user != nullptr && user->IsPlatformTokenValid(c_PlayfabTokenService)) {
            login();
        } else {
            RequestTokenThen(login, p_loginFailure);
        }
    }
    co_await Engine::NextFrame();
}

Engine::Routine PlayfabInstance::LoginPlayfab(LoginHandler p_loginSuccess, ErrorHandler p_loginFailure) {
    const Engine::Ref<PlayfabInstance> self = this;
    if (GetEdition() == Engine::Edition::ZR2024) {
        if (!serverConfigRetrieved) {
            co_return;
        }
        const bool valid = PlayfabLoginIdValid();
        // Both conditions are needed to reuse the session: a logged-in client whose platform
        // identity is no longer valid goes through the wait and a new login.
        if (Calls::IsClientLoggedIn() && valid) {
            if (p_loginSuccess) {
                p_loginSuccess(loginResult);
            }
            co_return;
        }
        // Starts as true when no wait is needed. After a failed wait the handler has already been
        // told, so nothing more is reported here.
        bool waited = valid;
        if (!valid) {
            co_await WaitForPlatformLoginId(self, p_loginFailure, &waited);
        }
        if (waited && self) {
            self->Login(std::move(p_loginSuccess), std::move(p_loginFailure));
        }
        co_return;
    }

    if (!serverConfigRetrieved) {
        if (p_loginFailure) {
            p_loginFailure(MakeFacadeError(Backend::PlayFabErrorCode::Success, "Server config not retrieved"));
        }
        co_await Engine::NextFrame();
        co_return;
    }
    // The steps run as a chain of answers: the update check, then the platform token, then Login.
    // Any answer but Ok to the first stops the sign-in, so an outdated game does not log in.
    auto onUpdateAnswer = [self, p_loginSuccess, p_loginFailure](QBGame::ServicesManager::ServicesErrors answer) {
        if (!self) {
            return;
        }
        if (answer != QBGame::ServicesManager::ServicesErrors::Ok) {
            if (p_loginFailure) {
                p_loginFailure(MakeFacadeError(Backend::PlayFabErrorCode::Success,
                                               "Cannot login Playfab because game update exists"));
            }
            return;
        }
        if (Calls::IsClientLoggedIn()) {
            if (p_loginSuccess) {
                p_loginSuccess(self->loginResult);
            }
            return;
        }
        // The edition is captured instead of the facade, so the token's answer goes to whichever
        // facade is registered for that edition by then, or to none.
        const Engine::Edition edition = self->GetEdition();
        self->RequestTokenThen(
            [edition, p_loginSuccess, p_loginFailure] {
                if (PlayfabInstance* instance = Instance(edition)) {
                    instance->Login(p_loginSuccess, p_loginFailure);
                }
            },
            p_loginFailure);
    };
    // The phone's services cannot tell whether an update exists and refuse the question; that is a failed
    // sign-in for the caller rather than an error that ends the routine with no answer.
    try {
        QBGame::ServicesManager::Instance().GameUpdateExists(onUpdateAnswer, false);
    } catch (const std::exception& failure) {
        if (p_loginFailure) {
            p_loginFailure(MakeFacadeError(Backend::PlayFabErrorCode::Success, failure.what()));
        }
    }
    co_await Engine::NextFrame();
}

// Runs login once the platform has given a token. The token is not passed on: its presence is the
// condition, and an empty one counts as failure whatever error code came with it.
void PlayfabInstance::RequestTokenThen(std::function<void()> login, ErrorHandler p_loginFailure) {
    QBGame::UserProfile* user = QBGame::ServicesManager::Instance().User();
    if (user == nullptr) {
        if (p_loginFailure) {
            p_loginFailure(
                MakeFacadeError(Backend::PlayFabErrorCode::Success, "FirstParty Login Id not valid or timed out"));
        }
        return;
    }
    user->RequestPlatformToken(
        [login, p_loginFailure](QBGame::UserProfile::ServicesErrors /*error*/, const std::string& token) {
            if (!token.empty()) {
                login();
            } else if (p_loginFailure) {
                p_loginFailure(
                    MakeFacadeError(Backend::PlayFabErrorCode::Success, "FirstParty Login Id not valid or timed out"));
            }
        },
        c_PlayfabTokenService, false);
}

// This name is the custom ID that Login sends unless useCustomID is set, so it decides which
// account the player gets. Without a user it is empty.
std::string PlayfabInstance::PlatformUserName() const {
    // The 2024 phone user is named by the device's identifier, and the services root does not hold that user.
    if (GetEdition() == Engine::Edition::ZR2024) {
        return QBGame::DeviceId();
    }
    QBGame::UserProfile* user = QBGame::ServicesManager::Instance().User();
    return user != nullptr ? user->GetUserName() : std::string();
}

bool PlayfabInstance::PlayfabLoginIdValid() const {
    return m_PlatformLoginIdValid ? m_PlatformLoginIdValid() : true;
}

// Waits until the platform identity is valid or the limit has passed, and writes the outcome
// through valid, which must stay alive in the waiting caller's frame. On a time-out it calls the
// failure handler itself, so the caller must not report again. If the facade goes away, valid
// becomes false and no handler is called.
Engine::Routine PlayfabInstance::WaitForPlatformLoginId(Engine::Ref<PlayfabInstance> self, ErrorHandler p_loginFailure,
                                                        bool* valid) {
    // Holds the moment the wait began, not a length or a deadline: the condition below subtracts
    // it from the present time.
    timeout = RealSecondsSinceStart();
    if (m_PlatformCheckAvailability) {
        m_PlatformCheckAvailability();
    }
    // Exactly the limit is not yet a time-out.
    co_await Engine::Until([&] {
        return !self || self->PlayfabLoginIdValid() || RealSecondsSinceStart() - self->timeout > c_LoginIdTimeout;
    });
    if (!self) {
        *valid = false;
        co_return;
    }
    *valid = self->PlayfabLoginIdValid();
    if (!*valid) {
        if (p_loginFailure) {
            p_loginFailure(
                MakeFacadeError(Backend::PlayFabErrorCode::Success, "Playfab Login Id not valid or timed out"));
        }
        co_await Engine::NextFrame();
    }
}

void PlayfabInstance::LoginWithMobileDeviceID(bool p_createAccount,
                                              std::optional<Backend::GetPlayerCombinedInfoRequestParams> p_infoRequest,
                                              const std::string& p_deviceId, LoginHandler p_resultCallback,
                                              ErrorHandler p_errorCallback) {
    // There is one pair of handlers, so a new login replaces those of the one before. They are
    // stored before the call because the later steps of the sign-in, not just the login answer,
    // report through them.
    m_loginSuccessCallback = std::move(p_resultCallback);
    // Wrapped here, so failures that arise later in the sign-in pass through the error route too.
    // Login instead stores the bare handler and wraps the call, and its later failures go to the
    // handler directly.
    m_loginFailedCallback = Routed(std::move(p_errorCallback));
    const Engine::Ref<PlayfabInstance> self = this;
    Calls::LoginWithMobileDeviceID(
        p_createAccount, std::move(p_infoRequest), p_deviceId,
        [self](LoginResultPtr result) {
            if (self) {
                self->OnLoginSuccess(result);
            }
        },
        [self](const Backend::PlayFabError& error) {
            if (self) {
                self->OnLoginFailure(error);
            }
        });
}

void PlayfabInstance::Login(LoginHandler p_loginResult, ErrorHandler p_loginFailure, bool /*p_showlocations*/) {
    m_loginSuccessCallback = std::move(p_loginResult);
    m_loginFailedCallback = std::move(p_loginFailure);

    Backend::LoginWithCustomIDRequest request;
    request.CustomId = useCustomID ? customID : PlatformUserName();
    // An ID that the backend does not know gets a new account, so a first start needs no separate
    // registration. The device logins above pass false.
    request.CreateAccount = true;
    // The answer then carries the player's data along with the session; GetCountryCode and
    // MyStatistics read from that payload and make no calls of their own.
    Backend::GetPlayerCombinedInfoRequestParams info;
    info.GetCharacterInventories = true;
    info.GetCharacterList = true;
    info.GetPlayerProfile = true;
    info.GetPlayerStatistics = true;
    info.GetTitleData = true;
    info.GetUserAccountInfo = true;
    info.GetUserData = true;
    info.GetUserInventory = true;
    info.GetUserReadOnlyData = true;
    info.GetUserVirtualCurrency = true;
    request.InfoRequestParameters = info;
    Log("LoginWithCustomID...");

    const Engine::Ref<PlayfabInstance> self = this;
    Calls::LoginWithCustomID(
        request,
        [self](LoginResultPtr result) {
            if (self) {
                self->OnLoginSuccess(result);
            }
        },
        Routed([self](const Backend::PlayFabError& error) {
            if (self && self->m_loginFailedCallback) {
                self->m_loginFailedCallback(error);
            }
        }));
}

void PlayfabInstance::OnLoginFailure(const Backend::PlayFabError& error) {
    if (m_loginFailedCallback) {
        m_loginFailedCallback(error);
    }
}

void PlayfabInstance::OnLoginSuccess(const LoginResultPtr& result) {
    // The result itself stays out of the log: it carries the session ticket.
    Engine::Log::Info(fmt::format("Successful Playfab Login on {}", result ? result->PlayFabId : std::string()));
    if (GetEdition() == Engine::Edition::ZR2024) {
        Finish2024SignIn(result);
        return;
    }
    if (m_postLoginAction) {
        // Kept apart from loginResult so that PlayfabLoggedIn does not report a new session before
        // the patches are in. Code that needs the ID in the meantime asks SessionPlayfabID.
        tempLoginResult = result;
        const Engine::Ref<PlayfabInstance> self = this;
        m_postLoginAction(
            [self] {
                if (self) {
                    self->FinishSignIn();
                }
            },
            [self](std::string message) {
                if (self) {
                    self->AbortSignIn(message);
                }
            });
        return;
    }
    loginResult = result;
    FinishSignIn();
}

// The session must be in place before the time is asked for, because on this edition GetTime takes
// its authentication context from loginResult. PlayfabLoggedIn can thus be true before the success
// handler runs, and turns false again if the time cannot be had.
void PlayfabInstance::Finish2024SignIn(const LoginResultPtr& result) {
    loginResult = result;
    const Engine::Ref<PlayfabInstance> self = this;
    RetrieveServerTime([self](bool retrieved) {
        if (!self) {
            return;
        }
        if (retrieved) {
            if (self->m_loginSuccessCallback) {
                self->m_loginSuccessCallback(self->loginResult);
            }
            return;
        }
        Engine::Log::Error("[GetTime] Cannot retrieve Playfab server time so cannot login Playfab");
        self->loginResult = nullptr;
        if (self->m_loginFailedCallback) {
            self->m_loginFailedCallback(MakeFacadeError(Backend::PlayFabErrorCode::Success, {}));
        }
        Calls::ForgetAllCredentials();
    });
}

// Reports exactly one way for each answer: through OnPostLoginSuccessCallback, or through onFail
// with the short message while the full report goes to the log.
void PlayfabInstance::PostLoginCallback(std::function<void()> onDone, std::function<void(std::string)> onFail) {
    const Engine::Ref<PlayfabInstance> self = this;
    Calls::PostLogin(
        Engine::Device::Profile().Platform, Engine::Device::Profile().Version,
        [self, onDone, onFail](std::shared_ptr<PostLoginResponse> response) {
            if (self) {
                self->OnPostLoginSuccessCallback(response, onDone, onFail);
            }
        },
        [onFail](const Backend::PlayFabError& error) {
            Engine::Log::Error("OnPostLoginErrorCallback : " + error.GenerateErrorReport());
            if (onFail) {
                onFail(error.ErrorMessage);
            }
        });
}

void PlayfabInstance::OnPostLoginSuccessCallback(const std::shared_ptr<PostLoginResponse>& response,
                                                 std::function<void()> onDone,
                                                 const std::function<void(std::string)>& onFail) {
    // Both reloads may fail: the sign-in is undone and reported once.
    auto failed = std::make_shared<bool>(false);
    // The flag is shared by all copies of this closure, so if the save and the statistics both
    // fail, onFail still runs once. A failed reload is never counted, so the total below is not
    // reached and the sign-in cannot finish as well.
    auto fail = [onFail, failed](const std::string& message) {
        if (*failed) {
            return;
        }
        *failed = true;
        if (onFail) {
            onFail(message);
        }
    };
    // Covers what is thrown while the reloads are being started, not what a handler throws when it
    // is called later.
    try {
        Engine::Log::Info("OnPostLoginSuccessCallback");
        if (!response) {
            fail("null patch response");
            return;
        }
        _postLoginResponse = response;
        // Five kinds of data may have changed, but just player data and statistics are fetched
        // again below. A patch that touched only inventory, currency or read-only data finishes at
        // once, after its IDs are logged.
        const bool anyUpdate = response->playerDataUpdated || response->playerReadOnlyDataUpdated ||
                               response->playerStatisticsUpdated || response->playerVirtualCurrencyUpdated ||
                               response->playerInventoryUpdated;
        if (!anyUpdate) {
            OnPatchSuccessfullyApplied(onDone);
            return;
        }
        for (const std::string& id : response->patchIdsApplied) {
            Engine::Log::Info("Patch " + id + " applied server-side");
        }

        // Fixed before the first reload starts, so that a reload answering at once cannot finish the count early.
        const int reloads = (response->playerDataUpdated ? 1 : 0) + (response->playerStatisticsUpdated ? 1 : 0);
        if (reloads == 0) {
            OnPatchSuccessfullyApplied(onDone);
            return;
        }
        auto done = std::make_shared<std::atomic<int>>(0);
        const Engine::Ref<PlayfabInstance> self = this;
        // Finishes the sign-in when the last reload answers. With two reloads the first raises the
        // count to 1, which does not match, and the second raises it to 2, which does. With one
        // reload the first answer is enough.
        auto countOne = [self, done, reloads, onDone] {
            ++*done;
            int expected = reloads;
            if (self && done->compare_exchange_strong(expected, reloads)) {
                self->OnPatchSuccessfullyApplied(onDone);
            }
        };
        if (response->playerDataUpdated) {
            // A reloader must be set before a sign-in whose patches change player data. Without
            // one the exception is caught below and the sign-in fails with this message.
            if (!m_SaveReloader) {
                throw std::logic_error("GameSaveManager.ForceLoadSavePlayfab() is not implemented");
            }
            m_SaveReloader(countOne, [fail] {
                Engine::Log::Error("[PostLoginCallback] RetrieveUserData failed");
                fail("RetrieveUserData failed");
            });
        }
        if (response->playerStatisticsUpdated) {
            Calls::GetStatistics(
                [self, countOne](std::shared_ptr<Backend::GetPlayerStatisticsResult> answer) {
                    // The new statistics go into the waiting session before countOne runs, because
                    // that call may publish the session as loginResult. An answer without data
                    // leaves an empty list in place of the old values.
                    if (self && self->tempLoginResult && self->tempLoginResult->InfoResultPayload) {
                        self->tempLoginResult->InfoResultPayload->PlayerStatistics =
                            answer ? answer->Statistics : std::vector<Backend::StatisticValue>();
                    }
                    countOne();
                },
                [fail](const Backend::PlayFabError& error) {
                    const std::string text = "GetStatistics failed :  " + error.GenerateErrorReport();
                    Engine::Log::Error("[PostLoginCallback] " + text);
                    fail(text);
                });
        }
    } catch (const std::exception& failure) {
        fail(failure.what());
    }
}

// Publishes the patched session. This comes before onDone, since the steps that follow hand
// loginResult to the handlers.
void PlayfabInstance::OnPatchSuccessfullyApplied(const std::function<void()>& onDone) {
    loginResult = tempLoginResult;
    tempLoginResult = nullptr;
    if (_postLoginResponse) {
        _postLoginResponse->Done = true;
    }
    if (onDone) {
        onDone();
    }
}

// The last step of a sign-in with patches: it succeeds only once the server time is known. The
// caller that started the sign-in hears first, then those that joined while it ran, all with the
// same session.
void PlayfabInstance::FinishSignIn() {
    const Engine::Ref<PlayfabInstance> self = this;
    RetrieveServerTime([self](bool retrieved) {
        if (!self) {
            return;
        }
        if (!retrieved) {
            self->AbortSignIn("[GetTime] Cannot retrieve Playfab server time so cannot login Playfab");
            return;
        }
        if (self->m_loginSuccessCallback) {
            self->m_loginSuccessCallback(self->loginResult);
        }
        self->m_Waiters->Succeed(self->loginResult);
    });
}

// Undoes a sign-in from any stage, whether the session was still in tempLoginResult or already
// published. The state is cleared before the handlers run, so PlayfabLoggedIn and PatchApplied are
// false when they ask.
void PlayfabInstance::AbortSignIn(const std::string& message) {
    Engine::Log::Error(message);
    tempLoginResult = nullptr;
    loginResult = nullptr;
    _postLoginResponse = nullptr;
    const Backend::PlayFabError error = MakeFacadeError(Backend::PlayFabErrorCode::Success, message);
    if (m_loginFailedCallback) {
        m_loginFailedCallback(error);
    }
    m_Waiters->Fail(error);
    Calls::ForgetAllCredentials();
}

// The ticket is kept in the shared backend session as well as in loginResult, so both have to go.
void PlayfabInstance::Logout() {
    loginResult = nullptr;
    Backend::BackendSession::Shared()->ClientSessionTicket.clear();
}

// ---- Server time ----

void PlayfabInstance::GetTime(std::function<void(const Backend::GetTimeResult&)> onResult, ErrorHandler onError) {
    Backend::GetTimeRequest request;
    // On this edition the call carries the context of the session just received, so loginResult
    // has to be set beforehand.
    if (GetEdition() == Engine::Edition::ZR2024 && loginResult) {
        request.AuthenticationContext = loginResult->AuthenticationContext;
    }
    Log("GetTime...");
    Calls::GetTime(
        request,
        [onResult, onError](std::shared_ptr<Backend::GetTimeResult> answer) {
            if (answer) {
                onResult(*answer);
            } else if (onError) {
                onError(MakeFacadeError(Backend::PlayFabErrorCode::Unknown, "Null function result"));
            }
        },
        Routed(std::move(onError)));
}

// Sets the game clock of this edition from the server, records in retrievedInfosStatus whether
// that worked, and then tells the handler. The edition is captured by value, so the clock is set
// and the handler told even if the facade has gone.
void PlayfabInstance::RetrieveServerTime(std::function<void(bool)> handler) {
    const Engine::Ref<PlayfabInstance> self = this;
    const Engine::Edition edition = GetEdition();
    GetTime(
        [self, handler, edition](const Backend::GetTimeResult& answer) {
            const auto serverUtc =
                QBGame::TimeHelper::Clock::time_point(std::chrono::milliseconds(answer.Time.ToUnixMilliseconds()));
            QBGame::TimeHelper::SetUtcNow(serverUtc, edition);
            if (self) {
                self->retrievedInfosStatus = self->retrievedInfosStatus | RetrievedInfosStatusEnum::ServerTime;
            }
            // The time is read back from the clock rather than taken from the answer, so the log
            // shows what the game will use from now on.
            const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                QBGame::TimeHelper::UtcNow(edition).time_since_epoch());
            Engine::Log::Info("[RetrieveServerTime] Retrieved Playfab server time : " +
                              Engine::DateTime::FromUnixMilliseconds(now.count()).ToString());
            if (handler) {
                handler(true);
            }
        },
        [self, handler](const Backend::PlayFabError& /*error*/) {
            if (self) {
                // Clears just this flag and leaves the others. A failed refresh thus marks the
                // time as not retrieved even if an earlier one had succeeded.
                self->retrievedInfosStatus = self->retrievedInfosStatus & ~RetrievedInfosStatusEnum::ServerTime;
            }
            Engine::Log::Error("[RetrieveServerTime] Cannot retrieve Playfab server time");
            if (handler) {
                handler(false);
            }
        });
}

// ---- Session accessors ----

bool PlayfabInstance::PlayfabLoggedIn() const {
    // False while patches are still being applied, because the session is then in tempLoginResult.
    return loginResult && !loginResult->SessionTicket.empty();
}

bool PlayfabInstance::PatchApplied() const {
    return _postLoginResponse && _postLoginResponse->Done;
}

std::string PlayfabInstance::PlayfabID() const {
    return loginResult ? loginResult->PlayFabId : std::string();
}

// Unlike PlayfabID, this also answers during the patch stage, with the ID of the waiting session.
// A published session comes first, and one without a ticket does not count.
std::string PlayfabInstance::SessionPlayfabID() const {
    if (PlayfabLoggedIn()) {
        return loginResult->PlayFabId;
    }
    return tempLoginResult && !tempLoginResult->SessionTicket.empty() ? tempLoginResult->PlayFabId : std::string();
}

// Callers can tell two cases apart: no value means that no location is known, an empty text that
// the first location has no country code. Further locations are ignored.
std::optional<std::string> PlayfabInstance::GetCountryCode() const {
    if (!loginResult || !loginResult->InfoResultPayload) {
        return std::nullopt;
    }
    const auto& profile = loginResult->InfoResultPayload->PlayerProfile;
    if (!profile || !profile->Locations || profile->Locations->empty()) {
        return std::nullopt;
    }
    return profile->Locations->front().CountryCode.value_or(std::string());
}

const std::vector<Backend::StatisticValue>* PlayfabInstance::MyStatistics() const {
    if (!loginResult || !loginResult->InfoResultPayload || !loginResult->InfoResultPayload->PlayerStatistics) {
        return nullptr;
    }
    // Points into loginResult, so it must not be kept across a logout or another sign-in.
    return &*loginResult->InfoResultPayload->PlayerStatistics;
}

// ---- Error route ----

void PlayfabInstance::OnAnyAPICallFailure(const Backend::PlayFabError& error,
                                          const std::function<void()>& continuation) {
    // Runs before the caller's handler and does not replace it: the continuation follows whatever
    // the error was. For NotAuthorizedByTitle the maintenance handler is called first, then the
    // caller's.
    Engine::Log::Warning("[PlayfabInstance].OnAnyAPICallFailure on " + error.ApiEndpoint + " : " + error.ErrorMessage);
    if (error.Error == Backend::PlayFabErrorCode::NotAuthenticated) {
        Engine::Log::Error("Playfab Not Authenticated ");
    } else if (error.Error == Backend::PlayFabErrorCode::NotAuthorizedByTitle) {
        Log("Maintenance...");
        if (m_onMaintenance) {
            m_onMaintenance();
        }
    }
    if (continuation) {
        continuation();
    }
}

// Wraps a handler so that the facade sees the error first. Once the facade has gone, the handler
// still gets its error, without the log line and the maintenance check.
ErrorHandler PlayfabInstance::Routed(ErrorHandler onError) {
    const Engine::Ref<PlayfabInstance> self = this;
    return [self, onError](const Backend::PlayFabError& error) {
        // Captures by reference, so OnAnyAPICallFailure must call it before returning and must not
        // store it.
        auto handOn = [&onError, &error] {
            if (onError) {
                onError(error);
            }
        };
        if (self) {
            self->OnAnyAPICallFailure(error, handOn);
        } else {
            handOn();
        }
    };
}

void PlayfabInstance::Log(const std::string& tag) const {
    Engine::Log::Info("[PlayfabInstance] " + tag);
}

}  // namespace Quorvel
