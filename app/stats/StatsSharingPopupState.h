#pragma once

#include <string>

#include "app/menus/MenuState.h"

namespace QBGame {

/// The pop-up in which the user picks the network that the statistics image is sized for; the share sheet then lets
/// the user choose where it really goes. It sends its choice to the statistics screen once it has closed. Main
/// thread only.
class StatsSharingPopupState : public MenuState {
public:
    StatsSharingPopupState();

    void Enter() override;
    void Exit() override;
    bool OnUIButton(Engine::Button& button) override;

    void CloseThenSendSelectedPlateform(const std::string& target);
};

}  // namespace QBGame
