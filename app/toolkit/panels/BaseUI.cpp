/*
 * Connects the controls of a UI object to handler methods and tells the screen when its level
 * exists. `Awake` creates the `RegisterUI` component, gives it the callbacks and registers the
 * object's controls, then follows the level event of its edition until `OnDestroy`. The calls for
 * simulated presses and input locking are forwarded to that component, so they need `Awake` to
 * have run and are not usable after destruction. The remaining helpers let derived screens change
 * objects without testing for null first.
 */
#include "app/toolkit/panels/BaseUI.h"

#include "app/template/scenes/BaseSceneManager.h"
#include "app/toolkit/display/LocalizationWrapper.h"
#include "app/toolkit/events/RegisterUI.h"
#include "engine/core/device/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/checks/Validity.h"
#include "framework/scene/Finder.h"
#include "framework/sheets/RSD.h"

namespace QBGame::UI {
namespace {

const Engine::Registered<BaseUI> c_BaseUIType;

}  // namespace

void BaseUI::Describe(Engine::TypeBuilder<BaseUI>& /*type*/) {}

void BaseUI::Awake() {
    QBBehaviour::Awake();
    m_RegisterUI = ComponentContainer().AddQBComponent<RegisterUI>();
    // The callbacks are set before any control is registered. They capture `this` and drop the
    // handlers' return values, so the result of `OnUIButton` is of use to direct callers and not
    // to the registration.
    m_RegisterUI->InitializeCallbacks(
        [this](Engine::Button& button) { OnUIButton(button); },
        [this](Engine::Toggle& toggle, bool isOn) { OnUIToggle(toggle, isOn); },
        [this](Engine::InputField& field, const std::string& text) { OnUIInputField(field, text); },
        [this](Engine::Slider& slider, float value) { OnUISlider(slider, value); });
    m_RegisterUI->RegisterUICallback(GetGameObject(), true);
    // This comes before both routes to `OnLevelCreated` below, so the level handler never runs
    // ahead of it during `Awake`.
    FindComponents();
    Gameplay::BaseSceneManager::OnLevelCreated(GetEdition()).Subscribe(this, [this] { OnLevelCreated(); });
    // A screen that wakes after its level was loaded would otherwise wait for an event that has
    // already passed.
    if (Gameplay::BaseSceneManager::LevelLoaded(GetEdition())) {
        OnLevelCreated();
    }
}

void BaseUI::OnDestroy() {
    QBBehaviour::OnDestroy();
    // The subscribed callback captures `this`, so it must not outlive the object.
    Gameplay::BaseSceneManager::OnLevelCreated(GetEdition()).UnsubscribeAll(this);
    m_RegisterUI = nullptr;
}

bool BaseUI::OnUIButton(Engine::Button& button) {
    // The match is on part of the name and is case-sensitive, so "PullDataButton" counts as well.
    // True means that the press was handled here.
    if (button.GetGameObject()->Name().find("PullData") == std::string::npos) {
        return false;
    }
    ZADidaz::RSD::PullData();
    return true;
}

void BaseUI::SetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

void BaseUI::SetActive(Engine::Component* component, bool active) {
    if (component != nullptr) {
        component->GetGameObject()->SetActive(active);
    }
}

void BaseUI::SetText(Engine::Text* text, const std::string& value, bool localize) {
    if (text != nullptr) {
        // With `localize` set, `value` serves as the key for the lookup; otherwise it is shown as
        // it stands.
        text->SetText(localize ? LocalizationWrapper::GetLocalizedText(value) : value);
    }
}

void BaseUI::SetColor(Engine::Graphic* graphic, Engine::Color color) {
    if (graphic != nullptr) {
        graphic->SetColor(color);
    }
}

Engine::Vector2 BaseUI::GetRelativePosition(const Engine::Component* component) {
    if (component == nullptr) {
        return Engine::Vector2(0.0f);
    }
    const Engine::Vector3 position = component->GetTransform()->Position();
    const Engine::Vector2 screen(Engine::Device::Profile().ScreenSize);
    // The result is a fraction of the screen, so x = 540 on a screen 1080 wide gives 0.5. This
    // takes the world position to be in pixels, and values outside 0 to 1 are not clamped.
    return {position.x / screen.x, position.y / screen.y};
}

void BaseUI::DeactivateObject(std::string_view name) {
    const auto object = ZADidaz::Finder::FindSceneObject(GetGameObject(), name);
    // The searched name doubles as the label for the validity check, and an object that fails the
    // check is skipped.
    if (ZADidaz::EngineExtensions::IsValid(object, name, true, this)) {
        object->SetActive(false);
    }
}

void BaseUI::DeactivateObjectC(std::string_view name) {
    const auto object = ZADidaz::Finder::FindSceneObjectC(GetGameObject(), name);
    if (ZADidaz::EngineExtensions::IsValid(object, name, true, this)) {
        object->SetActive(false);
    }
}

void BaseUI::SimulateButtonPress(std::string_view name) {
    m_RegisterUI->SimulateButtonPress(name);
}

void BaseUI::SimulateButtonPressC(std::string_view text) {
    m_RegisterUI->SimulateButtonPressC(text);
}

void BaseUI::LockInputEvents() {
    m_RegisterUI->LockInputEvents();
}

void BaseUI::UnlockInputEvents() {
    m_RegisterUI->UnlockInputEvents();
}

}  // namespace QBGame::UI
