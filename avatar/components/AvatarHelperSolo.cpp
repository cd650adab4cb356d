/*
 * Registers the component type under its name and describes its two lists of references, so that
 * reflection can reach them; there is no other logic here.
 */
#include "avatar/components/AvatarHelperSolo.h"

#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"

namespace Quorvel {
namespace {

const Engine::Registered<AvatarHelperSolo> c_AvatarHelperSoloType("Quorvel.AvatarHelperSolo");

}  // namespace

void AvatarHelperSolo::Describe(Engine::TypeBuilder<AvatarHelperSolo>& type) {
    type.Field("Accessories", &AvatarHelperSolo::Accessories);
    type.Field("MaterialsByLevel", &AvatarHelperSolo::MaterialsByLevel);
}

}  // namespace Quorvel
