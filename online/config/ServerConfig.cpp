#include "online/config/ServerConfig.h"

#include "engine/core/device/Device.h"
#include "engine/core/text/Strings.h"
#include "online/backend/BackendSession.h"
#include "online/config/VersionHelper.h"
#include "online/config/VersionStruct.h"
#include "online/downloads/JsonDownloadRequest.h"
#include "online/library/PlayFabOnlineLogger.h"

namespace Quorvel::PlayfabOnline {

void ServerConfig::RetrieveConfiguration(const std::string& addressTemplate, std::function<void()> completion,
                                         std::optional<std::vector<float>> retryDelays) {
    const std::string address = Engine::Strings::Replace(addressTemplate, "{0}", Engine::Device::PlatformName());
    const bool retry = retryDelays && !retryDelays->empty();
    const std::weak_ptr<ServerConfig> weak = weak_from_this();
    try {
        JsonDownloadRequest<EnvRoot>::Send(
            address,
            [weak, completion](Engine::WebResult outcome, const std::shared_ptr<EnvRoot>& document,
                               const std::string&) {
                const std::shared_ptr<ServerConfig> config = weak.lock();
                if (config == nullptr) {
                    return;
                }
                config->OnDocument(outcome == Engine::WebResult::Success, document.get());
                if (completion) {
                    completion();
                }
            },
            retry, retry ? std::move(retryDelays) : std::nullopt);
    } catch (const std::exception& failure) {
        PlayFabOnlineLogger::Instance()->LogException(failure);
        Env.reset();
        Status = ConfigurationStatus::Unavailable;
        if (completion) {
            completion();
        }
    }
}

void ServerConfig::OnDocument(bool succeeded, const EnvRoot* document) {
    if (!succeeded) {
        Env.reset();
        Status = ConfigurationStatus::Unavailable;
        return;
    }
    if (document == nullptr || document->env.empty()) {
        return;
    }
    // A version that does not parse throws here, before anything changed; the download turns it into a failure.
    const VersionStruct app = VersionStruct::Parse(VersionHelper::GetVersion());
    for (const PlayfabOnline::Env& entry : document->env) {
        const VersionStruct served = VersionStruct::Parse(entry.version);
        if (served.Major == app.Major && served.Minor == app.Minor) {
            Env = entry;
            Status = ConfigurationStatus::Available;
            return;
        }
    }
    PlayFabOnlineLogger::Instance()->LogError("ServerConfig", "Didn't found any configured version to connect to");
}

void ServerConfig::SetConfiguration() const {
    if (Status == ConfigurationStatus::Available && Env) {
        Backend::BackendSession::SetTitleId(Env->titleId);
    }
}

}  // namespace Quorvel::PlayfabOnline
