/*
 * Switches an avatar on and off as a whole through its scene object; Disable() is virtual, and
 * PlayerAvatarView extends it.
 */
#include "avatar/view/BaseAvatarView.h"

#include "engine/graphics/effects/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace Quorvel {

void BaseAvatarView::Describe(Engine::TypeBuilder<BaseAvatarView>& type) {
    type.Field("AvatarFxs", &BaseAvatarView::AvatarFxs);
}

void BaseAvatarView::SetActive(bool active) {
    GetGameObject()->SetActive(active);
}

void BaseAvatarView::Disable() {
    SetActive(false);
}

}  // namespace Quorvel
