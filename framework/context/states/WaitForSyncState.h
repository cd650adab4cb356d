#pragma once

#include "framework/context/states/ContextBaseState.h"

namespace ZADidaz::Context::State::Context {

/// Waiting for a synchronisation. It takes sync messages, and ends when one of them ends the wait.
class WaitForSyncState : public ContextBaseState {
public:
    static constexpr int c_FrameBeforeDisplay = 6;

    using ContextBaseState::ContextBaseState;

    void Enter() override;
    void Exit() override;
    void Update() override;
    bool OnNetMessage(const std::shared_ptr<Message::MessageBase>& msg, ZADidaz::Context::UserContext* from) override;

    /// Frames left of the countdown since entry, for a title's display.
    int FrameBeforeDisplay() const { return m_FrameBeforeDisplay; }

private:
    int m_FrameBeforeDisplay = 0;
};

}  // namespace ZADidaz::Context::State::Context
