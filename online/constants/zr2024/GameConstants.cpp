#include "online/constants/zr2024/GameConstants.h"

#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/Settings.h"
#include "online/constants/DeploymentSettings.h"

namespace ZR2024::QBGame {
namespace {

const Engine::Setting<std::string> c_Website{"online.website_2024", "https://zarova.example/2024",
                                             "Web site of the 2024 edition"};
const Engine::Setting<std::string> c_SwitchApplicationId{"online.switch_application_id_2024", "01004b8e2d6f1000",
                                                         "Application id of the 2024 title on Switch"};

struct Made {
    Made() {
        constants.PING_ADRESS = ::QBGame::DeploymentSettings::PingAddress();
        constants.GAME_WEBSITE = c_Website.Get();
        constants.Switch_ApplicationId = c_SwitchApplicationId.Get();
        constants.Xbox_ServiceConfigId = ::QBGame::DeploymentSettings::XboxServiceConfigId();
        constants.SonyClientId = ::QBGame::DeploymentSettings::SonyPlayfabClientId();
    }

    GameConstants constants;
};

}  // namespace

const GameConstants& GameConstants::Get() {
    return Engine::ProcessState<Made>().constants;
}

}  // namespace ZR2024::QBGame
