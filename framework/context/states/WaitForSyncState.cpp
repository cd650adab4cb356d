/*
 * Holds the context in a waiting phase until a sync message with its end flag arrives, while
 * counting updates down for display.
 */
#include "framework/context/states/WaitForSyncState.h"

#include "framework/context/messages/SyncMessage.h"

namespace ZADidaz::Context::State::Context {

void WaitForSyncState::Enter() {
    ContextBaseState::Enter();
    m_IsOver = false;
    m_FrameBeforeDisplay = c_FrameBeforeDisplay;
}

void WaitForSyncState::Exit() {
    ContextBaseState::Exit();
}

void WaitForSyncState::Update() {
    ContextBaseState::Update();
    // Nothing stops the count at zero: it reads 6 after Enter, 0 after six updates, then -1 and
    // lower.
    --m_FrameBeforeDisplay;
}

bool WaitForSyncState::OnNetMessage(const std::shared_ptr<Message::MessageBase>& msg,
                                    ZADidaz::Context::UserContext* from) {
    const auto sync = std::dynamic_pointer_cast<Message::SyncMessage>(msg);
    if (!sync) {
        return false;
    }
    // Ending the state does not swallow the message, which is still routed by the base below.
    if (sync->EndSyncMessage()) {
        EndState();
    }
    return ContextBaseState::OnNetMessage(msg, from);
}

}  // namespace ZADidaz::Context::State::Context
