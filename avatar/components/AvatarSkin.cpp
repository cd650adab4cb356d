/*
 * Registers the variable and reference types that carry an AvatarSkin, each under its own string
 * name, and describes the skin's look and preview picture to reflection.
 */
#include "avatar/components/AvatarSkin.h"

#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/textures/Texture2D.h"

namespace Quorvel {
namespace {

const Engine::Registered<AvatarSkinVariable> c_AvatarSkinVariableType("Quorvel.AvatarSkinVariable");
const Engine::Registered<AvatarSkinReference> c_AvatarSkinReferenceType("ZR2025.Quorvel.AvatarSkinReference");

}  // namespace

void AvatarSkin::Describe(Engine::TypeBuilder<AvatarSkin>& type) {
    type.Field("avatarSavedData", &AvatarSkin::avatarSavedData);
    type.Field("preview", &AvatarSkin::preview);
}

}  // namespace Quorvel
