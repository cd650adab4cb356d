#pragma once

#include "engine/scene/Transform.h"

namespace Engine {

Ref<Object> InstantiateObject(Object* original, Transform* parent, bool keepWorldPlacement);

/// Clones an asset, or a scene object or template with all below it (given a component: its object, and the result
/// is that component's copy). References among the cloned are remapped, the name gets "(Clone)", and the creation
/// hooks run inside this call. Throws when `original` is missing.
template <class T>
Ref<T> Instantiate(T* original, Transform* parent = nullptr, bool keepWorldPlacement = false) {
    return InstantiateObject(original, parent, keepWorldPlacement).template As<T>();
}

template <class T>
Ref<T> Instantiate(const Ref<T>& original, Transform* parent = nullptr, bool keepWorldPlacement = false) {
    return Instantiate(original.Get(), parent, keepWorldPlacement);
}

}  // namespace Engine
