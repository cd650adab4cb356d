#pragma once

#include "engine/core/object/Ref.h"
#include "game/binding/variables/DataAssetReference.h"
#include "game/binding/variables/DataAssetVariable.h"
#include "game/songs/GameSong.h"

namespace Quorvel::DataAssets::Variables {

// The song and singable variables and references that screens share; songs compare by identity.

using GameSongVariable = DataAssetVariable<Engine::Ref<GameSong>>;
using GameSongReference = DataAssetReference<Engine::Ref<GameSong>, GameSongVariable>;

using SingableVariable = DataAssetVariable<Engine::Ref<Singable>>;
using SingableReference = DataAssetReference<Engine::Ref<Singable>, SingableVariable>;

}  // namespace Quorvel::DataAssets::Variables
