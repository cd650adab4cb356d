/*
 * Registers the type, whose exit behaviour comes entirely from EngineEventSmb.
 */
#include "game/behaviours/ButtonPressedSmb.h"

namespace Quorvel {
namespace {

const Engine::Registered<ButtonPressedSmb> c_ButtonPressedSmbType;

}  // namespace
}  // namespace Quorvel
