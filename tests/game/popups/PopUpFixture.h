#pragma once

#include <string>

#include "engine/ui/canvas/CanvasGroup.h"
#include "game/screens/layers/GameScreen.h"
#include "game/screens/layers/LayerHooks.h"
#include "game/screens/routines/BehaviourManager.h"
#include "game/screens/stack/GameManager.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::Testing {

class PopUpManager : public GameManager {
public:
    static void Describe(Engine::TypeBuilder<PopUpManager>& /*type*/) {}
    Engine::Routine GoToAsync(std::string /*sceneName*/) override { throw std::logic_error("not supported"); }
};

/// A 2025 stack with its routine host, and an input layer that logs every block and answers the block state.
class PopUpFixture : public ::Testing::EngineFixture {
protected:
    PopUpFixture();

    /// A pop-up of class `T` on an object of its own with a UI group.
    template <class T>
    Engine::Ref<T> Make(const std::string& name) {
        const Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create(name);
        object->AddComponent<Engine::CanvasGroup>();
        return object->AddComponent<T>();
    }

    static float Alpha(const Engine::Behaviour& popUp);

    Engine::Ref<PopUpManager> manager;
    std::string blocks;
    bool blocked = false;
    bool backPressed = false;
};

}  // namespace Quorvel::Testing
