/*
 * Stores what callers send and shows it when the pop-up enters. Button and title messages only
 * store, while "Info" also queues the showing, so it should follow the actions it depends on.
 * Actions stay stored after closing, so a caller that reuses the pop-up must send an empty action
 * to hide a button set earlier.
 */
#include "app/popups/QBPopUp.h"

#include "app/game/StateRegistry.h"
#include "app/popups/PopUpMessages.h"
#include "framework/object/ReferenceKey.h"

namespace QBGame {
namespace {

const PopUpRegistration c_QBPopUpRegistration([](const std::string& reference) {
    return ZADidaz::MakeQBObject<QBPopUp>(ZADidaz::ReferenceKey(reference));
});

}  // namespace

void QBPopUp::Initialize() {
    BasePopUpState::Initialize();
    m_PopUpName = "YesNoPopUp";
}

void QBPopUp::ReceiveData(const ZADidaz::ReferenceKey& reference, const ZADidaz::ArrayList& args) {
    BasePopUpState::ReceiveData(reference, args);
    if (args.empty()) {
        return;
    }
    if (const std::optional<EPopUpButton> button = ZADidaz::KeyAs<EPopUpButton>(reference)) {
        // Count is not a button, and as an index it would lie one past the end of the array.
        if (*button != EPopUpButton::Count) {
            m_OnPopupButton[static_cast<size_t>(*button)] = PopUpMessages::ActionOf(args[0]);
        }
        return;
    }
    const std::string key = reference.ToString();
    if (key == "Info") {
        m_Info = PopUpMessages::TextOf(args[0]);
        // Values left out reset their member, so nothing carries over from an earlier "Info".
        m_OnExitPopup = args.size() > 1 ? PopUpMessages::ActionOf(args[1]) : Action{};
        m_VariantPopUpName = args.size() > 2 ? PopUpMessages::TextOf(args[2]) : std::string();
        if (Active()) {
            return;
        }
        PopUpMessages::Show(*this, m_StackBehaviour.value_or(EStack::Push));
        // The chosen stack mode serves one showing; later ones fall back to Push.
        m_StackBehaviour.reset();
    } else if (key == "DebugInfo") {
        m_DebugInfo += PopUpMessages::TextOf(args[0]) + "\n";
        if (Active() && m_PopUpRenderer) {
            m_PopUpRenderer->SetDebugText(m_DebugInfo);
        }
    } else if (key == "Title") {
        m_Title = PopUpMessages::TextOf(args[0]);
        if (Active() && m_PopUpRenderer) {
            m_PopUpRenderer->SetTitle(m_Title);
        }
    }
}

void QBPopUp::Enter() {
    BasePopUpState::Enter();
    FillRenderer();
}

void QBPopUp::FillRenderer() {
    if (!m_PopUpRenderer) {
        return;
    }
    m_PopUpRenderer->SetText(m_Info);
    m_PopUpRenderer->SetDebugText(m_DebugInfo);
    m_PopUpRenderer->SetTitle(m_Title);
    bool anyAction = false;
    for (size_t i = 0; i < m_OnPopupButton.size(); ++i) {
        const bool hasAction = static_cast<bool>(m_OnPopupButton[i]);
        // Each button is switched on or off, so one left visible by an earlier fill is hidden
        // again. With only Retry and Home set, Close stays hidden.
        m_PopUpRenderer->ActivateButton(static_cast<EPopUpButton>(i), hasAction);
        anyAction = anyAction || hasAction;
    }
    if (!anyAction) {
        m_PopUpRenderer->ActivateButton(EPopUpButton::Close, true);
    }
}

void QBPopUp::Exit() {
    BasePopUpState::Exit();
    if (m_OnExitPopup) {
        const Action onExit = m_OnExitPopup;
        onExit();
    }
}

void QBPopUp::OnPopUpButton(EPopUpButton button) {
    CloseWithAnim([this, button] {
        // The texts are cleared before the action runs, so an action that fills this same pop-up
        // again keeps its new texts.
        m_Info.clear();
        m_DebugInfo.clear();
        m_Title.clear();
        // Copied so that the action may replace its own slot while it runs.
        if (const Action action = m_OnPopupButton[static_cast<size_t>(button)]) {
            action();
        }
    });
}

}  // namespace QBGame
