/*
 * Ties the visibility of its object to the cheat mode: it listens to both cheat events from Start
 * to OnDestroy, and one handler reads the current state afresh for either.
 */
#include "app/toolkit/panels/CheatViewActivatorUI.h"

#include "engine/scene/GameObject.h"
#include "framework/cheat/CheatActivator.h"

namespace QBGame::UI {
namespace {

const Engine::Registered<CheatViewActivatorUI> c_CheatViewActivatorUIType;

}  // namespace

void CheatViewActivatorUI::Start() {
    QBBehaviour::Start();
    ZADidaz::GameGeneric::Cheat::CheatActivator::OnCheatActivated().Subscribe(this,
                                                                              &CheatViewActivatorUI::OnCheatUpdated);
    ZADidaz::GameGeneric::Cheat::CheatActivator::OnCheatDeactivated().Subscribe(this,
                                                                                &CheatViewActivatorUI::OnCheatUpdated);
    // The events tell only of changes, so the state at the start has to be applied by hand.
    OnCheatUpdated();
}

void CheatViewActivatorUI::OnDestroy() {
    QBBehaviour::OnDestroy();
    ZADidaz::GameGeneric::Cheat::CheatActivator::OnCheatActivated().Unsubscribe(this,
                                                                                &CheatViewActivatorUI::OnCheatUpdated);
    ZADidaz::GameGeneric::Cheat::CheatActivator::OnCheatDeactivated().Unsubscribe(
        this, &CheatViewActivatorUI::OnCheatUpdated);
}

// Hiding the object does not end the subscriptions, which is how a later activation can show it
// again. Being last among the siblings puts it above them.
void CheatViewActivatorUI::OnCheatUpdated() {
    GetGameObject()->SetActive(ZADidaz::GameGeneric::Cheat::CheatActivator::CheatEnabled());
    GetTransform()->SetAsLastSibling();
}

}  // namespace QBGame::UI
