#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace Quorvel {

/// Keeps inactive copies of a template object below itself and hands out the first one that is off. The caller
/// switches a copy on, and gives it back with ReleasePooledObject. Main thread only.
class ObjectPooler : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ObjectPooler>& type);

    /// Makes `pooledAmount` copies anew.
    virtual void InitQv();
    /// The first copy whose own active flag is off, a new one when `willGrow` allows it, else null.
    Engine::Ref<Engine::GameObject> GetPooledObject();
    void ReleasePooledObject(Engine::GameObject* object);

    const std::vector<Engine::Ref<Engine::GameObject>>& PooledObjects() const { return pooledObjects; }

    Engine::Ref<Engine::GameObject> pooledObject;
    int pooledAmount = 20;
    bool willGrow = true;

protected:
    virtual Engine::Ref<Engine::GameObject> InstantiatePooledObject();

private:
    std::vector<Engine::Ref<Engine::GameObject>> pooledObjects;
};

}  // namespace Quorvel
