#include "online/constants/zr2025/GameConstants.h"

#include "engine/core/object/Edition.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/Settings.h"
#include "online/config/ServerConfigRetriever.h"
#include "online/constants/DeploymentSettings.h"

namespace QBGame {
namespace {

const Engine::Setting<std::string> c_Website{"online.website_2025", "https://zarova.example/2025",
                                             "Web site of the 2025 edition"};
const Engine::Setting<std::string> c_SwitchApplicationId{"online.switch_application_id_2025", "01007a3c5e9d2000",
                                                         "Application id of the 2025 title on Switch"};

struct Made {
    Made() {
        constants.PING_ADRESS = DeploymentSettings::PingAddress();
        constants.GAME_WEBSITE = c_Website.Get();
        constants.Switch_ApplicationId = c_SwitchApplicationId.Get();
        constants.Xbox_ServiceConfigId = DeploymentSettings::XboxServiceConfigId();
        constants.SonyAuthServer_Playfab_ClientId = DeploymentSettings::SonyPlayfabClientId();
        constants.SonyAuthServer_KAVRIN_ClientId = DeploymentSettings::SonyKavrinClientId();
        constants.SonyAuthServer_KAVRIN_ClientSecret = DeploymentSettings::SonyKavrinClientSecret();
        constants.GameCoreTokenPlayfabUrl = DeploymentSettings::GameCoreTokenPlayfabUrl();
        constants.GameCoreTokenKavrinUrl = DeploymentSettings::GameCoreTokenKavrinUrl();
        constants.Kavrin_TitleId = DeploymentSettings::KavrinTitleId();
        constants.Kavrin_SecretKey = DeploymentSettings::KavrinSecretKey();
        const std::string configuration =
            Quorvel::PlayfabOnline::ServerConfigRetriever(Engine::Edition::ZR2025).AddressTemplate();
        constants.DownloadTestFileUrl =
            configuration.substr(0, configuration.rfind("/config/")) + "/assets/testdownloadfile";
    }

    GameConstants constants;
};

}  // namespace

const GameConstants& GameConstants::Get() {
    return Engine::ProcessState<Made>().constants;
}

}  // namespace QBGame
