/*
 * On enabling, looks up the avatar controller of the configured slot and puts its view in front. A
 * missing manager, controller or view ends the attempt quietly, and it is not repeated until the
 * next enable.
 */
#include "avatar/components/AvatarInGameFeatSetter.h"

#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/manager/AvatarManagerBase.h"
#include "avatar/view/PlayerAvatarView.h"
#include "engine/core/reflection/TypeOf.h"

namespace Quorvel {
namespace {

const Engine::Registered<AvatarInGameFeatSetter> c_AvatarInGameFeatSetterType("Quorvel.AvatarInGameFeatSetter");

}  // namespace

void AvatarInGameFeatSetter::Describe(Engine::TypeBuilder<AvatarInGameFeatSetter>& type) {
    type.Field("avatarIndex", &AvatarInGameFeatSetter::avatarIndex);
    type.Field("isInGameFeat", &AvatarInGameFeatSetter::isInGameFeat);
}

void AvatarInGameFeatSetter::OnEnable() {
    AvatarManagerBase* manager = AvatarManagerBase::Instance();
    // The in-game feat's slot is left as it is; nothing here moves it back.
    if (manager == nullptr || isInGameFeat) {
        return;
    }
    const std::shared_ptr<PlayerAvatarController> controller = manager->GetPlayerAvatarController(avatarIndex);
    if (!controller) {
        return;
    }
    if (const Engine::Ref<PlayerAvatarView> view = controller->View()) {
        view->SetInFront(true);
    }
}

}  // namespace Quorvel
