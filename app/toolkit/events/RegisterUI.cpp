/*
 * Routes the events of buttons, toggles, input fields and sliders to four listeners and keeps an
 * input lock per edition. Registering searches a root object for controls and stores each with its
 * subscription id, which unregistering and Shutdown need to take the hook off again. Toggles,
 * fields and sliders report straight to their listener, while a button click first locks input,
 * plays animations, then unlocks and tells its listener. Locks and unlocks must pair, since the
 * flag follows the gamepad lock when released.
 */
#include "app/toolkit/events/RegisterUI.h"

#include <algorithm>

#include "app/template/gamepad/GamepadController.h"
#include "app/template/navigation/GamepadNavigator.h"
#include "app/toolkit/animation/AnimActivator.h"
#include "engine/core/object/ProcessState.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/log/QBLog.h"
#include "framework/routines/CoroutineManager.h"

namespace QBGame::UI {
namespace {

using Inputs::GamepadController;
using Inputs::GamepadNavigator;

// Held in process state rather than in a registry, so that the registries of one edition see the
// same flag.
struct LockStatics {
    Engine::PerEdition<bool> lockUIEvents;
};

bool& LockFlag(Engine::Edition edition) {
    return Engine::ProcessState<LockStatics>().lockUIEvents[edition];
}

// Lets Register, Unregister and Shutdown treat the control types alike. The branch is chosen at
// compile time because the events differ in type, and a branch naming an event that the control
// lacks must not be compiled. Toggles and sliders take the last one.
template <class Control>
auto& EventOf(Control& control) {
    if constexpr (std::is_same_v<Control, Engine::InputField>) {
        return control.OnEndEdit;
    } else if constexpr (std::is_same_v<Control, Engine::Button>) {
        return control.OnClick;
    } else {
        return control.OnValueChanged;
    }
}

/// Controls below root in hierarchy order. Without inactive ones, the root's own are still searched.
template <class Control>
std::vector<Engine::Ref<Control>> ControlsBelow(Engine::GameObject* root, bool includeInactive) {
    if (includeInactive || root->ActiveInHierarchy()) {
        return root->GetComponentsInChildren<Control>(includeInactive);
    }
    return root->GetComponents<Control>();
}

// Searches by control identity; the end iterator means that this registry has no hook on the
// control.
template <class Control>
auto FindHook(std::vector<std::pair<Engine::Ref<Control>, Engine::SubscriptionId>>& hooks, const Control* control) {
    return std::find_if(hooks.begin(), hooks.end(), [control](const auto& hook) { return hook.first == control; });
}

}  // namespace

void RegisterUI::Install() {
    ControlRegistry::SetFactory([](ZADidaz::QBObject& owner) { return owner.AddQBComponent<RegisterUI>(); });
}

void RegisterUI::Shutdown() {
    // The controls may outlive the registry: leave them no hook that points at it.
    const auto drop = [](auto& hooks) {
        for (const auto& [control, id] : hooks) {
            if (control) {
                EventOf(*control).Unsubscribe(id);
            }
        }
    };
    drop(m_RegisteredButtons);
    drop(m_RegisteredToggles);
    drop(m_RegisteredInputFields);
    drop(m_RegisteredSliders);
    m_RegisteredButtons.clear();
    m_RegisteredToggles.clear();
    m_RegisteredInputFields.clear();
    m_RegisteredSliders.clear();
    // The base shuts down last, when the hooks are off and the lists are empty.
    ControlRegistry::Shutdown();
}

void RegisterUI::InitializeCallbacks(ButtonListener onButton, ToggleListener onToggle, InputFieldListener onInputField,
                                     SliderListener onSlider) {
    m_OnButtonListener = std::move(onButton);
    m_OnToggleListener = std::move(onToggle);
    m_OnInputFieldListener = std::move(onInputField);
    m_OnSliderListener = std::move(onSlider);
}

// `makeHandler` is called once for each newly hooked control and returns the function to
// subscribe, which keeps the search and the duplicate check common to the four types.
template <class Control, class MakeHandler>
void RegisterUI::Register(HookList<Control>& hooks, Engine::GameObject* root, bool includeInactive,
                          std::string_view message, bool logError, MakeHandler makeHandler) {
    for (const Engine::Ref<Control>& control : ControlsBelow<Control>(root, includeInactive)) {
        if (FindHook(hooks, control.Get()) != hooks.end()) {
            if (logError) {
                ZADidaz::QBLog::LogWithContext("Error", std::string(message) + control->GetGameObject()->Name(),
                                               control.Get());
            }
            // The first hook stays. A second would deliver one event twice, and Unregister would
            // take off only one of the two.
            continue;
        }
        const Engine::SubscriptionId id = EventOf(*control).Subscribe(this, makeHandler(control.Get()));
        hooks.emplace_back(control, id);
    }
}

// Searches inactive controls as well, so that one switched off since it was registered still loses
// its hook.
template <class Control>
void RegisterUI::Unregister(HookList<Control>& hooks, Engine::GameObject* root, std::string_view message,
                            bool logError) {
    for (const Engine::Ref<Control>& control : root->GetComponentsInChildren<Control>(true)) {
        const auto hook = FindHook(hooks, control.Get());
        if (hook != hooks.end()) {
            EventOf(*control).Unsubscribe(hook->second);
            hooks.erase(hook);
        } else if (logError && control->IsActiveAndEnabled()) {
            // Only an active control is reported: registering passes over inactive toggles, fields
            // and sliders, so finding those without a hook is normal.
            ZADidaz::QBLog::LogWithContext("Error", std::string(message) + control->GetGameObject()->Name(),
                                           control.Get());
        }
    }
}

void RegisterUI::RegisterUICallback(Engine::GameObject* root, bool logError) {
    if (root == nullptr) {
        return;
    }
    Register(m_RegisteredButtons, root, true,
             "RegisterButtonsCallback() - Double button registration detected on: ", logError,
             [this](Engine::Button* button) {
                 // Holds a reference instead of the raw pointer, so that the handler can tell when
                 // the button is gone. The lock and the listener are looked up per event, so later
                 // changes apply without registering again.
                 return [this, button = Engine::Ref<Engine::Button>(button)] {
                     if (button) {
                         OnButtonClicked(*button);
                     }
                 };
             });
    Register(m_RegisteredToggles, root, false,
             "RegisterButtonsCallback() - Double toggle registration detected on: ", logError,
             [this](Engine::Toggle* toggle) {
                 return [this, toggle = Engine::Ref<Engine::Toggle>(toggle)](bool isOn) {
                     if (!IsLockedUIEvents(GetEdition()) && m_OnToggleListener && toggle) {
                         m_OnToggleListener(*toggle, isOn);
                     }
                 };
             });
    Register(m_RegisteredInputFields, root, false,
             "RegisterButtonsCallback() - Double inputfield registration detected on: ", logError,
             [this](Engine::InputField* field) {
                 return [this, field = Engine::Ref<Engine::InputField>(field)](const std::string& text) {
                     if (!IsLockedUIEvents(GetEdition()) && m_OnInputFieldListener && field) {
                         m_OnInputFieldListener(*field, text);
                     }
                 };
             });
    Register(m_RegisteredSliders, root, false,
             "RegisterButtonsCallback() - Double slider registration detected on: ", logError,
             [this](Engine::Slider* slider) {
                 return [this, slider = Engine::Ref<Engine::Slider>(slider)](float value) {
                     if (!IsLockedUIEvents(GetEdition()) && m_OnSliderListener && slider) {
                         m_OnSliderListener(*slider, value);
                     }
                 };
             });
    GamepadNavigator::PushButtons(root, m_AutoSelectButtonOnRegisterUI, GetEdition());
}

void RegisterUI::UnregisterCallback(Engine::GameObject* root, bool logError) {
    if (root == nullptr) {
        return;
    }
    Unregister(m_RegisteredButtons, root, "UnregisterButtonsCallback() - Unregistered button detected on: ", logError);
    Unregister(m_RegisteredToggles, root, "UnregisterButtonsCallback() - Unregistered toggle detected on: ", logError);
    Unregister(m_RegisteredInputFields, root,
               "UnregisterButtonsCallback() - Unregistered inputfield detected on: ", logError);
    Unregister(m_RegisteredSliders, root, "UnregisterButtonsCallback() - Unregistered slider detected on: ", logError);
    GamepadNavigator::RemoveButtons(root, m_AutoSelectButtonOnRegisterUI, GetEdition());
}

void RegisterUI::OnButtonClicked(Engine::Button& button) {
    // This also keeps a second tap from starting the animation over while the first click is under
    // way.
    if (IsLockedUIEvents(GetEdition())) {
        return;
    }
    const Engine::Ref<Engine::Button> clicked = &button;
    // The listener is read when the animation ends, so that one set meanwhile is the one told.
    const auto deliver = [this, lifetime = GetLifetime(), clicked] {
        // The lifetime is tested before a member is read: the registry or the button may have
        // ended while the animation played.
        if (lifetime->alive && m_OnButtonListener && clicked) {
            m_OnButtonListener(*clicked);
        }
    };
    PlayLockedAnimations(button.GetGameObject(), "Click", false, deliver, false);
}

void RegisterUI::SimulateButtonPress(std::string_view buttonName) {
    SimulatePress([buttonName](const std::string& name) { return name == buttonName; });
}

void RegisterUI::SimulateButtonPressC(std::string_view text) {
    SimulatePress([text](const std::string& name) { return name.find(text) != std::string::npos; });
}

void RegisterUI::SimulatePress(const std::function<bool(const std::string&)>& matches) {
    // Works on a copy, so that `button` stays valid if a handler run by the click registers or
    // unregisters controls and changes the list.
    for (const auto& [button, id] : HookList<Engine::Button>(m_RegisteredButtons)) {
        if (!button || !matches(button->GetGameObject()->Name())) {
            continue;
        }
        // Only the button's own flag counts here, not the canvas groups above it.
        if (button->Interactable() && button->IsActiveAndEnabled()) {
            button->OnClick.Raise();
        }
        // The first match ends the search even when it cannot take the click: with two buttons
        // named "OK" and the first one disabled, neither is clicked.
        return;
    }
}

void RegisterUI::LockInputEvents(Engine::Edition edition) {
    GamepadController::Lock(edition);
    LockFlag(edition) = true;
}

void RegisterUI::UnlockInputEvents(Engine::Edition edition) {
    GamepadController::Unlock(edition);
    UnlockUIEvents(edition);
}

void RegisterUI::LockUIEvents(Engine::Edition edition) {
    LockFlag(edition) = true;
}

// The flag takes the state of the gamepad lock rather than plain false. After two LockInputEvents
// and one UnlockInputEvents the level is 1 and the flag stays set; the second unlock brings 0 and
// clears it. This relies on UnlockInputEvents lowering the level before it calls here.
void RegisterUI::UnlockUIEvents(Engine::Edition edition) {
    LockFlag(edition) = GamepadController::Locked(edition);
}

bool RegisterUI::IsLockedUIEvents(Engine::Edition edition) {
    return LockFlag(edition);
}

void RegisterUI::PlayLockedAnimations(Engine::GameObject* root, std::string_view animationName, bool mirrored,
                                      std::function<void()> onEnd, bool useDelayFromUnlockInputs) {
    // Locked before the animations start, so that even if they end at once the unlock finds its
    // lock.
    LockInputEvents();
    // The pending unlock owns the registry through this pointer. Without it, a registry dropped by
    // its owner during the animation could not give its lock back.
    const auto self = std::static_pointer_cast<RegisterUI>(shared_from_this());
    AnimActivator::PlayAnimations(root, std::string(animationName), mirrored, [=] {
        // A button click passes false and gets 0, so its listener runs with this lock already
        // released.
        const int frames = useDelayFromUnlockInputs ? 2 : 0;
        ZADidaz::CoroutineManager::DelayFrames(
            frames, [self] { self->UnlockInputEvents(); }, nullptr,
            ZADidaz::CoroutineManager::ECoroutinePersistanceMode::Persistent);
        if (onEnd) {
            onEnd();
        }
    });
}

void RegisterUI::PlayAnimations(Engine::GameObject* root, std::string_view animationName, bool mirrored) {
    AnimActivator::PlayAnimations(root, std::string(animationName), mirrored);
}

// Takes two locks, the one shared by the edition and the base registry's; UnlockInputEvents gives
// them back in the same order.
void RegisterUI::LockInputEvents() {
    LockInputEvents(GetEdition());
    ControlRegistry::LockInputEvents();
}

void RegisterUI::UnlockInputEvents() {
    UnlockInputEvents(GetEdition());
    // An unbalanced unlock is reported once, by the gamepad lock.
    if (ControlRegistry::IsLockedUIEvents(GetEdition())) {
        ControlRegistry::UnlockInputEvents();
    }
}

}  // namespace QBGame::UI
