#include "app/popups/SaveFailedPopUp.h"

#include <string>

#include "app/main/Main.h"
#include "app/popups/ErrorPopUp.h"
#include "app/states/AppStateKeys.h"
#include "app/toolkit/display/LocalizationWrapper.h"
#include "framework/fsm/FSM.h"

namespace QBGame {

void PopUpSaveFailed() {
    const std::string text = LocalizationWrapper::GetLocalizedText("PlayfabSaveFailed");
    const Engine::Ref<ZADidaz::AdvancedFSM::FSM> fsm = Main::Fsm();
    const std::optional<Engine::Edition> edition = Main::ChosenEdition();
    if (fsm && edition) {
        const auto* shown = dynamic_cast<const ErrorPopUp*>(fsm->GetState(AppKey(ECommonState::Error, *edition)));
        if (shown && shown->Errors().find(text + "\n") != std::string::npos) {
            return;
        }
    }
    Main::PopUpError(text, std::nullopt);
}

}  // namespace QBGame
