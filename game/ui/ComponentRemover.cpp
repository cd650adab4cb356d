/*
 * Compares the number of the current pass with the count from the edition's game manager, and acts
 * only on the last one.
 */
#include "game/ui/ComponentRemover.h"

#include "game/screens/stack/GameManager.h"
#include "game/screens/stack/zr2024/GameManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<ComponentRemover> c_ComponentRemoverType;

}  // namespace

void ComponentRemover::Describe(Engine::TypeBuilder<ComponentRemover>& type) {
    type.Field("components", &ComponentRemover::m_Components);
}

void ComponentRemover::PreAwake(int callCount) {
    const int passes = GetEdition() == Engine::Edition::ZR2024 ? ZR2024::GameManager::Instance()->NumPreAwake()
                                                               : GameManager::Instance()->NumPreAwake();
    // `callCount` starts at 0: with 3 passes, calls 0 and 1 return here and call 2 destroys the
    // components.
    if (callCount + 1 != passes) {
        return;
    }
    for (const Engine::Ref<Engine::Component>& component : m_Components) {
        Engine::Destroy(component);
    }
    // This comes last because the loop above reads the list that this object owns.
    Engine::Destroy(this);
}

}  // namespace Quorvel
