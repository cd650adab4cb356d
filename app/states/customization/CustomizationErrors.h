#pragma once

#include <string>

#include "app/main/Main.h"
#include "app/toolkit/display/LocalizationWrapper.h"

namespace QBGame {

/// The error pop-up of the customisation and profile states. It offers its "Ok" button, since an error pop-up without
/// an action shows no button at all and could not be closed.
inline void ShowCustomizationError(const std::string& term) {
    Main::PopUp(
        LocalizationWrapper::GetLocalizedText(term), std::nullopt, std::nullopt, {}, {}, {}, [] {}, {},
        std::string("RedPopUp"));
}

}  // namespace QBGame
