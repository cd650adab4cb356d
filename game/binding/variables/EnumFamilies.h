#pragma once

#include <memory>

#include "game/binding/collections/DataAssetCollection.h"
#include "game/binding/variables/Families.h"
#include "game/enums/GameEnums.h"

namespace Quorvel::DataAssets::Variables {

// The families of the shared enumerations; on-change variants compare their numbers.

using MedalVariable = DataAssetVariable<Medal>;
using MedalOnChangeVariable = OnChangeVariable<Medal>;
using MedalReference = DataAssetReference<Medal, MedalVariable>;

using InputIdVariable = DataAssetVariable<InputId>;
using InputIdOnChangeVariable = OnChangeVariable<InputId>;
using InputIdReference = DataAssetReference<InputId, InputIdVariable>;

using GameModesVariable = DataAssetVariable<GameModes>;
using GameModesOnChangeVariable = OnChangeVariable<GameModes>;
using GameModesReference = DataAssetReference<GameModes, GameModesVariable>;

}  // namespace Quorvel::DataAssets::Variables

namespace Quorvel::DataAssets::Collections {

using MedalList = DataAssetList<std::shared_ptr<Variables::MedalReference>>;
using MedalVariableList = DataAssetList<Engine::Ref<Variables::MedalVariable>>;
using InputIdList = DataAssetList<std::shared_ptr<Variables::InputIdReference>>;
using InputIdVariableList = DataAssetList<Engine::Ref<Variables::InputIdVariable>>;

}  // namespace Quorvel::DataAssets::Collections
