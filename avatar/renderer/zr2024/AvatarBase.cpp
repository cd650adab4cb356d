/*
 * Registers the marker type by name; its description is empty because it has no fields to expose.
 */
#include "avatar/renderer/zr2024/AvatarBase.h"

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::ZR2024::Shared {
namespace {

const Engine::Registered<AvatarBase> c_AvatarBaseType("ZR2024.Quorvel.Shared.AvatarBase");

}  // namespace

void AvatarBase::Describe(Engine::TypeBuilder<AvatarBase>&) {}

}  // namespace Quorvel::ZR2024::Shared
