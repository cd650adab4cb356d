/*
 * Lets a state raise an error or information pop-up through Main without spelling out the optional
 * arguments.
 */
#include "app/states/ProjectAppState.h"

#include "app/main/Main.h"

namespace QBGame {

void ProjectAppState::PopUpError(const std::string& text) {
    Main::PopUpError(text, std::nullopt);
}

void ProjectAppState::PopUpInfo(const std::string& text) {
    Main::PopUpInfo(text, std::nullopt, std::nullopt, {}, "InfoPopUp");
}

}  // namespace QBGame
