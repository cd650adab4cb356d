#pragma once

#include "game/screens/layers/zr2024/ScreenBehaviour.h"

namespace Quorvel::ZR2024 {

class OneButtonPopup;

/// The 2024 screens' common base, which knows the screen that handles network errors: itself. A screen that shows the
/// network-error pop-up subscribes `HandleNetworkErrorButtonPressed` to its button, which takes the pop-up away.
/// Main thread only.
class ErrorHandlerScreen : public ScreenBehaviour {
public:
    static void Describe(Engine::TypeBuilder<ErrorHandlerScreen>& type);

    Engine::Ref<ScreenBehaviour> CurrentScreenBehaviour() const { return currentScreenBehaviour; }

    /// Stops listening to the pop-up's button and removes the pop-up from the 2024 stack, destroying it.
    virtual void HandleNetworkErrorButtonPressed(OneButtonPopup& popup);

protected:
    Engine::Ref<ScreenBehaviour> currentScreenBehaviour;

private:
    // The console's network-error event; nothing raises it on the phone.
    void User_OnNetworkErrorEvent(bool /*error*/) {}
};

}  // namespace Quorvel::ZR2024
