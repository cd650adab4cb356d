#pragma once

#include <memory>

#include "avatar/model/AvatarSavedData.h"
#include "engine/core/object/Ref.h"
#include "engine/core/reflection/TypeBuilder.h"
#include "game/binding/variables/DataAssetReference.h"
#include "game/binding/variables/DataAssetVariable.h"

namespace Engine {
class Texture2D;
}  // namespace Engine

namespace Quorvel {

/// The default 2025 look and the picture that goes with it, held by a variable asset of the avatar manager.
struct AvatarSkin {
    static void Describe(Engine::TypeBuilder<AvatarSkin>& type);

    std::shared_ptr<AvatarSavedData> avatarSavedData = std::make_shared<AvatarSavedData>();
    Engine::Ref<Engine::Texture2D> preview;
};

using AvatarSkinVariable = DataAssets::Variables::DataAssetVariable<std::shared_ptr<AvatarSkin>>;
/// The 2025 default look has no on-change variable: nothing watches it change.
using AvatarSkinReference = DataAssets::Variables::DataAssetReference<std::shared_ptr<AvatarSkin>, AvatarSkinVariable>;

}  // namespace Quorvel
