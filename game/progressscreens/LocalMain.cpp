/*
 * Shows the victories and podiums of one stage with its mastery icon, reading them from the save
 * of the running edition. Outside the 2024 edition a main-stage tile first checks the connection
 * and stops there when offline.
 */
#include "game/progressscreens/LocalMain.h"

#include <string>

#include "app/services/ServicesManager.h"
#include "engine/scene/GameObject.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"
#include "game/save/zr2024/SaveGlobals.h"

namespace Quorvel {
namespace {

const Engine::Registered<LocalMain> c_LocalMainType("Quorvel.LocalMain");

}  // namespace

void LocalMain::Describe(Engine::TypeBuilder<LocalMain>& type) {
    type.Field("stage", &LocalMain::stage);
    type.Field("victoriesText", &LocalMain::victoriesText);
    type.Field("podiumsText", &LocalMain::podiumsText);
    type.Field("concertText", &LocalMain::concertText);
    type.Field("MasteryIcon", &LocalMain::MasteryIcon);
    type.Field("notConnectedGrey", &LocalMain::notConnectedGrey);
}

void LocalMain::RenderData(int /*level*/) {
    // `Main` and any value other than `Local` take the main-stage numbers.
    const bool local = stage == Stage::Local;
    if (GetEdition() == Engine::Edition::ZR2024) {
        const ZR2024::SaveSharedReadable& shared = ZR2024::CurrentSave().saveSharedReadable;
        victoriesText.SetValue(std::to_string(local ? shared.localVictoriesCount : shared.mainVictoriesCount));
        podiumsText.SetValue(std::to_string(local ? shared.localPodiumsCount : shared.mainPodiumsCount));
        RenderMasteryIcon(MasteryIcon.Get());
        // Leaves before the connection check, so a 2024 tile does not touch the grey cover.
        return;
    }
    if (!local) {
        const bool offline = QBGame::ServicesManager::Instance().ConnectionState() ==
                             QBGame::ServicesManager::ConnectionStates::Disconnected;
        if (notConnectedGrey) {
            // Set in both cases, so a cover left on from an earlier render goes away once the
            // device is online.
            notConnectedGrey->SetActive(offline);
        }
        if (offline) {
            // The texts and the icon keep what they had, under the cover.
            return;
        }
    }
    const SaveSharedReadable& shared = CurrentSave().saveSharedReadable;
    victoriesText.SetValue(std::to_string(local ? shared.localVictories : shared.mainVictories));
    podiumsText.SetValue(std::to_string(local ? shared.localPodiums : shared.mainPodiums));
    RenderMasteryIcon(MasteryIcon.Get());
}

}  // namespace Quorvel
