#pragma once

#include "framework/context/states/ContextBaseState.h"

namespace ZADidaz::Context::State::Context {

/// The common phase, at the bottom of the context state machine. It takes common messages.
class CommonState : public ContextBaseState {
public:
    using ContextBaseState::ContextBaseState;

    bool OnNetMessage(const std::shared_ptr<Message::MessageBase>& msg, ZADidaz::Context::UserContext* from) override;
};

}  // namespace ZADidaz::Context::State::Context
