/*
 * Registers a component without behaviour of its own; its presence is the signal.
 */
#include "app/toolkit/behaviours/IgnoreGamepadNavigator.h"

namespace QBGame {
namespace {

const Engine::Registered<IgnoreGamepadNavigator> c_IgnoreGamepadNavigatorType;

}  // namespace
}  // namespace QBGame
