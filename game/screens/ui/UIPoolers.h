#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/screens/ui/UIPool.h"

namespace Quorvel {

/// The scene's register of UI pools, reached through `Instance`, which forwards each request to the pool of a given
/// name. A request for an unknown pool, or made with no register in the scene, does nothing (and `Get` gives null).
/// Main thread only.
class UIPoolers : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<UIPoolers>& type);

    /// The cached register of the edition, else the first active one of the loaded scenes.
    static Engine::Ref<UIPoolers> Instance(Engine::Edition edition = Engine::CreationEdition());

    Engine::Ref<UIPool> GetSceneObjectPool(const std::string& id) const;

    static Engine::Ref<Engine::GameObject> Get(const std::string& id,
                                               Engine::Edition edition = Engine::CreationEdition());
    static void Release(const std::string& id, Engine::GameObject* go,
                        Engine::Edition edition = Engine::CreationEdition());
    static void TmpRelease(const std::string& id, Engine::GameObject* go,
                           Engine::Edition edition = Engine::CreationEdition());
    static void Apply(const std::string& id, Engine::GameObject* go, bool activeImage,
                      Engine::Edition edition = Engine::CreationEdition());
    static void Dispose(const std::string& id, Engine::Edition edition = Engine::CreationEdition());

    std::vector<Engine::Ref<UIPool>> gameObjectPools;

protected:
    /// Registers itself and fills its pools.
    void Awake() override;

private:
    static Engine::Ref<UIPool> Pool(const std::string& id, Engine::Edition edition);
};

}  // namespace Quorvel
