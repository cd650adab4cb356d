#pragma once

#include "engine/graphics/materials/Material.h"
#include "game/binding/variables/Families.h"
#include "game/skins/Skin.h"

namespace Quorvel {

/// The colour, sprite and material of one kind of element.
class ObjectSkin : public Skin {
public:
    static void Describe(Engine::TypeBuilder<ObjectSkin>& type);

    void InstantiateMaterials() override;

    DataAssets::Variables::ColorReference PlayerColor;
    DataAssets::Variables::SpriteReference Sprite;
    Engine::Ref<Engine::Material> Material;
};

}  // namespace Quorvel
