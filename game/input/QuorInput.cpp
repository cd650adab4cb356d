/*
 * Sends one entry's UI events to the control selected in its edition's event system: submit or
 * cancel for Validate and Back, a move for the four plain directions. Moves pass a time gate whose
 * state is kept per edition in process state, while submit and cancel depend on the KeyDown edge
 * alone.
 */
#include "game/input/QuorInput.h"

#include "engine/core/object/ProcessState.h"
#include "engine/core/time/Time.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "game/input/InputManager.h"
#include "game/screens/stack/GameManager.h"
#include "game/screens/stack/zr2024/GameManager.h"

namespace Quorvel {
namespace {

// As last starts at 0, the first move can pass the gate once real time has reached 0.2.
struct AxisEvents {
    float last = 0.0f;
    float delay = 0.2f;
};

AxisEvents& AxisEventsOf(Engine::Edition edition) {
    return Engine::ProcessState<Engine::PerEdition<AxisEvents>>()[edition];
}

/// The running edition's UI event system, when its game manager has one.
Engine::Ref<Engine::EventSystem> EventSystemOf(Engine::Edition edition) {
    if (edition == Engine::Edition::ZR2024) {
        const Engine::Ref<ZR2024::GameManager> manager = ZR2024::GameManager::Instance();
        return manager ? manager->EventSystem() : nullptr;
    }
    const Engine::Ref<GameManager> manager = GameManager::Instance();
    return manager ? manager->EventSystem() : nullptr;
}

}  // namespace

QuorInput::QuorInput(InputId id, Engine::Edition edition) : Id(id), m_Edition(edition) {}

// Returns a reference into process state, so the assignment in TriggerEventsAxis is seen by the
// edition's other entries.
float& QuorInput::lastEventAxis(Engine::Edition edition) {
    return AxisEventsOf(edition).last;
}

float& QuorInput::delayBetweenAxisEvents(Engine::Edition edition) {
    return AxisEventsOf(edition).delay;
}

bool QuorInput::Blocked() const {
    const Engine::Ref<InputManager> manager = InputManager::Instance(m_Edition);
    // Nothing counts as blocked before a manager is registered, although a new manager itself
    // starts blocked.
    return manager && manager->GetBlockInput();
}

void QuorInput::TriggerEventsButtons() {
    const Engine::Ref<Engine::EventSystem> events = EventSystemOf(m_Edition);
    if (!events) {
        return;
    }
    if (Id != InputId::Validate && Id != InputId::Back) {
        return;
    }
    // KeyDown describes the last refresh, so a second call before the next refresh would send the
    // event again.
    if (!KeyDown()) {
        return;
    }
    Engine::BaseEventData data;
    if (Id == InputId::Validate) {
        Engine::ExecuteEvents::Execute(events->CurrentSelectedGameObject().Get(), data,
                                       &Engine::ISubmitHandler::OnSubmit);
    } else {
        Engine::ExecuteEvents::Execute(events->CurrentSelectedGameObject().Get(), data,
                                       &Engine::ICancelHandler::OnCancel);
    }
}

void QuorInput::TriggerEventsAxis() {
    // Taken before the entry is looked at, so any entry's call spends the shared delay.
    const float now = Engine::Time::Real();
    // With the delay at 0.2, a call that passes at 10.0 turns away one at 10.1 and lets one at
    // 10.25 through.
    if (now - lastEventAxis(m_Edition) < delayBetweenAxisEvents(m_Edition)) {
        return;
    }
    lastEventAxis(m_Edition) = now;
    Engine::AxisEventData data;
    switch (Id) {
        case InputId::Left:
            data.Direction = Engine::MoveDirection::Left;
            break;
        case InputId::Right:
            data.Direction = Engine::MoveDirection::Right;
            break;
        case InputId::Up:
            data.Direction = Engine::MoveDirection::Up;
            break;
        case InputId::Down:
            data.Direction = Engine::MoveDirection::Down;
            break;
        // The second set of directions, such as UpR, ends here too and does not move the
        // selection.
        default:
            return;
    }
    // Tests the hold and not the down edge, so a direction kept held can move again whenever the
    // gate reopens.
    if (!KeyHold()) {
        return;
    }
    const Engine::Ref<Engine::EventSystem> events = EventSystemOf(m_Edition);
    if (events) {
        Engine::ExecuteEvents::Execute(events->CurrentSelectedGameObject().Get(), data, &Engine::IMoveHandler::OnMove);
    }
}

}  // namespace Quorvel
