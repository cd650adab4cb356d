#pragma once

#include "app/toolkit/animation/AnimActivator.h"
#include "engine/ui/events/EventHandlers.h"

namespace QBGame {

/// Plays the animators named after it, and those with "_SELECTED" or "_UNSELECTED" after the name, when its control
/// gains or loses the UI selection; can also make the texts below bold while selected.
class UI_SelectedAnimActivator : public AnimActivator, public Engine::ISelectHandler, public Engine::IDeselectHandler {
public:
    static void Describe(Engine::TypeBuilder<UI_SelectedAnimActivator>& type);

    void OnSelect(Engine::BaseEventData& event) override;
    void OnDeselect(Engine::BaseEventData& event) override;

    void SetMirrorAnimWhenUnselected(bool mirror) { m_MirrorAnimWhenUnselected = mirror; }
    void SetTurnTextBold(bool bold) { m_TurnTextBold = bold; }

private:
    void StartAnim(bool selected);

    bool m_MirrorAnimWhenUnselected = true;
    bool m_TurnTextBold = false;
};

}  // namespace QBGame
