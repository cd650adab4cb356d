#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/demos/PoolableDemo.h"
#include "game/pools/PrefabPool.h"

namespace Quorvel::PoolDemo {

/// Shows the template pool at work from a keyboard: Return takes a tile and puts it under `poolableParent`,
/// Backspace gives the last one taken back, Space gives all back, and Left Alt gives all back and empties the
/// pool. Main thread only.
class PoolDemo : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<PoolDemo>& type);

    void Take();
    void GiveBackLast();
    void GiveBackAll();
    void Empty();

    Engine::Ref<PoolableDemo> poolablePrefab;
    Engine::Ref<Engine::Transform> poolableParent;

    /// The tiles taken, the last on top.
    const std::vector<Engine::Ref<PoolableDemo>>& LastPoolables() const { return _lastPoolables; }
    const PrefabPool<PoolableDemo>& Pool() const { return *_pool; }

protected:
    void Awake() override;
    void Update() override;

private:
    std::unique_ptr<PrefabPool<PoolableDemo>> _pool;
    std::vector<Engine::Ref<PoolableDemo>> _lastPoolables;
};

}  // namespace Quorvel::PoolDemo
