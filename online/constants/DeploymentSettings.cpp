#include "online/constants/DeploymentSettings.h"

#include "engine/core/storage/Settings.h"

namespace QBGame {
namespace {

const Engine::Setting<std::string> c_PingAddress{"online.ping_address", "127.0.0.1",
                                                 "IPv4 address that the internet check pings"};
const Engine::Setting<std::string> c_XboxServiceConfigId{"online.xbox_service_config_id",
                                                         "5b0e8d3a-71c4-4f2e-9a06-2f4c8e1d7b93",
                                                         "Service configuration id of the title on Xbox"};
const Engine::Setting<std::string> c_SonyPlayfabClientId{"online.sony_playfab_client_id",
                                                         "c41f7a2e-93d8-4b15-8e6a-0d2b9f5c3e71",
                                                         "Client id for signing in to the backend on PlayStation"};
const Engine::Setting<std::string> c_SonyKavrinClientId{
    "online.sony_kavrin_client_id", "8e2d4c6b-15a7-4f93-b0c8-6a1e3d9f2b54",
    "Client id for signing in to the online services on PlayStation"};
const Engine::Setting<std::string> c_SonyKavrinClientSecret{"online.sony_kavrin_client_secret", "",
                                                            "Client secret of that client id"};
const Engine::Setting<std::string> c_GameCoreTokenPlayfabUrl{"online.gamecore_token_playfab_url",
                                                             "https://127.0.0.1:47443/backend/",
                                                             "Relying party of the backend's GameCore token"};
const Engine::Setting<std::string> c_GameCoreTokenKavrinUrl{"online.gamecore_token_kavrin_url",
                                                            "https://127.0.0.1:11700/Kavrin.Api.Auth.AuthorizationApi",
                                                            "Token endpoint of the online services"};
const Engine::Setting<std::string> c_KavrinTitleId{"online.kavrin_title_id", "ZR7K2",
                                                   "Title id of the online services"};
const Engine::Setting<std::string> c_KavrinSecretKey{"online.kavrin_secret_key", "",
                                                     "Title secret key of the online services"};

}  // namespace

std::string DeploymentSettings::PingAddress() {
    return c_PingAddress.Get();
}

std::string DeploymentSettings::XboxServiceConfigId() {
    return c_XboxServiceConfigId.Get();
}

std::string DeploymentSettings::SonyPlayfabClientId() {
    return c_SonyPlayfabClientId.Get();
}

std::string DeploymentSettings::SonyKavrinClientId() {
    return c_SonyKavrinClientId.Get();
}

std::string DeploymentSettings::SonyKavrinClientSecret() {
    return c_SonyKavrinClientSecret.Get();
}

std::string DeploymentSettings::GameCoreTokenPlayfabUrl() {
    return c_GameCoreTokenPlayfabUrl.Get();
}

std::string DeploymentSettings::GameCoreTokenKavrinUrl() {
    return c_GameCoreTokenKavrinUrl.Get();
}

std::string DeploymentSettings::KavrinTitleId() {
    return c_KavrinTitleId.Get();
}

std::string DeploymentSettings::KavrinSecretKey() {
    return c_KavrinSecretKey.Get();
}

}  // namespace QBGame
