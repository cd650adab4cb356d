/*
 * Finds the pool register of an edition and passes each static request on to the pool with the
 * given id. The register is cached per edition in process-wide state, which both Awake and
 * Instance write. Awake also fills the listed pools, so they hold their first copies before
 * screens ask for them in normal play. Every static request looks up register and pool afresh
 * through Pool, so callers hold neither.
 */
#include "game/screens/ui/UIPoolers.h"

#include "engine/core/object/ProcessState.h"
#include "engine/scene/Scenes.h"

namespace Quorvel {
namespace {

const Engine::Registered<UIPoolers> c_UIPoolersType("Quorvel.UIPoolers");

using Registers = Engine::PerEdition<Engine::Ref<UIPoolers>>;

}  // namespace

void UIPoolers::Describe(Engine::TypeBuilder<UIPoolers>& type) {
    type.Field("gameObjectPools", &UIPoolers::gameObjectPools);
}

Engine::Ref<UIPoolers> UIPoolers::Instance(Engine::Edition edition) {
    Engine::Ref<UIPoolers>& cached = Engine::ProcessState<Registers>()[edition];
    // An empty slot is searched for again on each call, so a failed search is not remembered. The
    // search can return registers of several editions, hence the check on each.
    if (!cached) {
        for (const Engine::Ref<UIPoolers>& each : Engine::FindObjectsOfType<UIPoolers>()) {
            if (each->GetEdition() == edition) {
                cached = each;
                break;
            }
        }
    }
    return cached;
}

void UIPoolers::Awake() {
    // The register that wakes last takes over the slot of its edition, replacing one that Instance
    // had found.
    Engine::ProcessState<Registers>()[GetEdition()] = this;
    for (const Engine::Ref<UIPool>& pool : gameObjectPools) {
        if (pool) {
            pool->Create();
        }
    }
}

Engine::Ref<UIPool> UIPoolers::GetSceneObjectPool(const std::string& id) const {
    for (const Engine::Ref<UIPool>& pool : gameObjectPools) {
        // Null entries are skipped, and of two pools with the same id the first in the list wins.
        if (pool && pool->Id == id) {
            return pool;
        }
    }
    return nullptr;
}

Engine::Ref<UIPool> UIPoolers::Pool(const std::string& id, Engine::Edition edition) {
    const Engine::Ref<UIPoolers> pools = Instance(edition);
    return pools ? pools->GetSceneObjectPool(id) : nullptr;
}

Engine::Ref<Engine::GameObject> UIPoolers::Get(const std::string& id, Engine::Edition edition) {
    const Engine::Ref<UIPool> pool = Pool(id, edition);
    // Null can mean no register, an unknown id, or a pool with no copy to give. Passing that null
    // on to Apply or Release does nothing.
    return pool ? pool->Get() : nullptr;
}

void UIPoolers::Release(const std::string& id, Engine::GameObject* go, Engine::Edition edition) {
    if (const Engine::Ref<UIPool> pool = Pool(id, edition)) {
        pool->Release(go);
    }
}

void UIPoolers::TmpRelease(const std::string& id, Engine::GameObject* go, Engine::Edition edition) {
    if (const Engine::Ref<UIPool> pool = Pool(id, edition)) {
        pool->TmpRelease(go);
    }
}

void UIPoolers::Apply(const std::string& id, Engine::GameObject* go, bool activeImage, Engine::Edition edition) {
    if (const Engine::Ref<UIPool> pool = Pool(id, edition)) {
        pool->Apply(go, activeImage);
    }
}

void UIPoolers::Dispose(const std::string& id, Engine::Edition edition) {
    if (const Engine::Ref<UIPool> pool = Pool(id, edition)) {
        pool->Dispose();
    }
}

}  // namespace Quorvel
