/*
 * Switches the create entry on or off, places it in the hierarchy and hands out its button, also
 * as a plain selectable.
 */
#include "avatar/customization/screens/CreateAvatarDisplay.h"

#include "engine/core/reflection/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"

namespace Quorvel {
namespace {

const Engine::Registered<CreateAvatarDisplay> c_CreateAvatarDisplayType("ZR2025.Quorvel.CreateAvatarDisplay");

}  // namespace

void CreateAvatarDisplay::Describe(Engine::TypeBuilder<CreateAvatarDisplay>& type) {
    type.Field("button", &CreateAvatarDisplay::button);
}

Engine::Selectable* CreateAvatarDisplay::Selectable() const {
    return button.Get();
}

// Hiding reparents too, so `parent` matters in both cases; `false` keeps the local placement
// instead of the world one.
void CreateAvatarDisplay::Show(bool show, Engine::Transform* parent) {
    GetGameObject()->SetActive(show);
    GetTransform()->SetParent(parent, false);
}

}  // namespace Quorvel
