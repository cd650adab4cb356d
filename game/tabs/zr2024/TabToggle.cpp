/*
 * Ties a toggle to its page, its colours and its group. A changed toggle value reaches OnToggle
 * through the subscription made in Awake; OnToggle recolours the tab, shows or hides the page and
 * then raises onToggleSelection, which LeaderboardTab listens to. A selection landing on the tab
 * takes the other way in: OnSelect moves the group's index and switches the toggle on.
 */
#include "game/tabs/zr2024/TabToggle.h"

#include "engine/animation/controllers/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/tabs/zr2024/TabToggles.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<TabToggle> c_TabToggleType("ZR2024.TabToggle");

// Shared by OnToggle and SetTabActive, so that both drive the same animator parameter.
constexpr const char* c_SetActive = "SetActive";

}  // namespace

void TabToggle::Describe(Engine::TypeBuilder<TabToggle>& type) {
    type.Field("label", &TabToggle::label);
    type.Field("image", &TabToggle::image);
    type.Field("toggle", &TabToggle::toggle);
    type.Field("tabToActivate", &TabToggle::tabToActivate);
    type.Field("tabToggles", &TabToggle::tabToggles);
    type.Field("upSelectable", &TabToggle::upSelectable);
    type.Field("downSelectable", &TabToggle::downSelectable);
    type.Field("leftSelectable", &TabToggle::leftSelectable);
    type.Field("rightSelectable", &TabToggle::rightSelectable);
    type.Field("offColorBackground", &TabToggle::offColorBackground);
    type.Field("onColorBackground", &TabToggle::onColorBackground);
    type.Field("offColorText", &TabToggle::offColorText);
    type.Field("onColorText", &TabToggle::onColorText);
    type.Method("OnToggle", &TabToggle::OnToggle);
    type.Method("SetToggleSwitchCondition", &TabToggle::SetToggleSwitchCondition);
}

void TabToggle::Awake() {
    if (toggle) {
        toggle->OnValueChanged.Subscribe(this, &TabToggle::OnToggle);
    }
}

void TabToggle::Start() {
    // ShowColors uses the image without a check, so its callers must test it first. Only the
    // colours are set here; the page stays as it is and no event is raised.
    if (image) {
        ShowColors(IsOn());
    }
}

bool TabToggle::IsOn() const {
    return toggle && toggle->IsOn();
}

void TabToggle::SetIsOn(bool isOn) {
    if (toggle) {
        toggle->SetIsOn(isOn);
    }
}

void TabToggle::OnToggle(bool isOn) {
    // Returns before the page and the event, so without an image the listeners of
    // onToggleSelection hear nothing either.
    if (!image) {
        return;
    }
    ShowColors(isOn);
    if (tabToActivate) {
        // Activated first, so that on switching on the animator receives its bool on an active
        // page.
        tabToActivate->SetActive(isOn);
        if (const Engine::Ref<Engine::Animator> animator = tabToActivate->GetComponent<Engine::Animator>()) {
            animator->SetBool(c_SetActive, isOn);
        }
    }
    // Raised last: listeners such as LeaderboardTab::OnTabSelected find the page already switched.
    onToggleSelection.Raise(isOn);
}

void TabToggle::ShowColors(bool isOn) const {
    image->SetColor(isOn ? onColorBackground : offColorBackground);
    if (label) {
        label->SetColor(isOn ? onColorText : offColorText);
    }
}

void TabToggle::InitNavigation(bool navigationAutomatic) {
    if (navigationAutomatic || !toggle) {
        return;
    }
    Engine::Navigation navigation;
    navigation.mode = Engine::Navigation::Mode::Explicit;
    navigation.up = upSelectable;
    // The search below runs only if no down target is stored, and its result is fixed in the
    // navigation until the next call.
    navigation.down = downSelectable ? downSelectable : toggle->FindSelectable(Engine::Vector3(0.0f, -1.0f, 0.0f));
    navigation.left = leftSelectable;
    navigation.right = rightSelectable;
    toggle->SetNavigation(navigation);
}

void TabToggle::SetNavigationDown(Engine::Selectable* selectable) {
    if (!toggle) {
        return;
    }
    // Changes one direction of the live navigation and keeps the rest. downSelectable is not
    // touched, so a later InitNavigation(false) sets the down target from the stored one again.
    Engine::Navigation navigation = toggle->GetNavigation();
    navigation.down = selectable;
    toggle->SetNavigation(navigation);
}

Engine::Routine TabToggle::SetTabActive(bool active) {
    if (tabToActivate) {
        if (const Engine::Ref<Engine::Animator> animator = tabToActivate->GetComponent<Engine::Animator>()) {
            animator->SetBool(c_SetActive, active);
        }
    }
    co_await Engine::Seconds(0.0f);
    // Checked again because the reference may have been emptied during the wait.
    if (tabToActivate) {
        tabToActivate->SetActive(active);
    }
}

void TabToggle::OnSelect(Engine::BaseEventData& /*event*/) {
    // A page that is already showing needs neither a new index nor a toggle change.
    if (tabToActivate && tabToActivate->ActiveSelf()) {
        return;
    }
    if (tabToggles) {
        // The index moves before the toggle, so listeners to the switch see the group's new index.
        // GetTabToggleIndex throws for a tab outside the group, and the toggle then stays as it
        // was.
        tabToggles->SetSelectIndex(tabToggles->GetTabToggleIndex(*this));
    }
    SetIsOn(true);
}

}  // namespace Quorvel::ZR2024
