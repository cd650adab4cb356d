/*
 * Passes a flag to the avatar render of one slot at the moment the component is enabled. If the
 * manager or the body is absent then, nothing is kept for later, and this component passes the
 * flag on again only at its next enabling.
 */
#include "avatar/manager/zr2024/AvatarInGameFeatSetter.h"

#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<AvatarInGameFeatSetter> c_AvatarInGameFeatSetterType("ZR2024.Quorvel.AvatarInGameFeatSetter");

}  // namespace

void AvatarInGameFeatSetter::Describe(Engine::TypeBuilder<AvatarInGameFeatSetter>& type) {
    type.Field("avatarIndex", &AvatarInGameFeatSetter::avatarIndex);
    type.Field("isInGameFeat", &AvatarInGameFeatSetter::isInGameFeat);
}

void AvatarInGameFeatSetter::OnEnable() {
    AvatarManagerBase* manager = AvatarManagerBase::Instance();
    if (manager == nullptr) {
        return;
    }
    if (AvatarRender* render = manager->GetAvatarRender(avatarIndex)) {
        render->SetInGameFeat(isInGameFeat);
    }
}

}  // namespace Quorvel::ZR2024
