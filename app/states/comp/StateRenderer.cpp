/*
 * Binds a component to one UI object and passes the screen's events down a tree of such renderers.
 * Initialize finds the parent state, SetRoot then supplies the object, and Update picks the front
 * or the background hook by asking that state whether it is on top. Control events go depth first
 * through the nested renderers until one returns true, while front and back changes go to each of
 * them, hidden or not.
 */
#include "app/states/comp/StateRenderer.h"

#include "app/states/ControlRegistry.h"
#include "app/states/GenericAppState.h"
#include "framework/checks/Validity.h"

namespace QBGame {

void StateRenderer::Initialize() {
    StateComp::Initialize();
    m_ParentState = FindQBParent<GenericAppState>(false);
}

void StateRenderer::Shutdown() {
    m_AppState = nullptr;
    QBObject::Shutdown();
    m_ParentState = nullptr;
}

void StateRenderer::Update() {
    StateComp::Update();
    // Without a parent state the background hook runs, so such a renderer never counts as being in
    // front.
    if (m_ParentState && m_ParentState->IsTopStateInHierarchy()) {
        FrontUpdate();
    } else {
        BackgroundUpdate();
    }
}

void StateRenderer::SetActive(bool isActive) {
    if (m_Root) {
        m_Root->SetActive(isActive);
    }
}

void StateRenderer::SetRoot(Engine::GameObject* root) {
    m_Root = root;
    // The hook runs only for a root that passes the check, so an override of OnSetRoot can rely on
    // Root().
    if (ZADidaz::EngineExtensions::IsValid(m_Root, "StateRenderer.Root")) {
        OnSetRoot();
    }
}

bool StateRenderer::IsActive() const {
    return m_Root && m_Root->ActiveSelf();
}

GenericAppState* StateRenderer::ParentState() const {
    return m_ParentState.Get();
}

void StateRenderer::FrontToBack() {
    // Iterates over a copy: a callback may add or remove nested renderers, which would invalidate
    // iterators into the member vector. The copied pointers also keep each renderer alive until
    // the loop ends.
    for (const std::shared_ptr<StateRenderer>& renderer : std::vector(m_StateRenderers)) {
        renderer->FrontToBack();
    }
}

void StateRenderer::BackToFront() {
    for (const std::shared_ptr<StateRenderer>& renderer : std::vector(m_StateRenderers)) {
        renderer->BackToFront();
    }
}

bool StateRenderer::OnUIButton(Engine::Button& button) {
    for (const std::shared_ptr<StateRenderer>& renderer : std::vector(m_StateRenderers)) {
        // A hidden renderer is skipped together with what is nested in it. If the second of three
        // active renderers returns true, the third is not asked.
        if (renderer->IsActive() && renderer->OnUIButton(button)) {
            return true;
        }
    }
    return false;
}

bool StateRenderer::OnUIToggle(Engine::Toggle& toggle, bool isOn) {
    for (const std::shared_ptr<StateRenderer>& renderer : std::vector(m_StateRenderers)) {
        if (renderer->IsActive() && renderer->OnUIToggle(toggle, isOn)) {
            return true;
        }
    }
    return false;
}

bool StateRenderer::OnUIInputField(Engine::InputField& inputField, const std::string& text) {
    for (const std::shared_ptr<StateRenderer>& renderer : std::vector(m_StateRenderers)) {
        if (renderer->IsActive() && renderer->OnUIInputField(inputField, text)) {
            return true;
        }
    }
    return false;
}

bool StateRenderer::OnUISlider(Engine::Slider& slider, float value) {
    for (const std::shared_ptr<StateRenderer>& renderer : std::vector(m_StateRenderers)) {
        if (renderer->IsActive() && renderer->OnUISlider(slider, value)) {
            return true;
        }
    }
    return false;
}

void StateRenderer::RegisterUICallback(Engine::GameObject* object, bool logError) {
    if (m_ParentState && m_ParentState->GetRegisterUI()) {
        m_ParentState->GetRegisterUI()->RegisterUICallback(object, logError);
    }
}

void StateRenderer::UnregisterUICallback(Engine::GameObject* object, bool logError) {
    if (m_ParentState && m_ParentState->GetRegisterUI()) {
        m_ParentState->GetRegisterUI()->UnregisterCallback(object, logError);
    }
}

void StateRenderer::SimulateButtonPress(std::string_view buttonName) {
    if (m_ParentState) {
        m_ParentState->SimulateButtonPress(buttonName);
    }
}

void StateRenderer::SimulateButtonPressC(std::string_view buttonName) {
    if (m_ParentState) {
        m_ParentState->SimulateButtonPressC(buttonName);
    }
}

bool StateRenderer::FindGameObject(Engine::Ref<Engine::GameObject>& result, std::string_view name,
                                   std::optional<bool> setActive, Engine::GameObject* root) const {
    return ZADidaz::Finder::FindSceneObject(result, root ? root : Root(), name, setActive, true);
}

Engine::GameObject* StateRenderer::NamedRoot(std::string_view rootName, Engine::GameObject* parentRoot) const {
    Engine::Ref<Engine::GameObject> named;
    // A null result reaches SetRoot by way of AttachRenderer, so the nested renderer still exists
    // but gets no OnSetRoot call.
    FindGameObject(named, rootName, {}, parentRoot ? parentRoot : Root());
    return named.Get();
}

}  // namespace QBGame
