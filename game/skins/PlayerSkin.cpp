/*
 * Registers the player skin and names its colours for the engine's reflection. It adds no
 * materials, so the base's empty `InstantiateMaterials` is enough for it.
 */
#include "game/skins/PlayerSkin.h"

namespace Quorvel {
namespace {

const Engine::Registered<PlayerSkin> c_PlayerSkinType("Quorvel.PlayerSkin");

}  // namespace

void PlayerSkin::Describe(Engine::TypeBuilder<PlayerSkin>& type) {
    type.Field("PlayerMainColor", &PlayerSkin::PlayerMainColor);
    type.Field("PlayerSecondaryColor", &PlayerSkin::PlayerSecondaryColor);
    type.Field("GoldenColor", &PlayerSkin::GoldenColor);
    type.Field("PlayerColorHDR", &PlayerSkin::PlayerColorHDR);
}

}  // namespace Quorvel
