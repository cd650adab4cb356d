/*
 * Creates the static object that registers SelectEventTrigger with the engine.
 */
#include "app/toolkit/behaviours/SelectEventTrigger.h"

namespace QBGame {
namespace {

const Engine::Registered<SelectEventTrigger> c_SelectEventTriggerType;

}  // namespace
}  // namespace QBGame
