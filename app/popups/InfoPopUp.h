#pragma once

#include "app/popups/BasePopUpState.h"

namespace QBGame {

/// An information pop-up with a message, debug text and a Close button; its exit action runs after it has left.
/// Messages: "Info" (message, exit action) and "DebugInfo" (text, any second value). Main thread only.
class InfoPopUp : public BasePopUpState {
public:
    using Action = std::function<void()>;

    InfoPopUp();

    void ReceiveData(const ZADidaz::ReferenceKey& reference, const ZADidaz::ArrayList& args) override;
    void Enter() override;
    void Exit() override;
    bool CanMoveTo(FSMState* /*nextState*/) override { return false; }
    void OnPopUpButton(EPopUpButton button) override;

private:
    std::string m_Info;
    std::string m_DebugInfo;
    Action m_OnExitPopup;
};

}  // namespace QBGame
