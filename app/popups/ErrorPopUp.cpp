/*
 * Gathers error texts that arrive as messages and shows them in one pop-up. Messages that arrive
 * before it is active only extend the stored texts and ask for it to be shown, and Enter then
 * hands those texts to the renderer. Messages that arrive while it is active update the renderer
 * directly.
 */
#include "app/popups/ErrorPopUp.h"

#include "app/game/StateRegistry.h"
#include "app/popups/PopUpMessages.h"
#include "framework/application/MobileMain.h"

namespace QBGame {

namespace {

const StateRegistration c_ErrorPopUpRegistration(ECommonState::Error,
                                                 [] { return ZADidaz::MakeQBObject<ErrorPopUp>(); });

}  // namespace

ErrorPopUp::ErrorPopUp() : BasePopUpState(AppKey(ECommonState::Error, Engine::CreationEdition())) {}

void ErrorPopUp::ReceiveData(const ZADidaz::ReferenceKey& reference, const ZADidaz::ArrayList& args) {
    BasePopUpState::ReceiveData(reference, args);
    if (args.empty()) {
        return;
    }
    const std::string key = reference.ToString();
    const bool isError = key == "Error";
    if (!isError && key != "DebugError") {
        return;
    }
    // Both kinds append, so "A" followed by "B" is shown as two lines.
    std::string& lines = isError ? m_Errors : m_DebugErrors;
    lines += PopUpMessages::TextOf(args[0]) + "\n";
    if (!Active()) {
        PopUpMessages::Show(*this);
        return;
    }
    if (!m_PopUpRenderer) {
        return;
    }
    if (isError) {
        m_PopUpRenderer->SetText(m_Errors);
    } else {
        m_PopUpRenderer->SetDebugText(m_DebugErrors);
    }
}

void ErrorPopUp::Enter() {
    m_PopUpName = "ErrorPopUp";
    BasePopUpState::Enter();
    if (!m_PopUpRenderer) {
        return;
    }
    m_PopUpRenderer->SetText(m_Errors);
    m_PopUpRenderer->SetDebugText(m_DebugErrors);
    m_PopUpRenderer->ActivateButton(EPopUpButton::Close, true);
}

void ErrorPopUp::Exit() {
    // A picture of what the user saw goes with the report.
    if (ZADidaz::GameGeneric::MobileMain::InstanceIfAny()) {
        // Taken before the base Exit, while this state has not yet been left.
        ZADidaz::GameGeneric::MobileMain::CaptureScreenshot();
    }
    BasePopUpState::Exit();
}

void ErrorPopUp::OnPopUpButton(EPopUpButton /*button*/) {
    CloseWithAnim(nullptr);
    // Emptied so that the next showing starts with new errors only.
    m_Errors.clear();
    m_DebugErrors.clear();
}

}  // namespace QBGame
