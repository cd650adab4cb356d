/*
 * Asks a yes/no question as a layer and closes itself with the answer. Open, StartScene, Update
 * and OnClosed switch the input block on and off in turn, so each override pairs its LayerHooks
 * call with the base step it surrounds.
 */
#include "game/popups/zr2024/YesNoLayerPopup.h"

#include "game/popups/PopUpHints.h"
#include "game/screens/layers/LayerHooks.h"
#include "game/screens/machine/MachineInput.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<YesNoLayerPopup> c_YesNoLayerPopupType("ZR2024.Quorvel.YesNoLayerPopup");

}  // namespace

void YesNoLayerPopup::Describe(Engine::TypeBuilder<YesNoLayerPopup>& type) {
    type.Field("messageText", &YesNoLayerPopup::messageText);
    type.Field("blockNavigation", &YesNoLayerPopup::blockNavigation);
}

void YesNoLayerPopup::SetText(const std::string& text) {
    PopUpHints::SetText(messageText, text);
}

void YesNoLayerPopup::Open(bool pausing) {
    // Blocked before the layer is added, so the press that led here is kept away from the question
    // while it opens.
    LayerHooks::CallBlockInput(Engine::Edition::ZR2024, true, "Open - YesNoLayerPopup");
    LayerPopUp::Open(pausing);
}

void YesNoLayerPopup::StartScene() {
    PopUp::StartScene();
    LayerHooks::CallBlockInput(Engine::Edition::ZR2024, false, "StartScene - YesNoLayerPopup");
    if (blockNavigation) {
        if (const Engine::Ref<Engine::EventSystem> events = LayerEventSystem()) {
            events->SetSendNavigationEvents(false);
        }
    }
}

void YesNoLayerPopup::Update() {
    // The base update runs before the started and paused test and raises OnCancel on Back. One
    // Back press can therefore run OnCancel first and then close with no.
    PopUp::Update();
    if (!isStarted || isPaused) {
        return;
    }
    bool validate = false;
    // Back is tested first: if both inputs are pressed in the same frame, the answer is no.
    if (MachineInput::IsPressed(InputId::Back)) {
        validate = false;
    } else if (MachineInput::IsPressed(InputId::Validate)) {
        validate = true;
    } else {
        return;
    }
    // Blocked before Close, to keep further presses out while the layer goes away.
    LayerHooks::CallBlockInput(Engine::Edition::ZR2024, true, "Update - YesNoLayerPopup");
    Close(validate, false);
}

void YesNoLayerPopup::OnClosed() {
    LayerPopUp::OnClosed();
    LayerHooks::CallBlockInput(Engine::Edition::ZR2024, false, "OnClosed - YesNoLayerPopup");
}

}  // namespace Quorvel::ZR2024
