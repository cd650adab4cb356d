/*
 * Turns accessory prop templates into live props and names the content fields that describe them.
 * Both public `InstantiateProp` methods go through one helper, which makes an instance of the
 * template under the given parent and then runs `Init` on that instance. The template itself is
 * not initialised here, so no material instances are made for it.
 */
#include "avatar/props/AccessoryGraphicAssets.h"

#include "avatar/props/AccessoryProp.h"
#include "engine/graphics/textures/Texture.h"
#include "engine/scene/Instantiate.h"

namespace Quorvel {
namespace {

const Engine::Registered<AccessoryGraphicAssets> c_AccessoryGraphicAssetsType;

Engine::Ref<AccessoryProp> Instantiate(const Engine::Ref<AccessoryProp>& prop, Engine::Transform* parent) {
    if (!prop) {
        return nullptr;
    }
    Engine::Ref<AccessoryProp> instance = Engine::Instantiate(prop, parent);
    if (instance) {
        // `Init` has to follow the parenting, because a beard prop looks for the head bone from
        // its parent's parent.
        instance->Init();
    }
    return instance;
}

}  // namespace

void AdditionalProp::Describe(Engine::TypeBuilder<AdditionalProp>& type) {
    type.Field("Prop", &AdditionalProp::Prop);
    type.Field("bone", &AdditionalProp::bone);
}

Engine::Ref<AccessoryProp> AdditionalProp::InstantiateProp(Engine::Transform* parent) const {
    return Instantiate(Prop, parent);
}

void AccessoryGraphicAssets::Describe(Engine::TypeBuilder<AccessoryGraphicAssets>& type) {
    type.Field("Prop", &AccessoryGraphicAssets::Prop);
    type.Field("AdditionalProps", &AccessoryGraphicAssets::AdditionalProps);
    type.Field("DefaultTexture", &AccessoryGraphicAssets::DefaultTexture);
    type.Field("AdditionalTexture", &AccessoryGraphicAssets::AdditionalTexture);
    type.Field("Mask", &AccessoryGraphicAssets::Mask);
}

Engine::Ref<AccessoryProp> AccessoryGraphicAssets::InstantiateProp(Engine::Transform* parent) const {
    return Instantiate(Prop, parent);
}

}  // namespace Quorvel
