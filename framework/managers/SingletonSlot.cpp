/*
 * Keeps the class-independent bookkeeping of one singleton behaviour: which instance counts and
 * how it came about. An instance arrives through Register, or is made or found by CreateOnDemand
 * and AddMissingDebugComponent. Only Register sets IsInstanciated, and only CreateOnDemand sets
 * SceneObjectCreated, which turns the refusal of a later duplicate from a removal into an
 * exception.
 */
#include "framework/managers/SingletonSlot.h"

#include <stdexcept>

#include "framework/log/QBLog.h"
#include "framework/managers/IManager.h"

namespace ZADidaz {

void SingletonSlot::RefuseDuplicate(QBBehaviour& duplicate, const Engine::TypeInfo& type) const {
    if (SceneObjectCreated) {
        throw std::logic_error("Must wait behaviour awoken : " + type.FullName());
    }
    // The count includes the duplicate itself, so 2 means that another behaviour shares the object
    // and must survive.
    if (duplicate.GetComponents<Engine::Behaviour>().size() >= 2) {
        Engine::DestroyImmediate(&duplicate);
    } else {
        Engine::DestroyImmediate(duplicate.GetGameObject());
    }
}

void SingletonSlot::Register(QBBehaviour* candidate, const Engine::TypeInfo& type) {
    if (!candidate) {
        throw std::logic_error("Component not found : " + type.FullName());
    }
    Instance = candidate;
    IsInstanciated = true;
}

void SingletonSlot::CreateOnDemand(const Engine::TypeInfo& type, std::optional<Engine::Edition> edition) {
    const Engine::EditionScope scope(edition.value_or(Engine::CreationEdition()));
    // The name is also a root's key, so the two editions' objects must not share it.
    const std::string name = (edition == Engine::Edition::ZR2024 ? "ZR2024." : "") + type.FullName();
    const Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create(name);
    // Set before AddComponent, so that a duplicate refused while the component is being added
    // already throws.
    SceneObjectCreated = true;
    Instance = object->AddComponent(type).As<QBBehaviour>();
    QBLog::LogWithContext("Singleton", "SceneObject created for singleton use : " + name, object);
}

void SingletonSlot::AddMissingDebugComponent(const Engine::TypeInfo& type, std::optional<Engine::Edition> edition) {
    Engine::GameObject* root = Finder::FindRoot(c_CoreSystems)->GetGameObject();
    for (const Engine::Ref<QBBehaviour>& behaviour : root->GetComponents<QBBehaviour>()) {
        // Keeps the first match; an Instance set earlier stays.
        if (!Instance && behaviour->GetType().IsA(type) && (!edition || behaviour->GetEdition() == *edition)) {
            Instance = behaviour;
        }
    }
    if (!Instance) {
        Instance = root->AddComponent(type, edition).As<QBBehaviour>();
    }
    QBLog::Log("Warning", "Missing DebugComponent '" + type.FullName() + "'");
}

}  // namespace ZADidaz
