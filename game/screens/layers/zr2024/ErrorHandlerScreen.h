#pragma once

#include "game/screens/layers/zr2024/ScreenBehaviour.h"

namespace Quorvel::ZR2024 {

/// The 2024 screens' common base, which knows the screen that handles network errors: itself. Main thread only.
class ErrorHandlerScreen : public ScreenBehaviour {
public:
    static void Describe(Engine::TypeBuilder<ErrorHandlerScreen>& type);

    Engine::Ref<ScreenBehaviour> CurrentScreenBehaviour() const { return currentScreenBehaviour; }

protected:
    Engine::Ref<ScreenBehaviour> currentScreenBehaviour;
};

}  // namespace Quorvel::ZR2024
