/*
 * Keeps one registered input object per edition. Instance makes and registers it on first use,
 * InstanceIfAny only looks it up and may give an empty reference, and Awake removes a later
 * duplicate.
 */
#include "app/template/gamepad/InputManager.h"

#include "engine/core/object/ProcessState.h"
#include "engine/scene/Scenes.h"

namespace QBGame::Inputs {
namespace {

const Engine::Registered<InputManager> c_InputManagerType;

struct InputStatics {
    Engine::Ref<InputManager> Instance;
    bool Creating = false;
};

InputStatics& InputStaticsOf(Engine::Edition edition) {
    return Engine::ProcessState<Engine::PerEdition<InputStatics>>()[edition];
}

}  // namespace

Engine::Ref<InputManager> InputManager::Instance(Engine::Edition edition) {
    InputStatics& statics = InputStaticsOf(edition);
    if (!statics.Instance) {
        // Marks the span in which AddComponent may run Awake. The reference is stored only after
        // AddComponent returns, so Awake must not judge the new object by it.
        statics.Creating = true;
        const Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("InputManager");
        statics.Instance = object->AddComponent<InputManager>(edition);
        statics.Creating = false;
        Engine::DontDestroyOnLoad(object.Get());
    }
    return statics.Instance;
}

Engine::Ref<InputManager> InputManager::InstanceIfAny(Engine::Edition edition) {
    return InputStaticsOf(edition).Instance;
}

void InputManager::Awake() {
    ZADidaz::QBBehaviour::Awake();
    const InputStatics& statics = InputStaticsOf(GetEdition());
    if (!statics.Creating && statics.Instance && statics.Instance.Get() != this) {
        // Removes the whole game object, with any other components on it.
        Engine::Destroy(GetGameObject());
    }
}

}  // namespace QBGame::Inputs
