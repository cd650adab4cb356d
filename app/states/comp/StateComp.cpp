/*
 * Ties a component to its nearest enclosing screen between Initialize and Shutdown, and keeps the
 * list of nested renderers in step with the child components behind them.
 */
#include "app/states/comp/StateComp.h"

#include "app/states/ProjectAppState.h"
#include "app/states/comp/StateRenderer.h"
#include "framework/checks/Validity.h"

namespace QBGame {

void StateComp::Initialize() {
    QBObject::Initialize();
    m_AppState = FindQBParent<ProjectAppState>();
    ZADidaz::EngineExtensions::IsValid(m_AppState, "StateComp.AppState");
}

void StateComp::Shutdown() {
    m_AppState = nullptr;
    QBObject::Shutdown();
}

void StateComp::SetActive(bool isActive) {
    SetQBActive(isActive);
}

ProjectAppState* StateComp::AppState() const {
    return m_AppState.Get();
}

void StateComp::AttachRenderer(const std::shared_ptr<StateRenderer>& renderer, Engine::GameObject* root) {
    renderer->SetRoot(root);
    m_StateRenderers.push_back(renderer);
}

void StateComp::RemoveStateRenderer(const std::shared_ptr<StateRenderer>& renderer) {
    std::erase(m_StateRenderers, renderer);
    RemoveQBComponent(renderer.get());
}

void StateComp::RemoveStateRenderers() {
    while (!m_StateRenderers.empty()) {
        // The copy matters: a reference into the vector would lose its target when
        // RemoveStateRenderer erases the entry, before it passes the pointer to RemoveQBComponent.
        const std::shared_ptr<StateRenderer> last = m_StateRenderers.back();
        RemoveStateRenderer(last);
    }
}

}  // namespace QBGame
