/*
 * Shows or hides a list item by switching its game object on or off; Init also hands the picture
 * to the linked texture, which Hide leaves set.
 */
#include "avatar/components/AvatarItem.h"

#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/textures/Texture.h"
#include "engine/scene/GameObject.h"

namespace Quorvel {
namespace {

const Engine::Registered<AvatarItem> c_AvatarItemType("Quorvel.AvatarItem");

}  // namespace

void AvatarItem::Describe(Engine::TypeBuilder<AvatarItem>& type) {
    type.Field("avatar", &AvatarItem::avatar);
}

void AvatarItem::Init(Engine::Texture* texture) {
    GetGameObject()->SetActive(true);
    avatar.SetValue(texture);
}

void AvatarItem::Hide() {
    GetGameObject()->SetActive(false);
}

}  // namespace Quorvel
