/*
 * Takes tiles from a prefab pool and gives them back, recording those handed out in a stack.
 * `Awake` builds the pool, so it must run before any of the other operations. Whatever returns
 * tiles must also drop them from the stack.
 */
#include "game/demos/PoolDemo.h"

#include "engine/input/Input.h"

namespace Quorvel::PoolDemo {
namespace {

const Engine::Registered<PoolDemo> c_PoolDemoType("Quorvel.PoolDemo.PoolDemo");

}  // namespace

void PoolDemo::Describe(Engine::TypeBuilder<PoolDemo>& type) {
    type.Field("poolablePrefab", &PoolDemo::poolablePrefab);
    type.Field("poolableParent", &PoolDemo::poolableParent);
    type.Method("Take", &PoolDemo::Take);
    type.Method("GiveBackLast", &PoolDemo::GiveBackLast);
    type.Method("GiveBackAll", &PoolDemo::GiveBackAll);
    type.Method("Empty", &PoolDemo::Empty);
}

void PoolDemo::Awake() {
    _pool = std::make_unique<PrefabPool<PoolableDemo>>(poolablePrefab, nullptr);
}

void PoolDemo::Update() {
    // `GetKeyDown` fires once per press, and the chain allows one action a frame, with Return
    // tested first.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Return)) {
        Take();
    } else if (Engine::Input::GetKeyDown(Engine::KeyCode::Backspace)) {
        GiveBackLast();
    } else if (Engine::Input::GetKeyDown(Engine::KeyCode::Space)) {
        GiveBackAll();
    } else if (Engine::Input::GetKeyDown(Engine::KeyCode::LeftAlt)) {
        Empty();
    }
}

void PoolDemo::Take() {
    const Engine::Ref<PoolableDemo> element = _pool->Get();
    element->GetTransform()->SetParent(poolableParent.Get(), false);
    _lastPoolables.push_back(element);
}

void PoolDemo::GiveBackLast() {
    if (_lastPoolables.empty()) {
        return;
    }
    const Engine::Ref<PoolableDemo> element = _lastPoolables.back();
    // Taken off the stack before the release, so the next call reaches the tile taken before it:
    // after taking 1, 2 and 3, two calls give back 3, then 2.
    _lastPoolables.pop_back();
    _pool->Release(element);
}

void PoolDemo::GiveBackAll() {
    _pool->ReleaseAll();
    // Every tile is back: none may be given back a second time.
    _lastPoolables.clear();
}

void PoolDemo::Empty() {
    // Tiles still in use go back first, so that clearing the pool covers them too.
    _pool->ReleaseAll();
    _pool->Clear();
    _lastPoolables.clear();
}

}  // namespace Quorvel::PoolDemo
