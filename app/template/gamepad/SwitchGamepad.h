#pragma once

#include "app/template/gamepad/GamepadComponent.h"

namespace QBGame::Inputs {

/// A place for the console's own controllers, which the system does not support: it reads as the base and nothing
/// makes one.
class SwitchGamepad : public GamepadComponent {};

}  // namespace QBGame::Inputs
