#include "game/screens/layers/zr2024/ErrorHandlerScreen.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<ErrorHandlerScreen> c_ErrorHandlerScreenType;

}  // namespace

void ErrorHandlerScreen::Describe(Engine::TypeBuilder<ErrorHandlerScreen>& type) {
    type.Field("currentScreenBehaviour", &ErrorHandlerScreen::currentScreenBehaviour);
}

}  // namespace Quorvel::ZR2024
