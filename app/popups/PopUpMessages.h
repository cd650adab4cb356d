#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/fsm/FSM.h"
#include "framework/fsm/FSMState.h"

namespace QBGame::PopUpMessages {

using Action = std::function<void()>;

/// The text of a message value: an optional text, a text, or anything printable; null gives the empty text.
std::string TextOf(const ZADidaz::Value& value);
/// The action of a message value; null, an empty action or another kind give none.
Action ActionOf(const ZADidaz::Value& value);

/// Queues a push of `state` on its machine unless a change to it is queued already. Nothing while it is active.
void Show(ZADidaz::AdvancedFSM::FSMState& state,
          ZADidaz::AdvancedFSM::FSM::EStack stack = ZADidaz::AdvancedFSM::FSM::EStack::Push);

}  // namespace QBGame::PopUpMessages
