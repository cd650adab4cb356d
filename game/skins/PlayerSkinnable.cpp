/*
 * Pushes one of the two player colours into the link. The choice is not stored, so a later call of
 * the one-argument `UpdateSkin` returns to the main colour.
 */
#include "game/skins/PlayerSkinnable.h"

namespace Quorvel {
namespace {

const Engine::Registered<PlayerSkinnable> c_PlayerSkinnableType("Quorvel.PlayerSkinnable");

}  // namespace

void PlayerSkinnable::Describe(Engine::TypeBuilder<PlayerSkinnable>& type) {
    type.Field("_color", &PlayerSkinnable::_color);
}

void PlayerSkinnable::UpdateSkin(PlayerSkin* next, bool usePlayerSecondaryColor) {
    if (next == nullptr) {
        return;
    }
    _color.SetValue(usePlayerSecondaryColor ? next->PlayerSecondaryColor.Value() : next->PlayerMainColor.Value());
}

}  // namespace Quorvel
