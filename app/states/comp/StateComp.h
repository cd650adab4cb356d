#pragma once

#include <memory>
#include <vector>

#include "engine/core/object/Ref.h"
#include "framework/object/QBObject.h"

namespace Engine {
class GameObject;
}

namespace QBGame {

class ProjectAppState;
class StateRenderer;

/// A part of a screen's work, attached to the screen (or to another component) as a child. It knows the nearest
/// enclosing screen and may carry nested renderers. Main thread only.
class StateComp : public ZADidaz::QBObject {
public:
    void Initialize() override;
    void Shutdown() override;

    /// Whether the component is updated.
    virtual void SetActive(bool isActive);

    ProjectAppState* AppState() const;

    template <class T>
    std::shared_ptr<T> AddStateComp() {
        return AddQBComponent<T>();
    }

    template <class T>
    std::shared_ptr<T> AddStateRenderer(Engine::GameObject* root) {
        std::shared_ptr<T> renderer = AddQBComponent<T>();
        AttachRenderer(renderer, root);
        return renderer;
    }

    void RemoveStateRenderer(const std::shared_ptr<StateRenderer>& renderer);

    template <class T>
    void RemoveStateRenderer(std::shared_ptr<T>& rendererSlot) {
        RemoveStateRenderer(std::static_pointer_cast<StateRenderer>(rendererSlot));
        rendererSlot = nullptr;
    }

    void RemoveStateRenderers();

protected:
    void AttachRenderer(const std::shared_ptr<StateRenderer>& renderer, Engine::GameObject* root);

    Engine::Ref<ProjectAppState> m_AppState;
    std::vector<std::shared_ptr<StateRenderer>> m_StateRenderers;
};

}  // namespace QBGame
