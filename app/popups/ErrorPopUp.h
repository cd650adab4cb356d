#pragma once

#include "app/popups/BasePopUpState.h"

namespace QBGame {

/// Collects unexpected errors, one line each, while it is shown or queued, and shows them with a Close button.
/// Closing empties both texts. Messages: "Error" and "DebugError". Main thread only.
class ErrorPopUp : public BasePopUpState {
public:
    ErrorPopUp();

    void ReceiveData(const ZADidaz::ReferenceKey& reference, const ZADidaz::ArrayList& args) override;
    void Enter() override;
    void Exit() override;
    bool CanMoveTo(FSMState* /*nextState*/) override { return false; }
    void OnPopUpButton(EPopUpButton button) override;

    const std::string& Errors() const { return m_Errors; }
    const std::string& DebugErrors() const { return m_DebugErrors; }

private:
    std::string m_Errors;
    std::string m_DebugErrors;
};

}  // namespace QBGame
