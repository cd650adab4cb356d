#include "online/config/ServerConfig.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/core/device/Device.h"
#include "engine/core/text/Strings.h"
#include "online/backend/BackendSession.h"
#include "online/config/VersionHelper.h"
#include "online/config/VersionStruct.h"
#include "online/downloads/JsonDownloadRequest.h"
#include "online/library/PlayFabOnlineLogger.h"

namespace Quorvel::PlayfabOnline {
namespace {

bool IsPlainTitleId(std::string_view id) {
    constexpr std::size_t c_LongestId = 64;
    const auto plain = [](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) != 0 || letter == '-' || letter == '_';
    };
    return !id.empty() && id.size() <= c_LongestId && std::ranges::all_of(id, plain);
}

}  // namespace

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
            // The title id becomes part of the backend's address, where anything but a plain id could send the
            // player's session elsewhere.
            if (!IsPlainTitleId(entry.titleId)) {
                PlayFabOnlineLogger::Instance()->LogError(
                    "ServerConfig", "The configured title id is not one: \"" + entry.titleId + "\"");
                Env.reset();
                Status = ConfigurationStatus::Unavailable;
                return;
            }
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
