/*
 * Presents the end-of-level choice by sending messages to one registered pop-up per edition.
 * Initialize fills the edition's slot, PopUp looks the instance up there, and the inherited
 * message handling stores the actions and queues the showing.
 */
#include "app/popups/LosePopUp.h"

#include "app/game/StateRegistry.h"
#include "app/toolkit/display/LocalizationWrapper.h"
#include "engine/core/object/ProcessState.h"

namespace QBGame {
namespace {

const StateRegistration c_LosePopUpRegistration(ECommonState::Lose, [] { return ZADidaz::MakeQBObject<LosePopUp>(); });

LosePopUp*& LoseSlot(Engine::Edition edition) {
    return Engine::ProcessState<Engine::PerEdition<LosePopUp*>>()[edition];
}

}  // namespace

LosePopUp::LosePopUp() : QBPopUp(AppKey(ECommonState::Lose, Engine::CreationEdition())) {
    m_SortingLayer = ECanvasSortingLayer::LosePopup;
}

LosePopUp* LosePopUp::Instance(Engine::Edition edition) {
    return LoseSlot(edition);
}

void LosePopUp::Initialize() {
    QBPopUp::Initialize();
    // The first instance keeps the slot; a later one leaves it alone, and Shutdown clears it only
    // for its holder.
    if (LoseSlot(GetEdition()) == nullptr) {
        LoseSlot(GetEdition()) = this;
    }
}

void LosePopUp::Shutdown() {
    QBPopUp::Shutdown();
    if (LoseSlot(GetEdition()) == this) {
        LoseSlot(GetEdition()) = nullptr;
    }
}

void LosePopUp::PopUp(Action onRetry, Action onHome) {
    LosePopUp* popUp = Instance();
    if (popUp == nullptr) {
        if (onRetry) {
            onRetry();
        } else if (onHome) {
            onHome();
        }
        return;
    }
    const Engine::Edition edition = popUp->GetEdition();
    // The actions go before "Info", because "Info" is what queues the showing. An empty action
    // leaves its button hidden.
    popUp->ReceiveData(AppKey(EPopUpButton::Retry, edition), {ZADidaz::Value(std::move(onRetry))});
    popUp->ReceiveData(AppKey(EPopUpButton::Home, edition), {ZADidaz::Value(std::move(onHome))});
    popUp->ReceiveData(std::string("Info"), {ZADidaz::Value(LocalizationWrapper::GetLocalizedText("GameOver"))});
}

void LosePopUp::Enter() {
    // Replaces the general name that QBPopUp::Initialize set.
    m_PopUpName = "LosePopUp";
    QBPopUp::Enter();
}

}  // namespace QBGame
