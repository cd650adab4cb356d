#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/BoundEvent.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventHandlers.h"

namespace Quorvel {

/// Fires an event bound in content when its control is selected, and lets content point the control's navigation
/// in one direction at another control, keeping the rest of it. Main thread only.
class DynamicNavigationSelectable : public Engine::Behaviour, public Engine::ISelectHandler {
public:
    static void Describe(Engine::TypeBuilder<DynamicNavigationSelectable>& type);

    void ChangeNavigationOnLeft(Engine::Selectable* other);
    void ChangeNavigationOnRight(Engine::Selectable* other);
    void ChangeNavigationOnUp(Engine::Selectable* other);
    void ChangeNavigationOnDown(Engine::Selectable* other);

    void OnSelect(Engine::BaseEventData& event) override;

private:
    void ChangeNavigation(Engine::Ref<Engine::Selectable> Engine::Navigation::*direction, Engine::Selectable* other);

    Engine::Ref<Engine::Selectable> m_Selectable;
    Engine::BoundEvent<> m_OnSelectButton;
};

}  // namespace Quorvel
