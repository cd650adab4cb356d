/*
 * Copies a skin together with the object skins it lists.
 */
#include "game/skins/Skin.h"

#include "engine/scene/Instantiate.h"
#include "game/skins/ObjectSkin.h"

namespace Quorvel {
namespace {

const Engine::Registered<Skin> c_SkinType("Quorvel.Skin");
const Engine::Registered<DataAssets::Collections::SkinList> c_SkinListType("Quorvel.DataAssets.Collections.SkinList");

}  // namespace

void Skin::Describe(Engine::TypeBuilder<Skin>& type) {
    type.Field("ObjectSkinList", &Skin::ObjectSkinList);
}

Engine::Ref<Skin> Skin::Instantiate() {
    // The list in the copy still refers to the shared object skins, so each entry is replaced by
    // its own copy. The call is virtual and goes through nested lists too; empty entries stay
    // empty.
    const Engine::Ref<Skin> copy = Engine::Instantiate(this);
    for (Engine::Ref<ObjectSkin>& objectSkin : copy->ObjectSkinList) {
        if (objectSkin) {
            objectSkin = objectSkin->Instantiate().As<ObjectSkin>();
        }
    }
    copy->InstantiateMaterials();
    return copy;
}

}  // namespace Quorvel
