/*
 * Runs the UI events of each frame. Enabled systems queue in a process-wide list, and a hook in
 * the Events phase has the front one's input module do the work while the others wait. The
 * selection changes only in SetSelectedGameObject, which tells the old object and then the new
 * one.
 */
#include "engine/ui/events/EventSystem.h"

#include <algorithm>

#include "engine/core/object/Frame.h"
#include "engine/core/object/ProcessState.h"
#include "engine/input/Input.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/StandaloneInputModule.h"

namespace Engine {
namespace {

// Handlers that keep selecting one another must not hang the frame.
constexpr int c_MaxChainedSelections = 8;

struct EnabledEventSystems {
    std::vector<EventSystem*> Systems;
};

void ProcessUiEvents() {
    if (const Ref<EventSystem> system = EventSystem::Current()) {
        system->CurrentInputModule()->Process(*system);
    }
}

const FrameHook c_EventSystemHook(FramePhase::Events, &ProcessUiEvents);
const Registered<EventSystem> c_EventSystemType;

}  // namespace

void EventSystem::Describe(TypeBuilder<EventSystem>& type) {
    type.Field("firstSelected", &EventSystem::m_FirstSelected);
    type.Field("sendNavigationEvents", &EventSystem::m_SendNavigationEvents);
    type.Method("SetSelectedGameObject", &EventSystem::SetSelectedGameObject);
}

Ref<EventSystem> EventSystem::Current() {
    const std::vector<EventSystem*>& systems = ProcessState<EnabledEventSystems>().Systems;
    return systems.empty() ? nullptr : systems.front();
}

Ref<StandaloneInputModule> EventSystem::CurrentInputModule() {
    // Looked up on first use and then kept, so OnDisable has nothing to cancel when no module was
    // asked for.
    if (!m_Module) {
        m_Module = GetGameObject()->GetOrAddComponent<StandaloneInputModule>();
    }
    return m_Module;
}

// If OnSelect of B asks for C, the nested call only stores C in m_Wanted; the outer loop then
// deselects B and selects C in its next round. Asking for the object that is already selected
// sends nothing.
void EventSystem::SetSelectedGameObject(GameObject* selected) {
    m_Wanted = selected;
    if (m_IsSelecting) {
        return;
    }
    m_IsSelecting = true;
    for (int round = 0; round < c_MaxChainedSelections && m_Selected.Get() != m_Wanted.Get(); ++round) {
        BaseEventData event;
        ExecuteEvents::Execute(m_Selected, event, &IDeselectHandler::OnDeselect);
        m_Selected = m_Wanted;
        ExecuteEvents::Execute(m_Selected, event, &ISelectHandler::OnSelect);
    }
    m_IsSelecting = false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    if (pointerId < 0) {
        return UiPointer::HitTest(Input::MousePosition()) != nullptr;
    }
    const std::span<const Touch> touches = Input::Touches();
    const auto touch = std::ranges::find(touches, pointerId, &Touch::FingerId);
    // A finger that is no longer among the touches counts as over nothing.
    return touch != touches.end() && UiPointer::HitTest(touch->Position) != nullptr;
}

void EventSystem::OnEnable() {
    ProcessState<EnabledEventSystems>().Systems.push_back(this);
}

void EventSystem::Start() {
    if (m_FirstSelected && !m_Selected) {
        SetSelectedGameObject(m_FirstSelected);
    }
}

void EventSystem::OnDisable() {
    // The next system in the list, if there is one, becomes the current one.
    std::erase(ProcessState<EnabledEventSystems>().Systems, this);
    if (m_Module) {
        m_Module->CancelPointers();
    }
}

}  // namespace Engine
