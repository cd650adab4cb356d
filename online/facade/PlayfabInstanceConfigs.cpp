// The facade's server environment, signed content addresses and the content server's configurations.

#include <fmt/format.h>

#include "app/globals/GameGlobals.h"
#include "app/globals/TimeHelper.h"
#include "app/globals/zr2024/GameGlobals.h"
#include "engine/core/log/Log.h"
#include "engine/core/reflection/Enum.h"
#include "game/seasons/CorrectedClock.h"
#include "game/seasons/HappyHoursConfig.h"
#include "game/seasons/SeasonsConfig.h"
#include "game/stage/StageStateConfig.h"
#include "online/config/ServerConfigRetriever.h"
#include "online/constants/zr2024/GameConstants.h"
#include "online/constants/zr2025/GameConstants.h"
#include "online/downloads/JsonDownloadRequest.h"
#include "online/facade/PlayfabInstance.h"

namespace Quorvel {
namespace {

using Wrapper = PlayfabOnline::PlayfabWrapper;
using Outcome = Engine::WebResult;

// The configuration files are fetched once per call, through a freshly signed address.
template <class Config>
void DownloadConfig(Engine::Edition edition, const std::string& path,
                    std::function<void(Outcome, std::shared_ptr<Config>, const std::string&)> onResult) {
    // The modifier given here turns the configured path into a signed address before the download
    // starts, by way of GetPrivateCDNAssetUrl. It captures the edition rather than a facade
    // pointer, so the facade is looked up only when the address is needed and may have been
    // destroyed by then.
    PlayfabOnline::JsonDownloadRequest<Config>::Send(
        path, std::move(onResult), false, std::nullopt,
        [edition](const std::string& address, std::function<void(const std::string&)> continuation) {
            if (PlayfabInstance* instance = PlayfabInstance::Instance(edition)) {
                instance->GetPrivateCDNAssetUrl(address, std::move(continuation));
                // Leaving here keeps the continuation to one call: it has been moved into the
                // signing request, which answers it on success and on failure.
                return;
            }
            // Without a facade nothing can sign the address: the download fails rather than waiting for ever.
            continuation(std::string());
        });
}

// Gives the text for log messages only; the schedule itself is chosen by the enum value in
// RunningSkuSchedule. Each edition keeps its current SKU in its own globals, with its own enum
// type.
std::string SkuName(Engine::Edition edition) {
    if (edition == Engine::Edition::ZR2024) {
        return Engine::EnumName(::ZR2024::QBGame::GameGlobals::Get().CurrentSku);
    }
    return Engine::EnumName(QBGame::GameGlobals::CurrentSku());
}

std::string Span(const Engine::TimeSpan& span) {
    return span.ToString();
}

/// The schedule of the SKU that the edition runs, or null when the configuration has none for it.
template <class Config>
auto RunningSkuSchedule(Engine::Edition edition, const Config& config) {
    // The two calls pass different enum types, but the conditional needs one common result type,
    // so both GetConfig overloads have to return compatible pointers. The SKU is read when the
    // download answers, not when it was requested.
    return edition == Engine::Edition::ZR2024 ? config.GetConfig(::ZR2024::QBGame::GameGlobals::Get().CurrentSku)
                                              : config.GetConfig(QBGame::GameGlobals::CurrentSku());
}

// PathsOf fills this by position. All three members are strings, so a changed order here still
// compiles but would send each retrieval to the wrong file.
struct ConfigPaths {
    std::string happyHours;
    std::string stageState;
    std::string seasons;
};

ConfigPaths PathsOf(Engine::Edition edition) {
    if (edition == Engine::Edition::ZR2024) {
        const auto& constants = ::ZR2024::QBGame::GameConstants::Get();
        return {constants.HappyHoursUrl, constants.StageStateConfigUrl, constants.SeasonsUrl};
    }
    const auto& constants = QBGame::GameConstants::Get();
    return {constants.HappyHoursUrl, constants.StageStateConfigUrl, constants.SeasonsUrl};
}

}  // namespace

// Passes the retriever's status to the handler, where 1 means success. After a success, later
// calls answer 1 at once, inside the call, without asking again. Any other status leaves the flag
// false, so the next call makes a new attempt.
void PlayfabInstance::RetrieveServerConfig(std::function<void(unsigned)> handler) {
    if (serverConfigRetrieved) {
        if (handler) {
            handler(1);
        }
        return;
    }
    // The answer may arrive after the facade is destroyed. The handle then reads null and the
    // callback ends without calling the handler.
    const Engine::Ref<PlayfabInstance> self = this;
    serverConfigRetriever->ConfigureServerEnvironnement([self, handler](unsigned status) {
        if (!self) {
            return;
        }
        // Set before the handler runs, so a handler that asks ServerConfigRetrieved, or calls this
        // method again, already sees the outcome.
        self->serverConfigRetrieved = status == 1;
        if (handler) {
            handler(status);
        }
        // The handler is foreign code and may have destroyed the facade, so the handle is tested
        // again before its members are used.
        if (!self) {
            return;
        }
        if (status != 1) {
            Engine::Log::Info("Cannot retrieve Playfab server info");
            return;
        }
        // The flag is added with a bitwise or, which keeps the flags that other retrievals have
        // set. The handler has already run at this point, so code that needs this flag or the
        // event setting below cannot count on them inside the handler.
        self->retrievedInfosStatus = self->retrievedInfosStatus | RetrievedInfosStatusEnum::ServerInfos;
        // Relies on status 1 coming with a filled Env; the accessors below, which can be called at
        // any time, test it instead.
        const auto& env = *self->serverConfigRetriever->Config().Env;
        Wrapper::SetCustomFuncsGeneratePlaystreamEvents(env.customFuncsGeneratePlaystreamEvents);
        Engine::Log::Info("Retrieved Playfab Env " + env.titleId + " - CDN - " + env.cdnPrivateAddress);
    });
}

// Reads the retriever's present configuration at each call and returns a copy, or nullopt as long
// as there is no environment.
std::optional<std::string> PlayfabInstance::TitleId() const {
    const auto& env = serverConfigRetriever->Config().Env;
    return env ? std::optional(env->titleId) : std::nullopt;
}

std::optional<std::string> PlayfabInstance::CdnPrivateAddress() const {
    const auto& env = serverConfigRetriever->Config().Env;
    return env ? std::optional(env->cdnPrivateAddress) : std::nullopt;
}

std::optional<std::string> PlayfabInstance::CdnPublicAddress() const {
    const auto& env = serverConfigRetriever->Config().Env;
    return env ? std::optional(env->cdnPublicAddress) : std::nullopt;
}

void PlayfabInstance::GetCDNUrlForFile(const std::string& path, ResultHandler<GetCDNUrlForFileResult> onResult,
                                       ErrorHandler onError) {
    Log("GetCDNUrlForFile... " + path);
    // Treats a missing answer or an empty address as an error, so a success handler can read Url
    // without testing it. This error is created here and goes straight to the caller's handler,
    // not through the route.
    auto onAnswer = [onResult, onError](std::shared_ptr<GetCDNUrlForFileResult> answer) {
        if (!answer || answer->Url.empty()) {
            if (onError) {
                onError(MakeFacadeError(c_UnknownError, "GetCDNUrlForFile result is null"));
            }
            return;
        }
        if (onResult) {
            onResult(std::move(answer));
        }
    };
    // The lambda above took its own copy of onError; moving it into Routed any earlier would leave
    // that copy empty.
    Wrapper::GetCDNUrlForFile(path, onAnswer, Routed(std::move(onError)));
}

// Folds success and failure into a single string callback, so a download that waits for its
// address gets an answer either way.
void PlayfabInstance::GetPrivateCDNAssetUrl(const std::string& path, std::function<void(const std::string&)> handler) {
    GetCDNUrlForFile(
        path,
        [handler](std::shared_ptr<GetCDNUrlForFileResult> answer) {
            if (handler) {
                handler(answer->Url);
            }
        },
        [handler](const Backend::PlayFabError& error) {
            Engine::Log::Error("[PlayfabInstance].GetPrivateCDNAssetUrl Failed " + error.GenerateErrorReport());
            // The waiting download goes on with no address and fails by itself.
            if (handler) {
                handler(std::string());
            }
        });
}

void PlayfabInstance::RetrieveHappyHoursConfig(std::function<void(bool)> handler) {
    const Engine::Ref<PlayfabInstance> self = this;
    // Captured by value, because the callback still needs the edition to pick the SKU when the
    // facade no longer exists.
    const Engine::Edition edition = GetEdition();
    DownloadConfig<MultiplayerShared::HappyHoursConfig>(
        edition, PathsOf(edition).happyHours,
        [self, edition, handler](Outcome outcome, std::shared_ptr<MultiplayerShared::HappyHoursConfig> config,
                                 const std::string& error) {
            if (outcome != Outcome::Success) {
                if (handler) {
                    handler(false);
                }
                Engine::Log::Error("RetrieveHappyHours failed " + error);
                return;
            }
            // A file that was downloaded but lists no SKU counts as a failure, and nothing stored
            // is touched.
            if (!config || config->Skus.empty()) {
                if (handler) {
                    handler(false);
                }
                return;
            }
            const auto schedule = RunningSkuSchedule(edition, *config);
            if (!schedule) {
                Engine::Log::Error(fmt::format("No Happy Hour found for this sku : {}", SkuName(edition)));
                if (handler) {
                    handler(false);
                }
                return;
            }
            // Storing comes before the handler, which can therefore read HappyHours() at once. If
            // the facade is gone, nothing is stored but the handler still gets true: it reports
            // the retrieval, not the storing.
            if (self) {
                self->_happyHourServerTypeConfig = schedule;
                self->retrievedInfosStatus = self->retrievedInfosStatus | RetrievedInfosStatusEnum::HappyHours;
            }
            Engine::Log::Info(
                fmt::format("RetrieveHappyHours Success - Time Remaining In Happy Hour: {} Next Happy Hour : {}",
                            Span(schedule->TimeRemainingInHappyHour()), Span(schedule->TimeUntilNextHappyHour())));
            if (handler) {
                handler(true);
            }
        });
}

// Unlike the happy hours and the seasons, this configuration is not split by SKU, so the whole
// object is stored as it arrives.
void PlayfabInstance::RetrieveStageStateConfig(std::function<void(bool)> handler) {
    const Engine::Ref<PlayfabInstance> self = this;
    DownloadConfig<MultiplayerShared::StageStateConfig>(
        GetEdition(), PathsOf(GetEdition()).stageState,
        [self, handler](Outcome outcome, std::shared_ptr<MultiplayerShared::StageStateConfig> config,
                        const std::string& error) {
            if (outcome != Outcome::Success) {
                Engine::Log::Error("RetrieveStageStateConfig Failed " + error);
                if (handler) {
                    handler(false);
                }
                return;
            }
            if (!config) {
                if (handler) {
                    handler(false);
                }
                return;
            }
            if (self) {
                self->stageStateConfig = config;
                self->retrievedInfosStatus = self->retrievedInfosStatus | RetrievedInfosStatusEnum::StageState;
            }
            if (handler) {
                handler(true);
            }
        });
}

void PlayfabInstance::RetrieveSeasonsConfig(std::function<void(bool)> handler) {
    // Only the Unavailable status stops the retrieval; with any other status the download goes
    // ahead. The refusal reaches the handler inside this call, before it returns.
    if (serverConfigRetriever->Config().Status == PlayfabOnline::ConfigurationStatus::Unavailable) {
        Engine::Log::Warning("RetrieveSeasonsConfig called but Environment Config is not available");
        if (handler) {
            handler(false);
        }
        return;
    }
    const Engine::Ref<PlayfabInstance> self = this;
    const Engine::Edition edition = GetEdition();
    DownloadConfig<MultiplayerShared::SeasonsConfig>(
        edition, PathsOf(edition).seasons,
        [self, edition, handler](Outcome outcome, std::shared_ptr<MultiplayerShared::SeasonsConfig> config,
                                 const std::string& error) {
            if (outcome != Outcome::Success) {
                if (handler) {
                    handler(false);
                }
                Engine::Log::Error("RetrieveSeasonsConfig Failed " + error);
                return;
            }
            if (!config || config->Skus.empty()) {
                if (handler) {
                    handler(false);
                }
                return;
            }
            const auto schedule = RunningSkuSchedule(edition, *config);
            if (!schedule) {
                Engine::Log::Error("RetrieveSeasonsConfig Failed : No " + SkuName(edition) + " season found");
                if (handler) {
                    handler(false);
                }
                return;
            }
            // Gives the schedule its clock before anyone else receives it: the facade, the
            // masteries and the log below share this one object. The clock captures only the
            // edition, so it does not depend on this facade's lifetime.
            schedule->GetUTCNow = [edition] { return MultiplayerShared::CorrectedUtcNow(edition); };
            if (self) {
                self->_seasonsSKUConfig = schedule;
                self->retrievedInfosStatus = self->retrievedInfosStatus | RetrievedInfosStatusEnum::Seasons;
                // Runs after the schedule is stored and before the caller's handler, and again on
                // every successful retrieval, so the hook has to accept a season it has seen
                // before.
                if (edition == Engine::Edition::ZR2024 && self->m_SeasonsMasteries) {
                    self->m_SeasonsMasteries(schedule);
                }
            }
            // Uses the local pointer, which stays valid even if the facade is gone or the
            // masteries hook replaced the stored schedule.
            Engine::Log::Info(fmt::format("RetrieveSeasons Success - Time Remaining In Season: {} Next Season : {}",
                                          Span(schedule->TimeRemainingInSeason()),
                                          Span(schedule->TimeUntilNextSeason())));
            if (handler) {
                handler(true);
            }
        });
}

// Worked out anew at each call, so the answer changes as time passes without another download.
// With ten minutes left the span is not zero and the result is true; a zero span, or no schedule
// yet, gives false.
bool PlayfabInstance::IsHappyhours() const {
    if (!_happyHourServerTypeConfig) {
        return false;
    }
    return _happyHourServerTypeConfig->TimeRemainingInHappyHour() != Engine::TimeSpan();
}

}  // namespace Quorvel
