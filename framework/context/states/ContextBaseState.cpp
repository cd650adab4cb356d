/*
 * Routes a context message by its direction, for the derived states that first filter by kind. A
 * message for the server is validated on the device whose user is the local server, turned round
 * and sent through the context manager. Messages of the other directions go to the sending user's
 * ReceiveMessage. The state shares ownership of its user from construction until Shutdown.
 */
#include "framework/context/states/ContextBaseState.h"

#include "engine/core/reflection/Enum.h"
#include "framework/context/ContextManager.h"
#include "framework/context/UserContext.h"
#include "framework/context/messages/MessageBase.h"
#include "framework/log/QBLog.h"

namespace ZADidaz::Context::State::Context {

ContextBaseState::ContextBaseState(ReferenceKey reference, std::shared_ptr<ZADidaz::Context::UserContext> userContext)
    : FSMState(std::move(reference)),
      m_ContextManager(ContextManager::Instance().get()),
      m_UserContext(std::move(userContext)) {}

void ContextBaseState::Initialize() {
    FSMState::Initialize();
}

void ContextBaseState::Shutdown() {
    FSMState::Shutdown();
    // Ends the shared ownership, so a state that outlives its shutdown does not hold the user
    // alive.
    m_UserContext = nullptr;
}

void ContextBaseState::Enter() {
    FSMState::Enter();
    m_IsOver = false;
}

void ContextBaseState::Exit() {
    FSMState::Exit();
}

void ContextBaseState::AskForExit(AdvancedFSM::FSMState* nextState) {
    FSMState::AskForExit(nextState);
    // A null next state replaces nothing, so the state is not marked as over.
    if (nextState) {
        m_IsOver = true;
    }
}

bool ContextBaseState::OnNetMessage(const std::shared_ptr<Message::MessageBase>& msg,
                                    ZADidaz::Context::UserContext* from) {
    using Const::ENetDirection;
    if (!msg) {
        return false;
    }
    switch (msg->NetDirection()) {
        case ENetDirection::ClientToServer: {
            // The local copy keeps the user alive through the checks and the send, even if the
            // member is cleared meanwhile.
            const std::shared_ptr<ZADidaz::Context::UserContext> user = m_UserContext;
            if (user && user->IsServer() && user->IsLocalPlayer() && ValidateAction(*msg, true) && m_ContextManager) {
                // Must come before the send: a message still marked ClientToServer would be
                // validated and sent on again on arrival, instead of being received.
                msg->SetNetDirection(ENetDirection::ServerToClient);
                m_ContextManager->SendMessage(msg);
            }
            // Taken on other devices too, and when validation fails; in those cases it is simply
            // dropped.
            return true;
        }
        case ENetDirection::ServerToClient:
        case ENetDirection::NotStored:
        case ENetDirection::Stored:
            if (from) {
                // Executing may drop the sender's last owner.
                const auto keepAlive = from->KeepAlive();
                from->ReceiveMessage(msg);
            }
            return true;
    }
    QBLog::Log("Error", "Unhandled NetDirection: " + Engine::EnumName(msg->NetDirection()));
    return false;
}

bool ContextBaseState::ValidateAction(Message::MessageBase& msg, bool isServer) const {
    return msg.CheckValidity(isServer);
}

}  // namespace ZADidaz::Context::State::Context
