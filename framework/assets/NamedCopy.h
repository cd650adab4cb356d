#pragma once

#include "engine/scene/Instantiate.h"

namespace ZADidaz {

/// A copy that keeps the resource's name, without a clone's suffix. Null for null.
template <class T>
Engine::Ref<T> NamedCopy(const Engine::Ref<T>& resource) {
    if (!resource) {
        return nullptr;
    }
    const Engine::Ref<T> copy = Engine::Instantiate(resource);
    // The copy may have destroyed itself as a duplicate.
    if (copy) {
        copy->SetName(resource->Name());
    }
    return copy;
}

}  // namespace ZADidaz
