/*
 * Describes the object skin and replaces its material with a copy. The replacement happens in
 * place, so it is meant for a skin that is itself a copy, as in `Skin::Instantiate`.
 */
#include "game/skins/ObjectSkin.h"

#include "engine/graphics/textures/Sprite.h"
#include "engine/scene/Instantiate.h"

namespace Quorvel {
namespace {

const Engine::Registered<ObjectSkin> c_ObjectSkinType("Quorvel.ObjectSkin");

}  // namespace

void ObjectSkin::Describe(Engine::TypeBuilder<ObjectSkin>& type) {
    type.Field("PlayerColor", &ObjectSkin::PlayerColor);
    type.Field("Sprite", &ObjectSkin::Sprite);
    type.Field("Material", &ObjectSkin::Material);
}

void ObjectSkin::InstantiateMaterials() {
    if (Material) {
        Material = Engine::Instantiate(Material.Get());
    }
}

}  // namespace Quorvel
