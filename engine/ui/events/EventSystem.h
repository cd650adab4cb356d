#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/events/EventData.h"

namespace Engine {

class StandaloneInputModule;

/// Holds the selection, and has its input module turn input into UI events before each frame's updates. No control
/// reacts without one. Of several enabled ones only the current one works.
class EventSystem : public Behaviour {
public:
    static void Describe(TypeBuilder<EventSystem>& type);

    /// The one that was enabled first; null when none is enabled.
    static Ref<EventSystem> Current();

    /// The module on the same object, which is added when there is none.
    Ref<StandaloneInputModule> CurrentInputModule();

    Ref<GameObject> CurrentSelectedGameObject() const { return m_Selected; }
    /// Sends deselect to the old object and select to the new. Called from one of those handlers, it takes effect
    /// when they are through.
    void SetSelectedGameObject(GameObject* selected);

    /// Whether move, submit and cancel events are sent. Pointer events and typing do not depend on it.
    bool SendNavigationEvents() const { return m_SendNavigationEvents; }
    void SetSendNavigationEvents(bool send) { m_SendNavigationEvents = send; }

    /// Whether keys or a gamepad, rather than a pointer, worked the UI last. Only then does a selection show.
    bool IsNavigating() const { return m_IsNavigating; }
    void SetNavigating(bool navigating) { m_IsNavigating = navigating; }

    /// Whether the finger of that id, or the mouse, is on a graphic that takes pointer events.
    bool IsPointerOverGameObject(int pointerId = PointerEventData::c_MouseId) const;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    Ref<StandaloneInputModule> m_Module;
    Ref<GameObject> m_FirstSelected;
    Ref<GameObject> m_Selected;
    Ref<GameObject> m_Wanted;
    bool m_IsSelecting = false;
    bool m_SendNavigationEvents = true;
    bool m_IsNavigating = false;
};

}  // namespace Engine
