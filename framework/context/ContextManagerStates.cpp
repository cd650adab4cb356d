// The context state machine "CtxFsm".

#include "framework/context/ContextManager.h"
#include "framework/context/states/CommonState.h"
#include "framework/context/states/GamingState.h"
#include "framework/context/states/WaitForSyncState.h"

namespace ZADidaz::Context {

using AdvancedFSM::FSM;
using Const::EContextState;

void ContextManager::CreateContextFsm() {
    // The machine is built in a local variable and stored last, so during the set-up m_ContextFsm
    // is still the former machine, or null.
    auto fsm = MakeQBObject<FSM>(ReferenceKey(std::string(c_FsmTag)), std::string(c_FsmTag));
    fsm->SetDefaultOption(FSM::EQueue::Push);
    fsm->SetDefaultOption(FSM::EStack::Replace);
    fsm->SetDefaultOption(FSM::EExit::DoNothing);
    fsm->SetStateChangeMode(FSM::EMode::Immediate);
    fsm->RegisterState(MakeQBObject<State::Context::CommonState>(EContextState::Common, m_LocalUser));
    fsm->RegisterState(MakeQBObject<State::Context::WaitForSyncState>(EContextState::WaitForSync, m_LocalUser));
    fsm->RegisterState(MakeQBObject<State::Context::GamingState>(EContextState::Gaming, m_LocalUser));
    fsm->SetState(EContextState::Common);
    // Push is given explicitly because the default is Replace: Common has to stay underneath
    // WaitForSync.
    fsm->SetState(EContextState::WaitForSync, FSM::EQueue::Push, FSM::EStack::Push);
    // A machine made for an earlier local user is simply replaced.
    m_ContextFsm = std::move(fsm);
}

// Does nothing when the state is already on top; a state lower in the stack is not looked for. The
// local copy keeps the machine alive if the change replaces m_ContextFsm.
void ContextManager::SetState(EContextState state) {
    const auto fsm = m_ContextFsm;
    if (!fsm || fsm->TopStateReference() == ReferenceKey(state)) {
        return;
    }
    fsm->SetState(state);
}

// The same test applies with an explicit option, so pushing the state that is already on top does
// not stack it twice.
void ContextManager::SetState(EContextState state, FSM::EStack stack) {
    const auto fsm = m_ContextFsm;
    if (!fsm || fsm->TopStateReference() == ReferenceKey(state)) {
        return;
    }
    fsm->SetState(state, stack);
}

std::optional<EContextState> ContextManager::GetTopStateReference() const {
    if (!m_ContextFsm || !m_ContextFsm->TopState()) {
        return std::nullopt;
    }
    return KeyAs<EContextState>(m_ContextFsm->TopStateReference());
}

// Also null when the registered state is not a ContextBaseState.
State::Context::ContextBaseState* ContextManager::GetState(EContextState state) const {
    if (!m_ContextFsm) {
        return nullptr;
    }
    return dynamic_cast<State::Context::ContextBaseState*>(m_ContextFsm->GetState(state));
}

}  // namespace ZADidaz::Context
