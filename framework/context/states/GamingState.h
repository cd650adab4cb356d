#pragma once

#include "engine/core/object/Ref.h"
#include "framework/context/states/ContextBaseState.h"

namespace ZADidaz::Context::State::Context {

/// Playing. It takes game messages, and ends by itself once the game state it watches is no longer active; a title
/// hands it that state under EContextData::GameState.
class GamingState : public ContextBaseState {
public:
    using ContextBaseState::ContextBaseState;

    void Enter() override;
    void Exit() override;
    void Update() override;
    void ReceiveData(const ReferenceKey& reference, const ArrayList& args) override;
    bool OnNetMessage(const std::shared_ptr<Message::MessageBase>& msg, ZADidaz::Context::UserContext* from) override;

    AdvancedFSM::FSMState* GameState() const { return m_GameState.Get(); }

private:
    Engine::Ref<AdvancedFSM::FSMState> m_GameState;
};

}  // namespace ZADidaz::Context::State::Context
