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
    using Engine::EventSystem;
    using ZADidaz::UIWrapper;
    // Owned by nobody: the answers are wanted for the whole run, whatever becomes of this object.
    UIWrapper::LocalizeText().Subscribe(&UIWrapperInitializer::OnLocalizeText);
    UIWrapper::IsPointerOverSceneObject().Subscribe(nullptr, [] {
        const Engine::Ref<EventSystem> events = EventSystem::Current();
        return events && events->IsPointerOverGameObject();
    });
    UIWrapper::IsPointerOverSceneObjectWithParam().Subscribe(nullptr, [](int finger) {
        const Engine::Ref<EventSystem> events = EventSystem::Current();
        return events && events->IsPointerOverGameObject(finger);
    });
    UIWrapper::GetVerticalLayoutGroupContainer().Subscribe(nullptr, [](Engine::GameObject* object) {
        Engine::Ref<Engine::Transform> container;
        if (object) {
            if (const auto group = object->GetComponentInChildren<Engine::VerticalLayoutGroup>(true)) {
                container = group->GetTransform();
            }
        }
        ZADidaz::EngineExtensions::IsValid(container, "VerticalLayoutGroup");
        return container;
    });
    UIWrapper::CurrentEventSystemIsNull().Subscribe(nullptr, [] { return !EventSystem::Current(); });
}

void UIWrapperInitializer::OnLocalizeText(Engine::GameObject* object, const std::string& overridingId) {
    Engine::Ref<Engine::Text> text = object ? object->GetComponent<Engine::Text>() : nullptr;
    if (!ZADidaz::EngineExtensions::IsValid(text, "UIWrapperInitializer.Text")) {
        return;
    }
    const std::string id = overridingId.empty() ? text->GetText() : overridingId;
    if (id.empty() || !Main::ChosenEdition()) {
        return;
    }
    text->SetText(LocalizationWrapper::GetLocalizedText(id));
}

}  // namespace QBGame
