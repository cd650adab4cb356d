/*
 * Waits for the layout, has the navigation wired once, and from then on writes the selected
 * control's four neighbours to a label every frame. The selection is read from the event system,
 * so the label follows it however it was moved.
 */
#include "tools/gallery/game/widgets/AutoNavigationDemo.h"

#include "engine/ui/events/EventSystem.h"

namespace Gallery {
namespace {

const Engine::Registered<AutoNavigationDemo> c_AutoNavigationDemoType("Gallery.AutoNavigationDemo");

// A direction that leads nowhere shows as a dash.
std::string NameOf(const Engine::Ref<Engine::Selectable>& control) {
    return control ? control->GetGameObject()->Name() : "—";
}

}  // namespace

void AutoNavigationDemo::Describe(Engine::TypeBuilder<AutoNavigationDemo>& type) {
    type.Field("navigation", &AutoNavigationDemo::m_Navigation);
    type.Field("links", &AutoNavigationDemo::m_Links);
}

void AutoNavigationDemo::Start() {
    m_Frames = 0;
}

void AutoNavigationDemo::Update() {
    // The layout settles in the first frame; wire once the buttons have their places.
    if (++m_Frames == 2) {
        // The counter keeps rising past 2, so this runs once per `Start`.
        m_Navigation->SetAutoNavigation();
        // The list may be empty or its first entry unset; then nothing is selected here.
        if (!m_Navigation->selectables.empty() && m_Navigation->selectables.front()) {
            m_Navigation->selectables.front()->Select();
        }
    }
    const Engine::Ref<Engine::EventSystem> events = Engine::EventSystem::Current();
    const Engine::Ref<Engine::GameObject> selected = events ? events->CurrentSelectedGameObject() : nullptr;
    const Engine::Ref<Engine::Selectable> control = selected ? selected->GetComponent<Engine::Selectable>() : nullptr;
    // With nothing selected, the label keeps its last text.
    if (!control || !m_Links) {
        return;
    }
    const Engine::Navigation& links = control->GetNavigation();
    // A control A with only B to its right begins "A: ← —   → B".
    m_Links->SetText(NameOf(control) + ": ← " + NameOf(links.left) + "   → " + NameOf(links.right) + "   ↑ " +
                     NameOf(links.up) + "   ↓ " + NameOf(links.down));
}

}  // namespace Gallery
