#pragma once

#include <memory>

#include "engine/core/object/Ref.h"
#include "game/binding/collections/DataAssetCollection.h"
#include "game/binding/variables/DataAssetReference.h"
#include "game/binding/variables/DataAssetVariable.h"
#include "game/binding/variables/OnChangeVariable.h"
#include "game/songs/Difficulty.h"
#include "game/songs/GameSong.h"
#include "game/songs/Theme.h"
#include "game/songs/zr2024/Theme.h"

namespace Quorvel::DataAssets::Variables {

// The song, singable, difficulty and theme variables and references that screens share. Songs compare by identity,
// difficulties and themes by number. Both editions share the song classes; the theme differs by edition.

using GameSongVariable = DataAssetVariable<Engine::Ref<GameSong>>;
using GameSongOnChangeVariable = OnChangeVariable<Engine::Ref<GameSong>>;
using GameSongReference = DataAssetReference<Engine::Ref<GameSong>, GameSongVariable>;

using SingableVariable = DataAssetVariable<Engine::Ref<Singable>>;
using SingableOnChangeVariable = OnChangeVariable<Engine::Ref<Singable>>;
using SingableReference = DataAssetReference<Engine::Ref<Singable>, SingableVariable>;

using DifficultyVariable = DataAssetVariable<Difficulty>;
using DifficultyOnChangeVariable = OnChangeVariable<Difficulty>;
using DifficultyReference = DataAssetReference<Difficulty, DifficultyVariable>;

using ThemeVariable = DataAssetVariable<Theme>;
using ThemeOnChangeVariable = OnChangeVariable<Theme>;
using ThemeReference = DataAssetReference<Theme, ThemeVariable>;

}  // namespace Quorvel::DataAssets::Variables

namespace Quorvel::ZR2024::DataAssets::Variables {

using ThemeVariable = Quorvel::DataAssets::Variables::DataAssetVariable<ZR2024::Theme>;
using ThemeOnChangeVariable = Quorvel::DataAssets::Variables::OnChangeVariable<ZR2024::Theme>;
using ThemeReference = Quorvel::DataAssets::Variables::DataAssetReference<ZR2024::Theme, ThemeVariable>;

}  // namespace Quorvel::ZR2024::DataAssets::Variables

namespace Quorvel::DataAssets::Collections {

using GameSongList = DataAssetList<std::shared_ptr<Variables::GameSongReference>>;
using GameSongVariableList = DataAssetList<Engine::Ref<Variables::GameSongVariable>>;
using DifficultyList = DataAssetList<std::shared_ptr<Variables::DifficultyReference>>;
using DifficultyVariableList = DataAssetList<Engine::Ref<Variables::DifficultyVariable>>;
using ThemeList = DataAssetList<std::shared_ptr<Variables::ThemeReference>>;
using ThemeVariableList = DataAssetList<Engine::Ref<Variables::ThemeVariable>>;

}  // namespace Quorvel::DataAssets::Collections

namespace Quorvel::ZR2024::DataAssets::Collections {

using ThemeList = Quorvel::DataAssets::Collections::DataAssetList<std::shared_ptr<Variables::ThemeReference>>;
using ThemeVariableList = Quorvel::DataAssets::Collections::DataAssetList<Engine::Ref<Variables::ThemeVariable>>;

}  // namespace Quorvel::ZR2024::DataAssets::Collections
