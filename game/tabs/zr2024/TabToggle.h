#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace Quorvel::ZR2024 {

class TabToggles;

/// A 2024 tab: a toggle that shows its page while on, in the on or off colours, and tells its group when the selection
/// lands on it. The page's animator gets the bool "SetActive". A tab without `image` ignores its toggle. Main thread
/// only.
class TabToggle : public Engine::Behaviour, public Engine::ISelectHandler {
public:
    static void Describe(Engine::TypeBuilder<TabToggle>& type);

    void OnToggle(bool isOn);
    bool IsOn() const;
    void SetIsOn(bool isOn);
    Engine::Ref<Engine::Toggle> GetToggle() const { return toggle; }

    /// False makes the toggle's navigation explicit over the four stored targets; down falls back on the control the
    /// engine finds below. True leaves it as it is.
    void InitNavigation(bool navigationAutomatic);
    void SetNavigationDown(Engine::Selectable* selectable);
    void SetUpSelectable(Engine::Selectable* selectable) { upSelectable = selectable; }
    void SetDownSelectable(Engine::Selectable* selectable) { downSelectable = selectable; }
    void SetLeftSelectable(Engine::Selectable* selectable) { leftSelectable = selectable; }
    void SetRightSelectable(Engine::Selectable* selectable) { rightSelectable = selectable; }
    void SetToggleSwitchCondition(bool condition) { toggleSwitchCondtion = condition; }
    bool ToggleSwitchCondtion() const { return toggleSwitchCondtion; }

    /// Sets "SetActive" on the page's animator, and shows or hides the page a frame later.
    Engine::Routine SetTabActive(bool active);

    void OnSelect(Engine::BaseEventData& event) override;

    Engine::Ref<Engine::Text> label;
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Toggle> toggle;
    Engine::Ref<Engine::GameObject> tabToActivate;
    Engine::Ref<TabToggles> tabToggles;
    Engine::Ref<Engine::Selectable> upSelectable;
    Engine::Ref<Engine::Selectable> downSelectable;
    Engine::Ref<Engine::Selectable> leftSelectable;
    Engine::Ref<Engine::Selectable> rightSelectable;
    Engine::Color offColorBackground;
    Engine::Color onColorBackground;
    Engine::Color offColorText;
    Engine::Color onColorText;
    Engine::Event<bool> onToggleSelection;

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowColors(bool isOn) const;

    bool toggleSwitchCondtion = true;
};

}  // namespace Quorvel::ZR2024
