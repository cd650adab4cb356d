/*
 * Lends out copies of one template, with each copy's own active flag as the only record of whether
 * it is free. Create fills the list, Get finds a free entry without marking it, Apply switches
 * that entry on and so takes it, and Release switches it off again. TmpRelease changes the parent
 * but not the flag.
 */
#include "game/screens/ui/UIPool.h"

#include "engine/core/log/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Quorvel {
namespace {

const Engine::Registered<UIPool> c_UIPoolType("Quorvel.UIPool");

}  // namespace

void UIPool::Describe(Engine::TypeBuilder<UIPool>& type) {
    type.Field("Id", &UIPool::Id);
    type.Field("prefab", &UIPool::prefab);
    type.Field("ParentPool", &UIPool::ParentPool);
    type.Field("pooledAmount", &UIPool::pooledAmount);
    type.Field("willGrow", &UIPool::willGrow);
    type.Method("Create", &UIPool::Create);
    type.Method("Dispose", &UIPool::Dispose);
}

void UIPool::Create() {
    // Copies from an earlier call are dropped from the list, not destroyed here; Get and Dispose
    // no longer reach them.
    objectPool.clear();
    for (int i = 0; i < pooledAmount; ++i) {
        InstantiatePooledObject();
    }
}

Engine::Ref<Engine::GameObject> UIPool::InstantiatePooledObject() {
    if (!prefab) {
        Engine::Log::Error("[UIPool] " + Id + " has no template to copy", this);
        return nullptr;
    }
    const Engine::Ref<Engine::GameObject> copy = Engine::Instantiate(prefab, GetTransform());
    objectPool.push_back(copy);
    // A copy left active would look taken, and Get would pass it over.
    copy->SetActive(false);
    return copy;
}

Engine::Ref<Engine::GameObject> UIPool::Get() {
    for (const Engine::Ref<Engine::GameObject>& each : objectPool) {
        // Null entries are skipped. The copy stays inactive, so a second Get before Apply returns
        // the same one.
        if (each && !each->ActiveSelf()) {
            return each;
        }
    }
    return willGrow ? InstantiatePooledObject() : nullptr;
}

void UIPool::Apply(Engine::GameObject* go, bool /*activeImage*/) {
    if (go == nullptr) {
        return;
    }
    go->SetActive(true);
    go->GetTransform()->SetParent(ParentPool.Get(), false);
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(ParentPool.Get())) {
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
}

void UIPool::Release(Engine::GameObject* go) {
    if (go == nullptr) {
        return;
    }
    go->GetTransform()->SetParent(GetTransform(), false);
    go->SetActive(false);
}

void UIPool::TmpRelease(Engine::GameObject* go) {
    if (go == nullptr) {
        return;
    }
    go->GetTransform()->SetParent(GetTransform(), false);
}

void UIPool::Dispose() {
    for (const Engine::Ref<Engine::GameObject>& each : objectPool) {
        Release(each.Get());
    }
}

}  // namespace Quorvel
