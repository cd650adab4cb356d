// Registers the 2024 progression list assets and the 2024 mastery's shared value types.
#include "game/masteries/zr2024/ProgressionAssets.h"

#include "game/career/zr2024/CareerContent.h"

namespace Quorvel::ZR2024::DataAssets {
namespace {

// Each constant does its work in its constructor, during static initialisation, in the order
// written here. The compiler does not compare the string with the type, so a mistyped name still
// builds.
const Engine::Registered<Variables::MasteryVariable> c_MasteryVariable(
    "ZR2024.Quorvel.DataAssets.Variables.MasteryVariable");
const Engine::Registered<Variables::MasteryReference> c_MasteryReference(
    "ZR2024.Quorvel.DataAssets.Variables.MasteryReference");
const Engine::Registered<Collections::CareerAchievementList> c_CareerAchievementList(
    "ZR2024.Quorvel.DataAssets.Collections.CareerAchievementList");
// The variable lists hold Engine::Ref elements, while the lists of references hold shared
// pointers, so the two kinds are distinct types and need a name each.
const Engine::Registered<Collections::CareerAchievementVariableList> c_CareerAchievementVariableList(
    "ZR2024.Quorvel.DataAssets.Collections.CareerAchievementVariableList");
const Engine::Registered<Collections::CareerSkillList> c_CareerSkillList(
    "ZR2024.Quorvel.DataAssets.Collections.CareerSkillList");
const Engine::Registered<Collections::CareerSkillVariableList> c_CareerSkillVariableList(
    "ZR2024.Quorvel.DataAssets.Collections.CareerSkillVariableList");
// The element type comes from the outer Quorvel::DataAssets namespace, yet the list carries the
// ZR2024 prefix like its neighbours.
const Engine::Registered<Collections::GameModesList> c_GameModesList(
    "ZR2024.Quorvel.DataAssets.Collections.GameModesList");
const Engine::Registered<Collections::GameModesVariableList> c_GameModesVariableList(
    "ZR2024.Quorvel.DataAssets.Collections.GameModesVariableList");
// MasteriesManager::Masteries refers to an asset of this type.
const Engine::Registered<Collections::MasteryList> c_MasteryList("ZR2024.Quorvel.DataAssets.Collections.MasteryList");
const Engine::Registered<Collections::MasteryVariableList> c_MasteryVariableList(
    "ZR2024.Quorvel.DataAssets.Collections.MasteryVariableList");

}  // namespace
}  // namespace Quorvel::ZR2024::DataAssets
