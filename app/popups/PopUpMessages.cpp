/*
 * Converts loosely typed message values into texts and actions, and queues a pop-up's showing at
 * most once.
 */
#include "app/popups/PopUpMessages.h"

namespace QBGame::PopUpMessages {

std::string TextOf(const ZADidaz::Value& value) {
    if (value.IsNull()) {
        return {};
    }
    // An optional without a text gives the empty text here, before the general conversion is
    // reached.
    if (auto optional = value.TryAs<std::optional<std::string>>()) {
        return optional->value_or("");
    }
    if (auto text = value.TryAs<std::string>()) {
        return *text;
    }
    return value.ToString();
}

Action ActionOf(const ZADidaz::Value& value) {
    if (value.IsNull()) {
        return {};
    }
    return value.TryAs<Action>().value_or(Action{});
}

void Show(ZADidaz::AdvancedFSM::FSMState& state, ZADidaz::AdvancedFSM::FSM::EStack stack) {
    ZADidaz::AdvancedFSM::FSM* machine = state.Fsm();
    // Three errors sent before the pop-up enters therefore queue a single push.
    if (state.Active() || machine == nullptr || machine->IsNextState(state.Reference())) {
        return;
    }
    machine->SetState(state.Reference(), ZADidaz::AdvancedFSM::FSM::EQueue::Push, stack);
}

}  // namespace QBGame::PopUpMessages
