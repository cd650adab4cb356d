/*
 * Turns the UI's select and deselect events into one call of StartAnim, which picks the name
 * suffix and direction, then sets the text weight if asked.
 */
#include "app/toolkit/animation/UI_SelectedAnimActivator.h"

#include "app/toolkit/animation/BoldText.h"

namespace QBGame {
namespace {

const Engine::Registered<UI_SelectedAnimActivator> c_UI_SelectedAnimActivatorType;

constexpr const char* c_SelectedName = "_SELECTED";
constexpr const char* c_UnselectedName = "_UNSELECTED";

}  // namespace

void UI_SelectedAnimActivator::Describe(Engine::TypeBuilder<UI_SelectedAnimActivator>& type) {
    type.Field("m_MirrorAnimWhenUnselected", &UI_SelectedAnimActivator::m_MirrorAnimWhenUnselected);
    type.Field("m_TurnTextBold", &UI_SelectedAnimActivator::m_TurnTextBold);
}

void UI_SelectedAnimActivator::OnSelect(Engine::BaseEventData& /*event*/) {
    StartAnim(true);
}

void UI_SelectedAnimActivator::OnDeselect(Engine::BaseEventData& /*event*/) {
    StartAnim(false);
}

void UI_SelectedAnimActivator::StartAnim(bool selected) {
    // Mirrors only on deselection. With the defaults, losing the selection passes true and
    // "_UNSELECTED"; gaining it passes false and "_SELECTED".
    PlayAnimations(m_MirrorAnimWhenUnselected && !selected, selected ? c_SelectedName : c_UnselectedName);
    if (m_TurnTextBold) {
        SetTextsBold(GetGameObject(), selected);
    }
}

}  // namespace QBGame
