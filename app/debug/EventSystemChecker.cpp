/*
 * Registers the component and, when it starts, fills in a missing UI event system on its own
 * object.
 */
#include "app/debug/EventSystemChecker.h"

#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/StandaloneInputModule.h"

namespace QBGame {
namespace {

const Engine::Registered<EventSystemChecker> c_EventSystemCheckerType("QBGame.EventSystemChecker");

}  // namespace

void EventSystemChecker::Describe(Engine::TypeBuilder<EventSystemChecker>& /*type*/) {}

void EventSystemChecker::Start() {
    QBBehaviour::Start();
    Initialize();
}

void EventSystemChecker::Initialize() {
    // A current event system on whatever object ends the work here, so a scene that brings its own
    // does not get a second one from this component.
    if (Engine::EventSystem::Current()) {
        return;
    }
    GetGameObject()->AddComponent<Engine::EventSystem>();
    GetGameObject()->AddComponent<Engine::StandaloneInputModule>();
}

}  // namespace QBGame
