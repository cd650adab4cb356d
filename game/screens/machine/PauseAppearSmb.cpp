/*
 * Registers the pause-appear behaviour with the engine under its type name.
 */
#include "game/screens/machine/PauseAppearSmb.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<PauseAppearSmb> c_PauseAppearSmbType("ZR2024.PauseAppearSmb");

}  // namespace
}  // namespace Quorvel::ZR2024
