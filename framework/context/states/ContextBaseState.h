#pragma once

#include <memory>

#include "engine/core/object/Ref.h"
#include "framework/fsm/FSMState.h"

namespace ZADidaz::Context {
class ContextManager;
class UserContext;
namespace Message {
class MessageBase;
}
}  // namespace ZADidaz::Context

namespace ZADidaz::Context::State::Context {

/// A state of the context state machine. It accepts one kind of context message and routes it by direction: a message
/// for the server is validated and sent on to every user when this device's user is the local server; any other is
/// handed to its sender. Main thread only.
class ContextBaseState : public AdvancedFSM::FSMState {
public:
    ContextBaseState(ReferenceKey reference, std::shared_ptr<ZADidaz::Context::UserContext> userContext);

    void Initialize() override;
    void Shutdown() override;
    void Enter() override;
    void Exit() override;
    /// A state that is replaced leaves the stack in the same step.
    void AskForExit(AdvancedFSM::FSMState* nextState) override;

    /// True when the message was taken, valid or not.
    virtual bool OnNetMessage(const std::shared_ptr<Message::MessageBase>& msg, ZADidaz::Context::UserContext* from);

    const std::shared_ptr<ZADidaz::Context::UserContext>& UserContext() const { return m_UserContext; }

protected:
    Engine::Ref<ContextManager> m_ContextManager;
    std::shared_ptr<ZADidaz::Context::UserContext> m_UserContext;

private:
    bool ValidateAction(Message::MessageBase& msg, bool isServer) const;
};

}  // namespace ZADidaz::Context::State::Context
