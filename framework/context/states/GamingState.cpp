/*
 * Runs the playing phase for as long as a watched game state is active. The watched state arrives
 * through ReceiveData, Update checks it after the base update, and Exit forgets it so that a later
 * entry starts without one.
 */
#include "framework/context/states/GamingState.h"

#include "framework/context/messages/ContextConst.h"
#include "framework/context/messages/GameMessage.h"

namespace ZADidaz::Context::State::Context {

void GamingState::Enter() {
    ContextBaseState::Enter();
    m_IsOver = false;
}

void GamingState::Exit() {
    ContextBaseState::Exit();
    m_GameState = nullptr;
}

void GamingState::Update() {
    ContextBaseState::Update();
    // With no state to watch the phase goes on, so it can be entered before the title hands one
    // over.
    if (m_GameState && !m_GameState->Active()) {
        EndState();
    }
}

void GamingState::ReceiveData(const ReferenceKey& reference, const ArrayList& args) {
    ContextBaseState::ReceiveData(reference, args);
    if (reference != ReferenceKey(Const::EContextData::GameState) || args.empty()) {
        return;
    }
    const Value& first = args.front();
    // A null first argument is a request to stop watching; a value of an unexpected type leaves
    // the current state in place.
    if (first.IsNull()) {
        m_GameState = nullptr;
    } else if (const auto shared = first.TryAs<std::shared_ptr<AdvancedFSM::FSMState>>()) {
        // Only the raw pointer is passed on; the sender's shared pointer is not stored here.
        m_GameState = shared->get();
    } else if (const auto state = first.TryAs<Engine::Ref<AdvancedFSM::FSMState>>()) {
        m_GameState = *state;
    }
}

bool GamingState::OnNetMessage(const std::shared_ptr<Message::MessageBase>& msg, ZADidaz::Context::UserContext* from) {
    if (!std::dynamic_pointer_cast<Message::GameMessage>(msg)) {
        return false;
    }
    return ContextBaseState::OnNetMessage(msg, from);
}

}  // namespace ZADidaz::Context::State::Context
