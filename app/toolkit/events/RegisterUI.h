#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/states/ControlRegistry.h"
#include "engine/core/object/Event.h"

namespace Engine {
class Button;
class GameObject;
class InputField;
class Slider;
class Toggle;
}  // namespace Engine

namespace QBGame::UI {

/// Connects the controls found under its owner's UI objects to the owner's four listeners, and holds the UI input
/// lock that each edition shares. Every event of a hooked control is dropped while the lock is set. A button's click
/// first plays its "Click" animations with input locked and reaches the listener when they have ended. The screens
/// get one through `ControlRegistry::AddTo`. Main thread only.
class RegisterUI : public ControlRegistry {
public:
    using ButtonListener = ButtonHandler;
    using ToggleListener = ToggleHandler;
    using InputFieldListener = InputFieldHandler;
    using SliderListener = SliderHandler;
    using EndAction = std::function<void()>;

    /// Has `ControlRegistry::AddTo` make registries of this class.
    static void Install();

    void Shutdown() override;

    /// Replaces the earlier listeners; any may be empty.
    void InitializeCallbacks(ButtonListener onButton, ToggleListener onToggle, InputFieldListener onInputField,
                             SliderListener onSlider) override;

    /// Hooks every button below `root`, inactive ones too, and the toggles, input fields and sliders that are active,
    /// each at most once; then lets the gamepad navigate the buttons.
    void RegisterUICallback(Engine::GameObject* root, bool logError) override;
    /// Takes off exactly the hooks that this registry added below `root`.
    void UnregisterCallback(Engine::GameObject* root, bool logError) override;

    /// Clicks the first registered button of that name, as a touch would, if it can take input.
    void SimulateButtonPress(std::string_view buttonName) override;
    /// The same for the first whose name contains the text.
    void SimulateButtonPressC(std::string_view text) override;

    /// These also hold the lock that the screens look at.
    void LockInputEvents() override;
    void UnlockInputEvents() override;
    /// Plays the named animations under `root` with input locked, then unlocks and calls back: the unlock first,
    /// unless `useDelayFromUnlockInputs` asks for it two frames after the callback. A pending unlock survives scene
    /// changes and the registry.
    void PlayLockedAnimations(Engine::GameObject* root, std::string_view animationName, bool mirrored,
                              std::function<void()> onEnd, bool useDelayFromUnlockInputs) override;
    void PlayAnimations(Engine::GameObject* root, std::string_view animationName, bool mirrored) override;

    bool AutoSelectButtonOnRegisterUI() const { return m_AutoSelectButtonOnRegisterUI; }
    void SetAutoSelectButtonOnRegisterUI(bool select) { m_AutoSelectButtonOnRegisterUI = select; }

    /// Each must be matched by one `UnlockInputEvents`. The lock raises the gamepad lock level, and clears only when
    /// that level is back at 0. Those of a registry also hold the screens' lock.
    static void LockInputEvents(Engine::Edition edition);
    static void UnlockInputEvents(Engine::Edition edition);
    /// The flag alone, without the level.
    static void LockUIEvents(Engine::Edition edition = Engine::CreationEdition());
    static void UnlockUIEvents(Engine::Edition edition = Engine::CreationEdition());
    static bool IsLockedUIEvents(Engine::Edition edition = Engine::CreationEdition());

private:
    template <class Control>
    using HookList = std::vector<std::pair<Engine::Ref<Control>, Engine::SubscriptionId>>;

    void OnButtonClicked(Engine::Button& button);
    void SimulatePress(const std::function<bool(const std::string&)>& matches);

    template <class Control, class MakeHandler>
    /// `doubleMessage` and `unregisteredMessage` come before the control's name in the line logged.
    void Register(HookList<Control>& hooks, Engine::GameObject* root, bool includeInactive,
                  std::string_view doubleMessage, bool logError, MakeHandler makeHandler);
    template <class Control>
    void Unregister(HookList<Control>& hooks, Engine::GameObject* root, std::string_view unregisteredMessage,
                    bool logError);

    HookList<Engine::Button> m_RegisteredButtons;
    HookList<Engine::Toggle> m_RegisteredToggles;
    HookList<Engine::InputField> m_RegisteredInputFields;
    HookList<Engine::Slider> m_RegisteredSliders;
    ButtonListener m_OnButtonListener;
    ToggleListener m_OnToggleListener;
    InputFieldListener m_OnInputFieldListener;
    SliderListener m_OnSliderListener;
    bool m_AutoSelectButtonOnRegisterUI = true;
};

}  // namespace QBGame::UI
