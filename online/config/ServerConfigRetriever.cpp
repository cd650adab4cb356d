#include "online/config/ServerConfigRetriever.h"

#include "engine/core/storage/Settings.h"
#include "online/library/PlayFabOnlineLogger.h"

namespace Quorvel::PlayfabOnline {
namespace {

const Engine::Setting<std::string> c_ConfigHost2025{"online.config_host_2025", "https://127.0.0.1:47443/zr2025",
                                                    "Configuration host of the 2025 edition"};
const Engine::Setting<std::string> c_ConfigHost2024{"online.config_host_2024", "https://127.0.0.1:47443/zr2024",
                                                    "Configuration host of the 2024 edition"};

}  // namespace

ServerConfigRetriever::ServerConfigRetriever(Engine::Edition edition) : m_Edition(edition) {}

std::string ServerConfigRetriever::AddressTemplate() const {
    const std::string host = m_Edition == Engine::Edition::ZR2024 ? c_ConfigHost2024.Get() : c_ConfigHost2025.Get();
    return host + "/config/{0}.json";
}

void ServerConfigRetriever::ConfigureServerEnvironnement(std::function<void(unsigned status)> callback) {
    if (m_Config->Status != ConfigurationStatus::Unavailable) {
        return;
    }
    const std::weak_ptr<ServerConfig> weak = m_Config;
    m_Config->RetrieveConfiguration(AddressTemplate(), [weak, callback] {
        const std::shared_ptr<ServerConfig> config = weak.lock();
        if (config == nullptr) {
            return;
        }
        if (config->Status == ConfigurationStatus::Available) {
            config->SetConfiguration();
        } else {
            PlayFabOnlineLogger::Instance()->LogError("ServerConfig", "Failed to retrieve/set Server configuration");
        }
        if (callback) {
            callback(static_cast<unsigned>(config->Status));
        }
    });
}

}  // namespace Quorvel::PlayfabOnline
