/*
 * Creates the static object that registers Touchable with the engine.
 */
#include "app/toolkit/behaviours/Touchable.h"

namespace QBGame {
namespace {

const Engine::Registered<Touchable> c_TouchableType;

}  // namespace
}  // namespace QBGame
