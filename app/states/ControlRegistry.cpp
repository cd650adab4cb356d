/*
 * Connects the controls below a screen's root to four handlers, and holds back their events while
 * the input of the edition is locked. Registration subscribes to each control and records a hook,
 * which knows how to end that subscription. An event then passes through a Deliver method, which
 * drops it when the input is locked or no handler is set. Button handlers run a frame late under a
 * hold of their own, the others at once. The holds are counted per edition and shared by the
 * registries of the process, so each lock needs its matching unlock.
 */
#include "app/states/ControlRegistry.h"

#include <algorithm>

#include "engine/core/object/ProcessState.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/log/QBLog.h"
#include "framework/routines/CoroutineManager.h"

namespace QBGame {
namespace {

struct RegistryStatics {
    ControlRegistry::Factory factory;
    // A count and not a flag, so holds can overlap: after two locks and one unlock it is 1 and the
    // edition is still locked.
    Engine::PerEdition<int> holds;
    Engine::Event<> lockChanged;
};

RegistryStatics& RegistryState() {
    return Engine::ProcessState<RegistryStatics>();
}

}  // namespace

// A factory may decline by returning null; the owner then gets a plain ControlRegistry, as it does
// when no factory is set.
std::shared_ptr<ControlRegistry> ControlRegistry::AddTo(ZADidaz::QBObject& owner) {
    if (RegistryState().factory) {
        std::shared_ptr<ControlRegistry> made = RegistryState().factory(owner);
        if (made) {
            return made;
        }
    }
    return owner.AddQBComponent<ControlRegistry>();
}

void ControlRegistry::SetFactory(Factory factory) {
    RegistryState().factory = std::move(factory);
}

bool ControlRegistry::IsLockedUIEvents(Engine::Edition edition) {
    return RegistryState().holds[edition] > 0;
}

Engine::Event<>& ControlRegistry::OnLockChanged() {
    return RegistryState().lockChanged;
}

void ControlRegistry::Shutdown() {
    for (Hook& hook : m_Hooks) {
        // A control that is already destroyed took its event along, so there is nothing left to
        // unsubscribe from.
        if (hook.control && hook.unhook) {
            hook.unhook();
        }
    }
    m_Hooks.clear();
    m_OnButton = {};
    m_OnToggle = {};
    m_OnInputField = {};
    m_OnSlider = {};
    QBObject::Shutdown();
}

// The handlers are looked up when an event arrives, so a new set also serves controls that are
// already hooked. An empty handler drops its kind of event.
void ControlRegistry::InitializeCallbacks(ButtonHandler onButton, ToggleHandler onToggle,
                                          InputFieldHandler onInputField, SliderHandler onSlider) {
    m_OnButton = std::move(onButton);
    m_OnToggle = std::move(onToggle);
    m_OnInputField = std::move(onInputField);
    m_OnSlider = std::move(onSlider);
}

bool ControlRegistry::IsHooked(const Engine::Object* control) const {
    return std::any_of(m_Hooks.begin(), m_Hooks.end(),
                       [control](const Hook& hook) { return hook.control.Get() == control; });
}

// The handler passed in subscribes to one control and fills in the hook's unhook function.
// Controls that already have a hook are skipped, so registering a root twice does not deliver an
// event twice.
template <class Control, class Handler>
void ControlRegistry::HookAll(Engine::GameObject& root, bool includeInactive, bool logError, Handler handler) {
    for (const Engine::Ref<Control>& control : root.GetComponentsInChildren<Control>(includeInactive)) {
        if (IsHooked(control.Get())) {
            if (logError) {
                ZADidaz::QBLog::Log("Warning", "RegisterUI.RegisterUICallback() - '" +
                                                   control->GetGameObject()->Name() + "' is already registered");
            }
            continue;
        }
        Hook hook;
        hook.control = control.Get();
        handler(*control, hook);
        m_Hooks.push_back(std::move(hook));
    }
}

// Buttons are hooked even on inactive objects, the other kinds only on active ones. A toggle,
// field or slider that is activated later therefore needs another call, which leaves the existing
// hooks as they are.
void ControlRegistry::RegisterUICallback(Engine::GameObject* root, bool logError) {
    if (!root) {
        return;
    }
    HookAll<Engine::Button>(*root, true, logError, [this](Engine::Button& button, Hook& hook) {
        // The closures hold the control by Ref and test it before use, because it can be destroyed
        // while they still exist.
        const Engine::SubscriptionId id = button.OnClick.Subscribe(this, [this, target = Engine::Ref(&button)] {
            if (target) {
                DeliverButton(*target);
            }
        });
        // Set for buttons only; SimulatePress uses it to pass over the hooks of other controls.
        hook.button = &button;
        hook.unhook = [target = Engine::Ref(&button), id] {
            if (target) {
                target->OnClick.Unsubscribe(id);
            }
        };
    });
    HookAll<Engine::Toggle>(*root, false, logError, [this](Engine::Toggle& toggle, Hook& hook) {
        const Engine::SubscriptionId id =
            toggle.OnValueChanged.Subscribe(this, [this, target = Engine::Ref(&toggle)](bool isOn) {
                if (target) {
                    DeliverToggle(*target, isOn);
                }
            });
        hook.unhook = [target = Engine::Ref(&toggle), id] {
            if (target) {
                target->OnValueChanged.Unsubscribe(id);
            }
        };
    });
    HookAll<Engine::InputField>(*root, false, logError, [this](Engine::InputField& field, Hook& hook) {
        const Engine::SubscriptionId id =
            field.OnEndEdit.Subscribe(this, [this, target = Engine::Ref(&field)](const std::string& text) {
                if (target) {
                    DeliverInputField(*target, text);
                }
            });
        hook.unhook = [target = Engine::Ref(&field), id] {
            if (target) {
                target->OnEndEdit.Unsubscribe(id);
            }
        };
    });
    HookAll<Engine::Slider>(*root, false, logError, [this](Engine::Slider& slider, Hook& hook) {
        const Engine::SubscriptionId id =
            slider.OnValueChanged.Subscribe(this, [this, target = Engine::Ref(&slider)](float value) {
                if (target) {
                    DeliverSlider(*target, value);
                }
            });
        hook.unhook = [target = Engine::Ref(&slider), id] {
            if (target) {
                target->OnValueChanged.Unsubscribe(id);
            }
        };
    });
}

// Ends the subscriptions of the controls on the root and below it; logError only adds warnings and
// does not change what is removed.
void ControlRegistry::UnregisterCallback(Engine::GameObject* root, bool logError) {
    if (!root) {
        return;
    }
    if (logError) {
        for (const Engine::Ref<Engine::Selectable>& control : root->GetComponentsInChildren<Engine::Selectable>()) {
            // Scrollbars are selectable but RegisterUICallback does not hook them, so they are
            // exempt from the warning.
            if (!IsHooked(control.Get()) && dynamic_cast<Engine::Scrollbar*>(control.Get()) == nullptr) {
                ZADidaz::QBLog::Log("Warning", "RegisterUI.UnregisterCallback() - '" +
                                                   control->GetGameObject()->Name() + "' was never registered");
            }
        }
    }
    // Climbs from the control through its parents until it meets the root. A control on the root
    // itself counts as below.
    const auto below = [root](const Engine::Object* control) {
        const auto* component = dynamic_cast<const Engine::Component*>(control);
        for (Engine::Transform* at = component ? component->GetTransform() : nullptr; at; at = at->Parent().Get()) {
            if (at == root->GetTransform()) {
                return true;
            }
        }
        return false;
    };
    std::erase_if(m_Hooks, [&below](Hook& hook) {
        // Hooks of destroyed controls are dropped here too, wherever they were, since their place
        // in the tree can no longer be found.
        if (!hook.control) {
            return true;
        }
        if (!below(hook.control.Get())) {
            return false;
        }
        hook.unhook();
        return true;
    });
}

// The first hooked button that matches, in order of registration, decides. If it is inactive or
// not interactable, nothing is pressed and no later match is tried.
void ControlRegistry::SimulatePress(const std::function<bool(const std::string&)>& matches) {
    for (const Hook& hook : m_Hooks) {
        Engine::Button* button = hook.button.Get();
        if (button && matches(button->GetGameObject()->Name())) {
            if (button->IsActiveAndEnabled() && button->IsInteractable()) {
                // Goes through the same event as a real click, so the input lock and the delay of
                // a frame apply. The loop must end right after it, as a listener may change
                // m_Hooks.
                button->OnClick.Raise();
            }
            return;
        }
    }
}

void ControlRegistry::SimulateButtonPress(std::string_view name) {
    SimulatePress([name](const std::string& candidate) { return candidate == name; });
}

// Matches a part of the name: "Play" finds a button named "PlayButton", which SimulateButtonPress
// would not. An empty text matches every name.
void ControlRegistry::SimulateButtonPressC(std::string_view text) {
    SimulatePress([text](const std::string& candidate) { return candidate.find(text) != std::string::npos; });
}

// The event is raised for every added hold, not only for the first, so a listener should ask
// IsLockedUIEvents for the state.
void ControlRegistry::LockInputEvents() {
    ++RegistryState().holds[GetEdition()];
    RegistryState().lockChanged.Raise();
}

void ControlRegistry::UnlockInputEvents() {
    int& holds = RegistryState().holds[GetEdition()];
    // Keeps the count from going below zero, where a later lock would have no effect. A surplus
    // unlock is logged and raises no event.
    if (holds <= 0) {
        ZADidaz::QBLog::LogRed("GamepadController.Unlock() failed, wasn't locked");
        return;
    }
    --holds;
    RegistryState().lockChanged.Raise();
}

void ControlRegistry::UnlockAfterFrames(int frames) {
    if (frames <= 0) {
        UnlockInputEvents();
        return;
    }
    // A hold outlives its screen and the scene: a reload in between must not leave the edition locked.
    const auto self = std::static_pointer_cast<ControlRegistry>(shared_from_this());
    ZADidaz::CoroutineManager::DelayFrames(
        frames, [self] { self->UnlockInputEvents(); }, nullptr,
        ZADidaz::CoroutineManager::ECoroutinePersistanceMode::Persistent);
}

// With the delay, a count of 0 goes to 1, onEnd runs while the input is locked, and the count
// returns to 0 two frames later. Without it the hold is released before onEnd runs.
void ControlRegistry::PlayLockedAnimations(Engine::GameObject* /*root*/, std::string_view /*animationName*/,
                                           bool /*mirrored*/, std::function<void()> onEnd,
                                           bool useDelayFromUnlockInputs) {
    LockInputEvents();
    UnlockAfterFrames(useDelayFromUnlockInputs ? 2 : 0);
    if (onEnd) {
        onEnd();
    }
}

void ControlRegistry::PlayAnimations(Engine::GameObject* /*root*/, std::string_view /*animationName*/,
                                     bool /*mirrored*/) {}

void ControlRegistry::DeliverButton(Engine::Button& button) {
    if (IsLocked() || !m_OnButton) {
        return;
    }
    // The handler runs a frame after the click, with the input locked meanwhile, as after a click animation: the
    // button finishes its own press before the screen may hide or destroy it.
    LockInputEvents();
    // The shared pointer keeps the registry alive until the delayed call, which has to release the
    // hold.
    const auto self = std::static_pointer_cast<ControlRegistry>(shared_from_this());
    ZADidaz::CoroutineManager::DelayFrames(
        1,
        [self, target = Engine::Ref(&button)] {
            // Released before the handler, so that the handler starts without this hold, and
            // outside the test below, so that a destroyed button cannot leave the input locked.
            self->UnlockInputEvents();
            // Tested again, because Shutdown may have cleared the handler or the button may have
            // gone during the frame.
            if (target && self->m_OnButton) {
                self->m_OnButton(*target);
            }
        },
        nullptr, ZADidaz::CoroutineManager::ECoroutinePersistanceMode::Persistent);
}

// Runs within the control's own event, without the delay that buttons have. A change that arrives
// while the input is locked is dropped and not delivered later; the same holds for input fields
// and sliders.
void ControlRegistry::DeliverToggle(Engine::Toggle& toggle, bool isOn) {
    if (!IsLocked() && m_OnToggle) {
        m_OnToggle(toggle, isOn);
    }
}

void ControlRegistry::DeliverInputField(Engine::InputField& field, const std::string& text) {
    if (!IsLocked() && m_OnInputField) {
        m_OnInputField(field, text);
    }
}

void ControlRegistry::DeliverSlider(Engine::Slider& slider, float value) {
    if (!IsLocked() && m_OnSlider) {
        m_OnSlider(slider, value);
    }
}

}  // namespace QBGame
