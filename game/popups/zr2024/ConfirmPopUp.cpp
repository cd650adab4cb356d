/*
 * Runs the 2024 one-button confirmation: the click closes it as validated, the scene start
 * releases blocked input, and closing empties both texts.
 */
#include "game/popups/zr2024/ConfirmPopUp.h"

#include "game/popups/PopUpHints.h"
#include "game/popups/PopUpInstance.h"
#include "game/screens/layers/LayerHooks.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<ConfirmPopUp> c_ConfirmPopUp2024Type("ZR2024.Quorvel.ConfirmPopUp");

}  // namespace

void ConfirmPopUp::Describe(Engine::TypeBuilder<ConfirmPopUp>& type) {
    type.Method("OnClicked", &ConfirmPopUp::OnClicked);
}

Engine::Ref<ConfirmPopUp> ConfirmPopUp::Instance() {
    return PopUpInstance<ConfirmPopUp>();
}

void ConfirmPopUp::OnClicked() {
    Close(true, false);
}

void ConfirmPopUp::StartScene() {
    PopUp::StartScene();
    // Released after the base start, so the button can be pressed even if input was blocked when
    // the pop-up opened.
    LayerHooks::CallBlockInput(Engine::Edition::ZR2024, false, "StartScene - ErrorPopUp");
}

void ConfirmPopUp::OnClosed() {
    LayerPopUp::OnClosed();
    // The texts are emptied last, after the base class has finished its closing step.
    ClearTexts();
}

}  // namespace Quorvel::ZR2024
