/*
 * Takes common messages only, null failing the cast as well, and leaves their routing by direction
 * to the base state.
 */
#include "framework/context/states/CommonState.h"

#include "framework/context/messages/CommonMessage.h"

namespace ZADidaz::Context::State::Context {

bool CommonState::OnNetMessage(const std::shared_ptr<Message::MessageBase>& msg, ZADidaz::Context::UserContext* from) {
    if (!std::dynamic_pointer_cast<Message::CommonMessage>(msg)) {
        return false;
    }
    return ContextBaseState::OnNetMessage(msg, from);
}

}  // namespace ZADidaz::Context::State::Context
