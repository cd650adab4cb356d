/*
 * Describes the note skin and gives it a text material of its own, after the base has done so for
 * the object material. An empty material stays empty.
 */
#include "game/skins/NoteSkin.h"

#include "engine/scene/Instantiate.h"

namespace Quorvel {
namespace {

const Engine::Registered<NoteSkin> c_NoteSkinType("Quorvel.NoteSkin");

}  // namespace

void NoteSkin::Describe(Engine::TypeBuilder<NoteSkin>& type) {
    type.Field("TextMaterial", &NoteSkin::TextMaterial);
}

void NoteSkin::InstantiateMaterials() {
    ObjectSkin::InstantiateMaterials();
    if (TextMaterial) {
        TextMaterial = Engine::Instantiate(TextMaterial.Get());
    }
}

}  // namespace Quorvel
