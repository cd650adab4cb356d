#pragma once

#include <array>
#include <optional>

#include "app/popups/BasePopUpState.h"
#include "framework/fsm/FSM.h"

namespace QBGame {

/// The general message pop-up that the application object pools: a message, debug lines, a title and up to six
/// buttons, each shown only when a caller gave it an action (Close alone when none did). Callers fill it with data
/// messages before it enters: one per `EPopUpButton`, then "Info", "DebugInfo" and "Title". A button closes it with
/// its animation and then runs that button's action; the exit action runs after it has left. Main thread only.
class QBPopUp : public BasePopUpState {
public:
    using Action = std::function<void()>;
    using EStack = ZADidaz::AdvancedFSM::FSM::EStack;

    using BasePopUpState::BasePopUpState;

    void Initialize() override;
    void ReceiveData(const ZADidaz::ReferenceKey& reference, const ZADidaz::ArrayList& args) override;
    void Enter() override;
    void Exit() override;
    /// A shown pop-up stays until a button closes it.
    bool CanMoveTo(FSMState* /*nextState*/) override { return false; }
    void OnPopUpButton(EPopUpButton button) override;

    /// The stack mode of the next showing only; Push when none is set.
    void SetStackBehaviour(std::optional<EStack> stack) { m_StackBehaviour = stack; }

    const std::string& Info() const { return m_Info; }
    const std::string& DebugInfo() const { return m_DebugInfo; }
    const std::string& Title() const { return m_Title; }

protected:
    /// Fills the renderer: the texts, and the buttons that have an action.
    void FillRenderer();

    std::string m_Info;
    std::string m_DebugInfo;
    std::string m_Title;
    std::array<Action, static_cast<size_t>(EPopUpButton::Count)> m_OnPopupButton;
    Action m_OnExitPopup;
    std::optional<EStack> m_StackBehaviour;
};

}  // namespace QBGame
