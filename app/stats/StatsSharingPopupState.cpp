/*
 * Turns a click on a network's button into a short target name and hands it to the statistics
 * screen. OnUIButton finds the target from the button's object name, and
 * CloseThenSendSelectedPlateform sends it under the key "Share" when the closing animation calls
 * back. The target names must match those that the statistics screen knows, or it logs an error
 * and shares nothing.
 */
#include "app/stats/StatsSharingPopupState.h"

#include <array>

#include "app/game/StateRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "framework/fsm/FSM.h"

namespace QBGame {
namespace {

const StateRegistration c_StatsSharingPopupRegistration(EAppState::StatsSharingPopup,
                                                        [] { return ZADidaz::MakeQBObject<StatsSharingPopupState>(); });

struct TargetButton {
    std::string_view Fragment;
    std::string_view Target;
};

// Tested in this order, the first match winning.
const std::array<TargetButton, 4> c_Targets = {{
    {"Facebook", "FB"},
    {"Insta", "INSTA"},
    {"XButton", "X"},
    {"Tiktok", "TIKTOK"},
}};

}  // namespace

StatsSharingPopupState::StatsSharingPopupState() : MenuState(EAppState::StatsSharingPopup) {
    // Over the bottom bar, as the message pop-ups are, so that its dimming covers the bar too.
    m_SortingLayer = ECanvasSortingLayer::ImportantUI;
}

void StatsSharingPopupState::Enter() {
    LoadPrefab();
    MenuState::Enter();
    SetShouldRegister(false);
}

void StatsSharingPopupState::Exit() {
    MenuState::Exit();
    UnloadPrefab();
}

bool StatsSharingPopupState::OnUIButton(Engine::Button& button) {
    if (MenuState::OnUIButton(button)) {
        return true;
    }
    const std::string& name = button.GetGameObject()->Name();
    // Closing is tested before the targets, so a name that contains "Close" never sends a choice.
    if (name.find("Close") != std::string::npos) {
        CloseWithAnim({});
        return true;
    }
    for (const TargetButton& entry : c_Targets) {
        // A fragment may stand anywhere in the name, with matching case: "InstaButton" contains
        // "Insta" and sends "INSTA".
        if (name.find(entry.Fragment) != std::string::npos) {
            CloseThenSendSelectedPlateform(std::string(entry.Target));
            return true;
        }
    }
    return false;
}

void StatsSharingPopupState::CloseThenSendSelectedPlateform(const std::string& target) {
    const Engine::Edition edition = GetEdition();
    const Engine::Ref<FSM> machine = Fsm();
    // The callback holds copies of the machine, the edition and the target, and not this pop-up,
    // so it does not rely on the pop-up's members once the closing is done.
    CloseWithAnim([machine, edition, target] {
        if (!machine) {
            return;
        }
        // Without a statistics screen in the machine the choice has nowhere to go.
        if (ZADidaz::AdvancedFSM::FSMState* stats = machine->GetState(AppKey(EAppState::Stats, edition))) {
            stats->ReceiveData(std::string("Share"), {ZADidaz::Value(target)});
        }
    });
}

}  // namespace QBGame
