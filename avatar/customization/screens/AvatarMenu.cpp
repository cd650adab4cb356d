/*
 * Sets the menu's starting page after the base has done its own pre-awake work.
 */
#include "avatar/customization/screens/AvatarMenu.h"

#include "engine/core/reflection/TypeBuilder.h"

namespace Quorvel {
namespace {

const Engine::Registered<AvatarMenu> c_AvatarMenuType("ZR2025.Quorvel.AvatarMenu");

}  // namespace

void AvatarMenu::Describe(Engine::TypeBuilder<AvatarMenu>& /*type*/) {}

void AvatarMenu::PreAwake(int callCount) {
    GameScreenState::PreAwake(callCount);
    // Only the call numbered 0 sets the page; later calls leave the current one alone.
    if (callCount == 0) {
        CurrentPageState = AvatarMenuStateEnum::Avatars;
    }
}

}  // namespace Quorvel
