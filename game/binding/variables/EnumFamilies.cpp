/*
 * Ties the Medal, InputId and GameModes families to the names that content uses for them. An alias
 * such as MedalVariable is only another spelling of a template instance and leaves no text behind,
 * so each constant pairs the instance with its full name as a string. Nothing here reads the
 * constants afterwards; constructing them is their whole purpose.
 */
#include "game/binding/variables/EnumFamilies.h"

namespace Quorvel::DataAssets {
namespace {

const Engine::Registered<Variables::MedalVariable> c_MedalVariable("Quorvel.DataAssets.Variables.MedalVariable");
const Engine::Registered<Variables::MedalOnChangeVariable> c_MedalOnChangeVariable(
    "Quorvel.DataAssets.Variables.MedalOnChangeVariable");
const Engine::Registered<Variables::MedalReference> c_MedalReference("Quorvel.DataAssets.Variables.MedalReference");
const Engine::Registered<Variables::InputIdVariable> c_InputIdVariable("Quorvel.DataAssets.Variables.InputIdVariable");
const Engine::Registered<Variables::InputIdOnChangeVariable> c_InputIdOnChangeVariable(
    "Quorvel.DataAssets.Variables.InputIdOnChangeVariable");
const Engine::Registered<Variables::InputIdReference> c_InputIdReference(
    "Quorvel.DataAssets.Variables.InputIdReference");
const Engine::Registered<Variables::GameModesVariable> c_GameModesVariable(
    "Quorvel.DataAssets.Variables.GameModesVariable");
const Engine::Registered<Variables::GameModesOnChangeVariable> c_GameModesOnChangeVariable(
    "Quorvel.DataAssets.Variables.GameModesOnChangeVariable");
const Engine::Registered<Variables::GameModesReference> c_GameModesReference(
    "Quorvel.DataAssets.Variables.GameModesReference");
const Engine::Registered<Collections::MedalList> c_MedalList("Quorvel.DataAssets.Collections.MedalList");
// The items are Refs to the plain variable type. OnChangeVariable<Medal> derives from that type,
// so an on-change variable fits in this list as well and keeps its own SetValue.
const Engine::Registered<Collections::MedalVariableList> c_MedalVariableList(
    "Quorvel.DataAssets.Collections.MedalVariableList");
const Engine::Registered<Collections::InputIdList> c_InputIdList("Quorvel.DataAssets.Collections.InputIdList");
const Engine::Registered<Collections::InputIdVariableList> c_InputIdVariableList(
    "Quorvel.DataAssets.Collections.InputIdVariableList");

}  // namespace
}  // namespace Quorvel::DataAssets
