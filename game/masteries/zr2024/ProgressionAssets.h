#pragma once

#include <memory>

#include "engine/core/object/Ref.h"
#include "game/binding/collections/DataAssetCollection.h"
#include "game/binding/variables/EnumFamilies.h"
#include "game/binding/variables/GameFamilies.h"
#include "game/masteries/zr2024/Mastery.h"

namespace Quorvel::ZR2024::DataAssets::Variables {

// The 2024 mastery as a shared value; masteries compare by identity.
using MasteryVariable = DataAssetVariable<std::shared_ptr<ZR2024::Mastery>>;
using MasteryReference = DataAssetReference<std::shared_ptr<ZR2024::Mastery>, MasteryVariable>;

}  // namespace Quorvel::ZR2024::DataAssets::Variables

namespace Quorvel::ZR2024::DataAssets::Collections {

using Quorvel::DataAssets::Collections::DataAssetList;

// The list assets of the 2024 progression types: one of references and one of variables for each.
using CareerAchievementList = DataAssetList<std::shared_ptr<Variables::CareerAchievementReference>>;
using CareerAchievementVariableList = DataAssetList<Engine::Ref<Variables::CareerAchievementVariable>>;
using CareerSkillList = DataAssetList<std::shared_ptr<Variables::CareerSkillReference>>;
using CareerSkillVariableList = DataAssetList<Engine::Ref<Variables::CareerSkillVariable>>;
using GameModesList = DataAssetList<std::shared_ptr<Quorvel::DataAssets::Variables::GameModesReference>>;
using GameModesVariableList = DataAssetList<Engine::Ref<Quorvel::DataAssets::Variables::GameModesVariable>>;
/// What the 2024 masteries manager holds its masteries in.
using MasteryList = DataAssetList<std::shared_ptr<Variables::MasteryReference>>;
using MasteryVariableList = DataAssetList<Engine::Ref<Variables::MasteryVariable>>;

}  // namespace Quorvel::ZR2024::DataAssets::Collections
