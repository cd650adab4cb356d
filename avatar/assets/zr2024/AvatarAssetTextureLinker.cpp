/*
 * Carries the picture of the referenced avatar into the texture link, both on enabling and after a
 * new asset is set, through the one path in UpdateVariables.
 */
#include "avatar/assets/zr2024/AvatarAssetTextureLinker.h"

#include "avatar/assets/zr2024/AvatarAsset.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/textures/Texture2D.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<AvatarAssetTextureLinker> c_AvatarAssetTextureLinkerType("ZR2024.AvatarAssetTextureLinker");

}  // namespace

void AvatarAssetTextureLinker::Describe(Engine::TypeBuilder<AvatarAssetTextureLinker>& type) {
    type.Field("avatarAsset", &AvatarAssetTextureLinker::avatarAsset);
    type.Field("texture", &AvatarAssetTextureLinker::texture);
    type.Method("UpdateVariables", &AvatarAssetTextureLinker::UpdateVariables);
}

AvatarAsset* AvatarAssetTextureLinker::Value() const {
    return avatarAsset.Value().Get();
}

void AvatarAssetTextureLinker::SetValue(AvatarAsset* asset) {
    // Must come before the push, which reads the asset back through Value().
    avatarAsset.SetValue(asset);
    UpdateVariables();
}

void AvatarAssetTextureLinker::UpdateVariables() {
    const AvatarAsset* asset = Value();
    // With no asset the link isn't touched, so it keeps whatever it was last given.
    if (asset == nullptr) {
        return;
    }
    texture.SetValue(Engine::Ref<Engine::Texture>(asset->texture.Get()));
}

void AvatarAssetTextureLinker::OnEnable() {
    UpdateVariables();
}

}  // namespace Quorvel::ZR2024
