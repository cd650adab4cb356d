#pragma once

#include "engine/core/object/ProcessState.h"
#include "engine/core/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Quorvel {

/// The base of a component that exists once and makes itself on first use, as `class Fader : public
/// RuntimeInstance<Fader>`. Each component of the class that is created takes the place, so the last one wins; the
/// object made on demand, "~~" and the class's name, goes with the scene. Main thread only.
template <class T>
class RuntimeInstance : public Engine::Behaviour {
public:
    static Engine::Ref<T> Instance() {
        Engine::Ref<T>& instance = Engine::ProcessState<Slot>().instance;
        if (!instance) {
            Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("~~" + Engine::TypeOf<T>().Name());
            instance = object->template AddComponent<T>();
        }
        return instance;
    }

protected:
    void Awake() override { Engine::ProcessState<Slot>().instance = static_cast<T*>(this); }

private:
    struct Slot {
        Engine::Ref<T> instance;
    };
};

}  // namespace Quorvel
