#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"
#include "engine/scene/GameObject.h"
#include "framework/object/QBObject.h"

namespace Engine {
class Button;
class Toggle;
class InputField;
class Slider;
}  // namespace Engine

namespace QBGame {

/// Connects the controls below a screen's UI object to the screen's four handlers, and holds the UI input lock of
/// the edition: every event is dropped while a hold is taken. A screen makes one at initialisation, as its child.
///
/// This class hooks controls directly and plays no animation: a click reaches the screen one frame later, with the
/// input locked meanwhile, and a locked animation ends at once. The UI toolkit
/// installs a registry of its own with `SetFactory`, which plays the "Click" and named animations. Main thread only.
class ControlRegistry : public ZADidaz::QBObject {
public:
    using ButtonHandler = std::function<void(Engine::Button&)>;
    using ToggleHandler = std::function<void(Engine::Toggle&, bool)>;
    using InputFieldHandler = std::function<void(Engine::InputField&, const std::string&)>;
    using SliderHandler = std::function<void(Engine::Slider&, float)>;
    using Factory = std::function<std::shared_ptr<ControlRegistry>(ZADidaz::QBObject& owner)>;

    /// Attaches a new registry to `owner`, made by the installed factory.
    static std::shared_ptr<ControlRegistry> AddTo(ZADidaz::QBObject& owner);
    static void SetFactory(Factory factory);

    /// Whether the edition's UI input lock is held.
    static bool IsLockedUIEvents(Engine::Edition edition);
    static Engine::Event<>& OnLockChanged();

    void Shutdown() override;

    virtual void InitializeCallbacks(ButtonHandler onButton, ToggleHandler onToggle, InputFieldHandler onInputField,
                                     SliderHandler onSlider);
    /// Every button below the root, inactive ones included, and every active toggle, input field and slider, once.
    virtual void RegisterUICallback(Engine::GameObject* root, bool logError);
    virtual void UnregisterCallback(Engine::GameObject* root, bool logError);
    /// Clicks the first registered button named so (C: whose name contains the text) that takes input.
    virtual void SimulateButtonPress(std::string_view name);
    virtual void SimulateButtonPressC(std::string_view text);

    virtual void LockInputEvents();
    virtual void UnlockInputEvents();
    bool IsLocked() const { return IsLockedUIEvents(GetEdition()); }

    /// Plays the animations of that name below the root with the input locked, then releases the lock (two frames
    /// later with `useDelayFromUnlockInputs`) and calls `onEnd`.
    virtual void PlayLockedAnimations(Engine::GameObject* root, std::string_view animationName, bool mirrored,
                                      std::function<void()> onEnd, bool useDelayFromUnlockInputs);
    /// Starts them without locking input and without waiting.
    virtual void PlayAnimations(Engine::GameObject* root, std::string_view animationName, bool mirrored);

    /// Releases one hold `frames` frames from now (at once for 0), even when the owner has gone meanwhile.
    void UnlockAfterFrames(int frames);

protected:
    void DeliverButton(Engine::Button& button);
    void DeliverToggle(Engine::Toggle& toggle, bool isOn);
    void DeliverInputField(Engine::InputField& field, const std::string& text);
    void DeliverSlider(Engine::Slider& slider, float value);

private:
    struct Hook {
        Engine::Ref<Engine::Object> control;
        Engine::Ref<Engine::Button> button;  // null for the other controls
        std::function<void()> unhook;
    };

    template <class Control, class Handler>
    void HookAll(Engine::GameObject& root, bool includeInactive, bool logError, Handler handler);
    bool IsHooked(const Engine::Object* control) const;
    void SimulatePress(const std::function<bool(const std::string&)>& matches);

    ButtonHandler m_OnButton;
    ToggleHandler m_OnToggle;
    InputFieldHandler m_OnInputField;
    SliderHandler m_OnSlider;
    std::vector<Hook> m_Hooks;
};

}  // namespace QBGame
