#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/binding/variables/Families.h"

namespace Engine {
class Material;
}

namespace Quorvel {

class PlayerAvatarView;
class PlayerSkin;

/// Gives an avatar the colour of its player: its effects particles start in the player's main colour, and the head
/// and hands get it as their rim colour. The avatar manager applies it after every load, through the view.
/// Main thread only.
class AvatarFeedback : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<AvatarFeedback>& type);
    void SetMaterials(PlayerAvatarView& view);
    /// Writes `MultiInt` into the materials; for content bindings.
    void UpdateMaterialMuli();

    const std::vector<Engine::Ref<Engine::Material>>& Materials() const { return AvatarMaterials; }

    Engine::Ref<DataAssets::Variables::IntOnChangeVariable> PlayerMulti;  // not read here
    Engine::Ref<PlayerSkin> AvatarSkin;
    Engine::Ref<DataAssets::Variables::IntOnChangeVariable> MultiInt;
    std::vector<Engine::Ref<Engine::Material>> AvatarMaterials;
};

}  // namespace Quorvel
