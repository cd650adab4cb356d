/*
 * Hands the localised save-failure text to Main's error pop-up, with its second argument left
 * empty.
 */
#include "app/popups/SaveFailedPopUp.h"

#include <optional>

#include "app/main/Main.h"
#include "app/toolkit/display/LocalizationWrapper.h"

namespace QBGame {

void PopUpSaveFailed() {
    Main::PopUpError(LocalizationWrapper::GetLocalizedText("PlayfabSaveFailed"), std::nullopt);
}

}  // namespace QBGame
