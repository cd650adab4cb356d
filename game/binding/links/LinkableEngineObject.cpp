/*
 * Passes a general object handle on to variables and a linker. The table picks the overload by the
 * type of the linked target, not by the object being pushed. Targets that hold any object take the
 * handle as it is, while the typed variables go through `AssignIfA`, which tests the object at
 * every push.
 */
#include "game/binding/links/LinkableEngineObject.h"

#include "engine/graphics/textures/Sprite.h"
#include "engine/graphics/textures/Texture.h"
#include "engine/scene/Transform.h"
#include "game/binding/linkers/Linkers.h"

namespace Quorvel::Link {
namespace {

const Engine::Registered<LinkableEngineObject> c_LinkableEngineObjectType("Quorvel.Link.LinkableEngineObject");

/// Assigns the object only when it is a T.
template <class T>
void AssignIfA(const Engine::Ref<Engine::Object>& value, DataAssets::Variables::DataAssetVariable<Engine::Ref<T>>& to) {
    // Casting a null pointer gives null, so an empty handle and an object of another kind end
    // alike: `SetValue` is not called and the variable keeps what an earlier push gave it.
    if (T* typed = dynamic_cast<T*>(value.Get())) {
        to.SetValue(typed);
    }
}

}  // namespace

void LinkableEngineObject::Describe(Engine::TypeBuilder<LinkableEngineObject>&) {}

LinkableEngineObject::Targets& LinkableEngineObject::Table() {
    using Self = LinkableEngineObject;
    using DataAssets::Variables::DataAssetVariable;
    using DataAssets::Variables::EngineObjectLinker;
    // The typed variables are listed one by one because a variable of sprite handles is no
    // subclass of a variable of object handles. Without its own entry, such a link would resolve
    // to no update and be passed over.
    static Targets table = LinkTargets<Handle>::Of<Self>()
                               .Add<DataAssetVariable<Handle>>(&Self::UpdateComponent)
                               .Add<EngineObjectLinker>(&Self::UpdateComponent)
                               .Add<DataAssetVariable<Engine::Ref<Engine::Sprite>>>(&Self::UpdateComponent)
                               .Add<DataAssetVariable<Engine::Ref<Engine::Texture>>>(&Self::UpdateComponent)
                               .Add<DataAssetVariable<Engine::Ref<Engine::Transform>>>(&Self::UpdateComponent);
    return table;
}

void LinkableEngineObject::UpdateComponent(const Handle& value,
                                           DataAssets::Variables::DataAssetVariable<Handle>& variable) {
    // No test here: an empty handle is passed on too, unlike for the typed variables below.
    variable.SetValue(value);
}

void LinkableEngineObject::UpdateComponent(const Handle& value, DataAssets::Variables::EngineObjectLinker& linker) {
    linker.SetValue(value);
}

void LinkableEngineObject::UpdateComponent(
    const Handle& value, DataAssets::Variables::DataAssetVariable<Engine::Ref<Engine::Sprite>>& variable) {
    // The variable's type fixes T, here `Sprite`.
    AssignIfA(value, variable);
}

void LinkableEngineObject::UpdateComponent(
    const Handle& value, DataAssets::Variables::DataAssetVariable<Engine::Ref<Engine::Texture>>& variable) {
    AssignIfA(value, variable);
}

void LinkableEngineObject::UpdateComponent(
    const Handle& value, DataAssets::Variables::DataAssetVariable<Engine::Ref<Engine::Transform>>& variable) {
    AssignIfA(value, variable);
}

}  // namespace Quorvel::Link
