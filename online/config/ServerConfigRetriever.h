#pragma once

#include <functional>
#include <memory>

#include "engine/core/object/Edition.h"
#include "online/config/ServerConfig.h"

namespace Quorvel::PlayfabOnline {

/// Finds the backend environment of one edition on that edition's configuration host (the settings
/// `online.config_host_2025` and `online.config_host_2024`) and hands its title to the backend client. The session
/// facade keeps one for each edition. Main thread only.
class ServerConfigRetriever {
public:
    explicit ServerConfigRetriever(Engine::Edition edition);

    /// Unless already available: downloads, selects, and calls `callback` with the status (1 available, 0 not).
    /// Once available it does nothing, the callback included.
    void ConfigureServerEnvironnement(std::function<void(unsigned status)> callback);

    ServerConfig& Config() { return *m_Config; }
    const ServerConfig& Config() const { return *m_Config; }
    Engine::Edition GetEdition() const { return m_Edition; }

    /// "https://host/.../config/{0}.json" for this edition.
    std::string AddressTemplate() const;

private:
    Engine::Edition m_Edition;
    std::shared_ptr<ServerConfig> m_Config = std::make_shared<ServerConfig>();
};

}  // namespace Quorvel::PlayfabOnline
