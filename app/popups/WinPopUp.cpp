/*
 * Runs the victory pop-up through one slot per edition, which holds the instance that was
 * initialised first. The static call looks up that slot, hands the instance its three actions
 * under the button keys and then the victory text under "Info". Once the layout is loaded, the
 * star component found in it is told to skip its animation at a press.
 */
#include "app/popups/WinPopUp.h"

#include "app/game/StateRegistry.h"
#include "app/template/collectables/CollectablesUI.h"
#include "app/template/score/StarsComponent.h"
#include "app/toolkit/display/LocalizationWrapper.h"
#include "engine/core/object/ProcessState.h"
#include "framework/scene/Finder.h"

namespace QBGame {
namespace {

const StateRegistration c_WinPopUpRegistration(ECommonState::Win, [] { return ZADidaz::MakeQBObject<WinPopUp>(); });

WinPopUp*& WinSlot(Engine::Edition edition) {
    return Engine::ProcessState<Engine::PerEdition<WinPopUp*>>()[edition];
}

}  // namespace

WinPopUp::WinPopUp() : QBPopUp(AppKey(ECommonState::Win, Engine::CreationEdition())) {
    m_SortingLayer = ECanvasSortingLayer::WinPopup;
}

WinPopUp* WinPopUp::Instance(Engine::Edition edition) {
    return WinSlot(edition);
}

void WinPopUp::Initialize() {
    QBPopUp::Initialize();
    // The first instance keeps the slot; a later one of the same edition leaves it alone.
    if (WinSlot(GetEdition()) == nullptr) {
        WinSlot(GetEdition()) = this;
    }
}

void WinPopUp::Shutdown() {
    QBPopUp::Shutdown();
    // An instance that never got the slot must not clear it for the one that did.
    if (WinSlot(GetEdition()) == this) {
        WinSlot(GetEdition()) = nullptr;
    }
}

void WinPopUp::PopUp(Action onNextLevel, Action onRetry, Action onHome) {
    WinPopUp* popUp = Instance();
    if (popUp == nullptr) {
        // With no pop-up to press, next level is preferred and retry is the fallback, so one
        // action at most runs.
        if (onNextLevel) {
            onNextLevel();
        } else if (onRetry) {
            onRetry();
        }
        return;
    }
    // The keys are built with the instance's own edition rather than the caller's current one, so
    // that they match the pop-up that receives them.
    const Engine::Edition edition = popUp->GetEdition();
    popUp->ReceiveData(AppKey(EPopUpButton::NextLevel, edition), {ZADidaz::Value(std::move(onNextLevel))});
    popUp->ReceiveData(AppKey(EPopUpButton::Retry, edition), {ZADidaz::Value(std::move(onRetry))});
    popUp->ReceiveData(AppKey(EPopUpButton::Home, edition), {ZADidaz::Value(std::move(onHome))});
    popUp->ReceiveData(std::string("Info"), {ZADidaz::Value(LocalizationWrapper::GetLocalizedText("Victory"))});
}

void WinPopUp::Enter() {
    // Set ahead of the base call, so the name is in place while the base enters.
    m_PopUpName = "WinPopUp";
    QBPopUp::Enter();
}

void WinPopUp::OnPrefabLoaded(const std::string& name) {
    QBPopUp::OnPrefabLoaded(name);
    m_StarComponent = ZADidaz::Finder::FindComponent<UI::Components::StarsComponent>(m_GuiPrefab.Get(), "StarsArea");
    m_CollectablesUI = ZADidaz::Finder::FindComponent<Gameplay::CollectablesUI>(m_GuiPrefab.Get(), "SectionCollected");
    // The layout may lack this section; where it exists it starts hidden.
    if (m_CollectablesUI) {
        m_CollectablesUI->GetGameObject()->SetActive(false);
    }
}

void WinPopUp::OnPopUpButton(EPopUpButton button) {
    QBPopUp::OnPopUpButton(button);
    if (m_StarComponent) {
        m_StarComponent->PassAnim();
    }
}

}  // namespace QBGame
