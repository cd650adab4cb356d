/*
 * Uses each copy's own active flag as the only mark of whether it is free. InitQv fills the list
 * in advance, GetPooledObject searches it from the front, and ReleasePooledObject makes a copy
 * free again by switching it off.
 */
#include "game/pools/ObjectPooler.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"

namespace Quorvel {
namespace {

const Engine::Registered<ObjectPooler> c_ObjectPoolerType;

}  // namespace

void ObjectPooler::Describe(Engine::TypeBuilder<ObjectPooler>& type) {
    type.Field("pooledObject", &ObjectPooler::pooledObject);
    type.Field("pooledAmount", &ObjectPooler::pooledAmount);
    type.Field("willGrow", &ObjectPooler::willGrow);
    type.Field("pooledObjects", &ObjectPooler::pooledObjects);
    type.Method("InitQv", &ObjectPooler::InitQv);
}

void ObjectPooler::InitQv() {
    pooledObjects.clear();
    for (int i = 0; i < pooledAmount; ++i) {
        InstantiatePooledObject();
    }
}

Engine::Ref<Engine::GameObject> ObjectPooler::InstantiatePooledObject() {
    Engine::Ref<Engine::GameObject> copy = Engine::Instantiate(pooledObject.Get(), GetTransform());
    // Switched off before it is listed, so that the search counts it as free.
    copy->SetActive(false);
    pooledObjects.push_back(copy);
    copy->GetTransform()->SetParent(GetTransform(), false);
    return copy;
}

Engine::Ref<Engine::GameObject> ObjectPooler::GetPooledObject() {
    for (const Engine::Ref<Engine::GameObject>& copy : pooledObjects) {
        // Entries whose object is gone are skipped. The copy is returned still off, so a second
        // call before the caller switches it on returns the same one.
        if (copy && !copy->ActiveSelf()) {
            return copy;
        }
    }
    return willGrow ? InstantiatePooledObject() : nullptr;
}

void ObjectPooler::ReleasePooledObject(Engine::GameObject* object) {
    Engine::Ref<Engine::GameObject> released = object;
    released->SetActive(false);
    released->GetTransform()->SetParent(GetTransform(), false);
}

}  // namespace Quorvel
