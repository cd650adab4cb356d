/*
 * Keeps the index of the selected tab in step with the toggles. Next and Previous ask CanSwitch
 * and then let SelectIndex switch the new tab on. When the selection lands on a tab directly,
 * TabToggle::OnSelect looks up its index and stores it through SetSelectIndex, switching the
 * toggle itself.
 */
#include "game/tabs/zr2024/TabToggles.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "game/tabs/zr2024/TabToggle.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<TabToggles> c_TabTogglesType("ZR2024.TabToggles");

}  // namespace

void TabToggles::Describe(Engine::TypeBuilder<TabToggles>& type) {
    type.Field("tabToggles", &TabToggles::tabToggles);
    type.Field("selectedIndex", &TabToggles::selectedIndex);
    type.Method("SelectIndex", &TabToggles::SelectIndex);
    type.Method("SelectDefault", &TabToggles::SelectDefault);
    type.Method("Next", &TabToggles::Next);
    type.Method("Previous", &TabToggles::Previous);
}

int TabToggles::Wrap(int i, int count) {
    // Jumps to an end instead of taking a remainder: with 4 tabs, 4 and 9 both give 0, while -1
    // and -3 give 3. A count of 0 yields 0 or -1, so callers must check the result before
    // indexing.
    if (i >= count) {
        return 0;
    }
    if (i < 0) {
        return count - 1;
    }
    return i;
}

void TabToggles::SelectIndex(int i) {
    selectedIndex = Wrap(i, static_cast<int>(tabToggles.size()));
    if (selectedIndex < 0 || selectedIndex >= static_cast<int>(tabToggles.size())) {
        return;
    }
    if (const Engine::Ref<TabToggle>& tab = tabToggles[static_cast<std::size_t>(selectedIndex)]) {
        tab->SetIsOn(true);
    }
}

bool TabToggles::CanSwitch() const {
    // An index outside the list or an empty entry has no tab that could forbid the switch, so it
    // is allowed.
    if (selectedIndex < 0 || selectedIndex >= static_cast<int>(tabToggles.size())) {
        return true;
    }
    const Engine::Ref<TabToggle>& tab = tabToggles[static_cast<std::size_t>(selectedIndex)];
    return !tab || tab->ToggleSwitchCondtion();
}

void TabToggles::Next() {
    // The lock is tested only in Next and Previous; SelectIndex and SetSelectIndex move the index
    // regardless.
    if (CanSwitch()) {
        SelectIndex(selectedIndex + 1);
    }
}

void TabToggles::Previous() {
    if (CanSwitch()) {
        SelectIndex(selectedIndex - 1);
    }
}

void TabToggles::SetSelectIndex(int i) {
    selectedIndex = Wrap(i, static_cast<int>(tabToggles.size()));
}

int TabToggles::GetTabToggleIndex(const TabToggle& tab) const {
    for (std::size_t i = 0; i < tabToggles.size(); ++i) {
        // Compares addresses, so it finds this very tab and not one with equal settings.
        if (tabToggles[i].Get() == &tab) {
            return static_cast<int>(i);
        }
    }
    throw std::invalid_argument("Tab toggle " + tab.GetGameObject()->Name() + " is not part of TabToggles array");
}

}  // namespace Quorvel::ZR2024
