/*
 * Hooks static handlers up to the five questions that the framework's UIWrapper asks about the UI.
 * Awake does the subscribing, guarded by a flag in process state. From then on control enters
 * through the handlers, which answer from the current event system or from the object they are
 * given and keep nothing between calls.
 */
#include "app/ui/UIWrapperInitializer.h"

#include "app/main/Main.h"
#include "app/toolkit/display/LocalizationWrapper.h"
#include "engine/core/object/ProcessState.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LinearLayoutGroups.h"
#include "framework/checks/Validity.h"
#include "framework/ui/UIWrapper.h"

namespace QBGame {
namespace {

const Engine::Registered<UIWrapperInitializer> c_UIWrapperInitializerType("QBGame.UIWrapperInitializer");

// Kept per process and not in the component, so a second instance that awakes finds the flag set
// and subscribes nothing.
struct InitializerStatics {
    bool initialized = false;
};

}  // namespace

void UIWrapperInitializer::Describe(Engine::TypeBuilder<UIWrapperInitializer>& /*type*/) {}

void UIWrapperInitializer::Awake() {
    QBBehaviour::Awake();
    bool& initialized = Engine::ProcessState<InitializerStatics>().initialized;
    if (initialized) {
        return;
    }
    initialized = true;
    using ZADidaz::UIWrapper;
    // Owned by nobody: the answers are wanted for the whole run, whatever becomes of this object.
    UIWrapper::LocalizeText().Subscribe(&UIWrapperInitializer::OnLocalizeText);
    UIWrapper::IsPointerOverSceneObject().Subscribe(nullptr, &UIWrapperInitializer::OnIsPointerOverSceneObject);
    UIWrapper::IsPointerOverSceneObjectWithParam().Subscribe(
        nullptr, &UIWrapperInitializer::OnIsPointerOverSceneObjectWithParam);
    UIWrapper::GetVerticalLayoutGroupContainer().Subscribe(nullptr,
                                                           &UIWrapperInitializer::OnGetVerticalLayoutGroupContainer);
    UIWrapper::CurrentEventSystemIsNull().Subscribe(nullptr, &UIWrapperInitializer::OnCurrentEventSystemIsNull);
}

void UIWrapperInitializer::OnLocalizeText(Engine::GameObject* object, const std::string& overridingId) {
    // A null object ends as a null text, which the check below turns away, so both cases share one
    // exit.
    Engine::Ref<Engine::Text> text = object ? object->GetComponent<Engine::Text>() : nullptr;
    if (!ZADidaz::EngineExtensions::IsValid(text, "UIWrapperInitializer.Text")) {
        return;
    }
    // Without an overriding id, the text on display is itself the id. A label showing "play" is
    // looked up as "play", and the translation then replaces that id on the label.
    const std::string id = overridingId.empty() ? text->GetText() : overridingId;
    // Until an edition is chosen the label keeps what it shows.
    if (id.empty() || !Main::ChosenEdition()) {
        return;
    }
    text->SetText(LocalizationWrapper::GetLocalizedText(id));
}

bool UIWrapperInitializer::OnIsPointerOverSceneObject() {
    const Engine::Ref<Engine::EventSystem> events = Engine::EventSystem::Current();
    // With no event system the answer is false; the test also guards the call through the
    // reference.
    return events && events->IsPointerOverGameObject();
}

bool UIWrapperInitializer::OnIsPointerOverSceneObjectWithParam(int pointerId) {
    const Engine::Ref<Engine::EventSystem> events = Engine::EventSystem::Current();
    return events && events->IsPointerOverGameObject(pointerId);
}

Engine::Ref<Engine::Transform> UIWrapperInitializer::OnGetVerticalLayoutGroupContainer(Engine::GameObject* object) {
    Engine::Ref<Engine::Transform> container;
    if (object) {
        if (const auto group = object->GetComponentInChildren<Engine::VerticalLayoutGroup>(true)) {
            container = group->GetTransform();
        }
    }
    // The result of the check is not used: a null container still goes back to the caller, who has
    // to allow for it.
    ZADidaz::EngineExtensions::IsValid(container, "VerticalLayoutGroup");
    return container;
}

bool UIWrapperInitializer::OnCurrentEventSystemIsNull() {
    return !Engine::EventSystem::Current();
}

}  // namespace QBGame
