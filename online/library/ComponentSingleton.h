#pragma once

#include <string>

#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"

namespace Quorvel::PlayfabOnline {

/// A scene component of which one instance is live: the one that the scenes hold, or else one made on first use on
/// an object of its own named "~" and the class's name. It needs nothing of the app's framework, so the library can
/// stand alone. A destroyed instance counts as absent. Main thread only.
template <class T>
class ComponentSingleton : public Engine::Behaviour {
public:
    static Engine::Ref<T> Instance() {
        Engine::Ref<T>& held = Held();
        if (held) {
            return held;
        }
        const std::vector<Engine::Ref<T>> found = Engine::FindObjectsOfType<T>();
        if (!found.empty()) {
            held = found.front();
            if (found.size() > 1) {
                Engine::Log::Error("Something went wrong - there should never be more than one instance of " +
                                   Engine::TypeOf<T>().FullName());
            }
            return held;
        }
        const Engine::Ref<Engine::GameObject> carrier = Engine::GameObject::Create("~" + Engine::TypeOf<T>().Name());
        held = carrier->AddComponent<T>();
        return held;
    }

    static Engine::Ref<T> CreateInstance() { return Instance(); }

    /// Never makes one.
    static bool HasInstance() { return static_cast<bool>(Held()); }

    /// The object that carries the instance survives scene loads.
    void KeepAcrossScenes() { Engine::DontDestroyOnLoad(GetGameObject()); }

protected:
    void OnApplicationQuit() override { Engine::DestroyImmediate(this); }

private:
    struct Holder {
        Engine::Ref<T> instance;
    };

    static Engine::Ref<T>& Held() { return Engine::ProcessState<Holder>().instance; }
};

}  // namespace Quorvel::PlayfabOnline
