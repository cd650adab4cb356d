#pragma once

#include "framework/object/QBBehaviour.h"

namespace QBGame {

/// Keeps the button beside it out of the gamepad's navigation.
class IgnoreGamepadNavigator : public ZADidaz::QBBehaviour {};

}  // namespace QBGame
