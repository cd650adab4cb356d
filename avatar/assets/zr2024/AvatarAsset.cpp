/*
 * Registers the 2024 avatar asset and describes its fields to the reflection layer; the accessors
 * are all inline in the header.
 */
#include "avatar/assets/zr2024/AvatarAsset.h"

#include "engine/animation/controllers/AnimatorController.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Quorvel::ZR2024 {
namespace {

// The name is spelled out because it does not follow the C++ namespace, which has no DataAssets
// part and puts Quorvel first.
const Engine::Registered<AvatarAsset> c_AvatarAssetType("ZR2024.Quorvel.DataAssets.AvatarAsset");

}  // namespace

void AvatarAsset::Describe(Engine::TypeBuilder<AvatarAsset>& type) {
    // The run-time body, m_Instance, is deliberately absent from this list, so it is not among the
    // described fields; a new content field must be added here as well as in the header.
    type.Field("id", &AvatarAsset::id);
    type.Field("_name", &AvatarAsset::_name);
    type.Field("body", &AvatarAsset::body);
    type.Field("bodyAnim", &AvatarAsset::bodyAnim);
    type.Field("texture", &AvatarAsset::texture);
    type.Field("textureHD", &AvatarAsset::textureHD);
    type.Field("textureEnemy", &AvatarAsset::textureEnemy);
    type.Field("textureSoloUnlocked", &AvatarAsset::textureSoloUnlocked);
    type.Field("celebrationBackground", &AvatarAsset::celebrationBackground);
    type.Field("celebrationBackgroundBig", &AvatarAsset::celebrationBackgroundBig);
    type.Field("familyTextureList", &AvatarAsset::familyTextureList);
}

}  // namespace Quorvel::ZR2024
