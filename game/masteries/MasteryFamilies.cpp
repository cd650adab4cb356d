/*
 * Registers the shared-value types that wrap a mastery, for both editions, each under a fixed
 * string name.
 */
#include "game/masteries/MasteryFamilies.h"

namespace Quorvel::DataAssets::Variables {
namespace {

// Nothing here reads these constants: constructing them during static initialisation is their
// whole use, so an unread one is not dead code.
const Engine::Registered<MasteryVariable> c_MasteryVariable("ZR2025.Quorvel.DataAssets.Variables.MasteryVariable");
const Engine::Registered<MasteryOnChangeVariable> c_MasteryOnChangeVariable(
    "ZR2025.Quorvel.DataAssets.Variables.MasteryOnChangeVariable");
const Engine::Registered<MasteryReference> c_MasteryReference("ZR2025.Quorvel.DataAssets.Variables.MasteryReference");
const Engine::Registered<MasteryLinker> c_MasteryLinker("ZR2025.Quorvel.DataAssets.Variables.MasteryLinker");
const Engine::Registered<Link::LinkableMastery> c_LinkableMastery("ZR2025.Quorvel.Link.LinkableMastery");
// The 2024 types share their short names with the 2025 ones, so the namespace and the name's
// prefix have to change together.
const Engine::Registered<ZR2024::DataAssets::Variables::MasteryOnChangeVariable> c_ZR2024MasteryOnChangeVariable(
    "ZR2024.Quorvel.DataAssets.Variables.MasteryOnChangeVariable");
const Engine::Registered<ZR2024::DataAssets::Variables::MasteryLinker> c_ZR2024MasteryLinker(
    "ZR2024.Quorvel.DataAssets.Variables.MasteryLinker");
const Engine::Registered<ZR2024::Link::LinkableMastery> c_ZR2024LinkableMastery("ZR2024.Quorvel.Link.LinkableMastery");

}  // namespace
}  // namespace Quorvel::DataAssets::Variables
