/*
 * Registers the pause-disappear behaviour with the engine under its type name.
 */
#include "game/screens/machine/PauseDisappearSmb.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<PauseDisappearSmb> c_PauseDisappearSmbType("ZR2024.PauseDisappearSmb");

}  // namespace
}  // namespace Quorvel::ZR2024
