#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace Quorvel {

/// A named pool of copies of one UI template. Every copy lives under the pool's own object while it is free
/// (inactive); a taken copy is placed under `ParentPool` and comes back on release. Copies are never destroyed.
/// `UIPoolers` finds pools by `Id`. Main thread only.
class UIPool : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<UIPool>& type);

    /// Makes `pooledAmount` copies anew.
    void Create();
    /// The first inactive copy in creation order, still inactive and under the pool; a new one when none is free and
    /// `willGrow` allows it; else null.
    Engine::Ref<Engine::GameObject> Get();
    /// Activates the object and moves it under `ParentPool` as its last child, then lays that parent out at once.
    void Apply(Engine::GameObject* go, bool activeImage);
    /// Moves the object back under the pool and switches it off: it is free again.
    void Release(Engine::GameObject* go);
    /// Moves the object back under the pool but leaves it on, so that it stays taken while it is laid out anew.
    void TmpRelease(Engine::GameObject* go);
    /// Releases every copy, taken or not.
    void Dispose();

    const std::vector<Engine::Ref<Engine::GameObject>>& ObjectPool() const { return objectPool; }

    std::string Id;
    Engine::Ref<Engine::GameObject> prefab;
    Engine::Ref<Engine::Transform> ParentPool;
    int pooledAmount = 0;
    bool willGrow = true;

protected:
    virtual Engine::Ref<Engine::GameObject> InstantiatePooledObject();

private:
    std::vector<Engine::Ref<Engine::GameObject>> objectPool;
};

}  // namespace Quorvel
