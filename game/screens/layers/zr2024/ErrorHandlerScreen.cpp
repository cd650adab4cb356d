/*
 * Closes the network-error pop-up once its button is pressed, by way of the 2024 stack.
 */
#include "game/screens/layers/zr2024/ErrorHandlerScreen.h"

#include "game/popups/zr2024/OneButtonPopup.h"
#include "game/screens/stack/zr2024/GameManager.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<ErrorHandlerScreen> c_ErrorHandlerScreenType;

}  // namespace

void ErrorHandlerScreen::Describe(Engine::TypeBuilder<ErrorHandlerScreen>& type) {
    type.Field("currentScreenBehaviour", &ErrorHandlerScreen::currentScreenBehaviour);
}

void ErrorHandlerScreen::HandleNetworkErrorButtonPressed(OneButtonPopup& popup) {
    // Unsubscribes before RemoveLayer, because the pop-up is destroyed there and its event must
    // not be touched afterwards.
    popup.OnButtonPressedEvent.Unsubscribe(this, &ErrorHandlerScreen::HandleNetworkErrorButtonPressed);
    if (const Engine::Ref<GameManager> manager = GameManager::Instance()) {
        manager->RemoveLayer(&popup, true);
    }
}

}  // namespace Quorvel::ZR2024
