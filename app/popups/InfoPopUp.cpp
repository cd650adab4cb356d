/*
 * Shows one message at a time: a new "Info" or "DebugInfo" replaces the stored text of its kind
 * instead of extending it. The texts are kept here, so they can arrive before a renderer exists,
 * and Enter passes them on.
 */
#include "app/popups/InfoPopUp.h"

#include "app/popups/PopUpMessages.h"

namespace QBGame {

InfoPopUp::InfoPopUp() : BasePopUpState(AppKey(ECommonState::Info, Engine::CreationEdition())) {}

void InfoPopUp::ReceiveData(const ZADidaz::ReferenceKey& reference, const ZADidaz::ArrayList& args) {
    BasePopUpState::ReceiveData(reference, args);
    // Both keys need two values, even "DebugInfo", which reads only the first.
    if (args.size() < 2) {
        return;
    }
    const std::string key = reference.ToString();
    if (key == "Info") {
        m_Info = PopUpMessages::TextOf(args[0]);
        m_OnExitPopup = PopUpMessages::ActionOf(args[1]);
        if (Active() && m_PopUpRenderer) {
            m_PopUpRenderer->SetText(m_Info);
        }
    } else if (key == "DebugInfo") {
        m_DebugInfo = PopUpMessages::TextOf(args[0]);
        if (Active() && m_PopUpRenderer) {
            m_PopUpRenderer->SetDebugText(m_DebugInfo);
        }
    } else {
        return;
    }
    PopUpMessages::Show(*this);
}

void InfoPopUp::Enter() {
    m_PopUpName = "InfoPopUp";
    BasePopUpState::Enter();
    if (!m_PopUpRenderer) {
        return;
    }
    m_PopUpRenderer->SetText(m_Info);
    m_PopUpRenderer->SetDebugText(m_DebugInfo);
    m_PopUpRenderer->ActivateButton(EPopUpButton::Close, true);
}

void InfoPopUp::Exit() {
    BasePopUpState::Exit();
    if (m_OnExitPopup) {
        // The action runs from a copy, so it may send a new "Info" that replaces the member while
        // it is running.
        const Action onExit = m_OnExitPopup;
        onExit();
    }
}

void InfoPopUp::OnPopUpButton(EPopUpButton /*button*/) {
    CloseWithAnim(nullptr);
    m_Info.clear();
    m_DebugInfo.clear();
}

}  // namespace QBGame
