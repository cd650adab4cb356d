#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/binding/variables/Families.h"

namespace Engine {
class Material;
}

namespace Quorvel::ZR2024 {

class AvatarRender;
class PlayerSkin;

/// Gives a 2024 avatar the colour of its player: its effects particles start in the player's main colour, and the
/// head and hands get it as their rim colour. The 2024 avatar manager applies it after every load, through the
/// renderer. Main thread only.
class AvatarFeedback : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<AvatarFeedback>& type);

    void SetMaterials(ZR2024::AvatarRender& AR);
    /// Writes `MultiInt` into the materials; for content bindings.
    void UpdateMaterialMuli();

    Engine::Ref<ZR2024::AvatarRender> m_AvatarRender;
    Engine::Ref<Quorvel::DataAssets::Variables::IntOnChangeVariable> PlayerMulti;  // not read here
    Engine::Ref<PlayerSkin> AvatarSkin;
    Engine::Ref<Quorvel::DataAssets::Variables::IntOnChangeVariable> MultiInt;
    std::vector<Engine::Ref<Engine::Material>> AvatarMaterials;
};

}  // namespace Quorvel::ZR2024
