/*
 * Resolves an object to a scene object, checks that it is active in the hierarchy, then hands it
 * to the event system of the chosen edition's game manager.
 */
#include "game/helpers/InputUtils.h"

#include "engine/scene/Component.h"
#include "game/screens/stack/GameManager.h"
#include "game/screens/stack/zr2024/GameManager.h"

namespace Quorvel {
namespace {

Engine::Ref<Engine::EventSystem> EventSystemOf(Engine::Edition edition) {
    if (edition == Engine::Edition::ZR2024) {
        return ZR2024::GameManager::Instance()->EventSystem();
    }
    return GameManager::Instance()->EventSystem();
}

}  // namespace

bool InputUtils::SelectIfValid(Engine::Object* object, Engine::Edition edition) {
    Engine::GameObject* target = dynamic_cast<Engine::GameObject*>(object);
    // Both casts give null for a null object, which then fails the check below.
    if (const auto* component = dynamic_cast<Engine::Component*>(object)) {
        target = component->GetGameObject();
    }
    if (target == nullptr || !target->ActiveInHierarchy()) {
        return false;
    }
    EventSystemOf(edition)->SetSelectedGameObject(target);
    return true;
}

}  // namespace Quorvel
