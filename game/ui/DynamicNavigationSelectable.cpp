/*
 * Passes a control's selection on to an event bound in content, and lets content relink its
 * navigation one direction at a time. The four public methods differ only in the member pointer
 * that they hand to `ChangeNavigation`, which does the work.
 */
#include "game/ui/DynamicNavigationSelectable.h"

namespace Quorvel {
namespace {

const Engine::Registered<DynamicNavigationSelectable> c_DynamicNavigationSelectableType;

}  // namespace

void DynamicNavigationSelectable::Describe(Engine::TypeBuilder<DynamicNavigationSelectable>& type) {
    type.Field("selectable", &DynamicNavigationSelectable::m_Selectable);
    type.Field("OnSelectButton", &DynamicNavigationSelectable::m_OnSelectButton);
    // Content calls these methods by the strings given here, so a string has to stay the same even
    // when its C++ method is renamed.
    type.Method("ChangeNavigationOnLeft", &DynamicNavigationSelectable::ChangeNavigationOnLeft);
    type.Method("ChangeNavigationOnRight", &DynamicNavigationSelectable::ChangeNavigationOnRight);
    type.Method("ChangeNavigationOnUp", &DynamicNavigationSelectable::ChangeNavigationOnUp);
    type.Method("ChangeNavigationOnDown", &DynamicNavigationSelectable::ChangeNavigationOnDown);
}

// The event data is not passed on; listeners bound in content are called without arguments.
void DynamicNavigationSelectable::OnSelect(Engine::BaseEventData&) {
    m_OnSelectButton.Raise();
}

// `direction` selects which link member of `Engine::Navigation` to replace, so one body serves all
// four directions.
void DynamicNavigationSelectable::ChangeNavigation(Engine::Ref<Engine::Selectable> Engine::Navigation::*direction,
                                                   Engine::Selectable* other) {
    // This is a copy, so the edit reaches the control only through `SetNavigation`. Starting from
    // the current value is what keeps the other links.
    Engine::Navigation navigation = m_Selectable->GetNavigation();
    navigation.*direction = other;
    m_Selectable->SetNavigation(navigation);
}

void DynamicNavigationSelectable::ChangeNavigationOnLeft(Engine::Selectable* other) {
    ChangeNavigation(&Engine::Navigation::left, other);
}

void DynamicNavigationSelectable::ChangeNavigationOnRight(Engine::Selectable* other) {
    ChangeNavigation(&Engine::Navigation::right, other);
}

void DynamicNavigationSelectable::ChangeNavigationOnUp(Engine::Selectable* other) {
    ChangeNavigation(&Engine::Navigation::up, other);
}

void DynamicNavigationSelectable::ChangeNavigationOnDown(Engine::Selectable* other) {
    ChangeNavigation(&Engine::Navigation::down, other);
}

}  // namespace Quorvel
