#include "game/popups/zr2024/ConfirmPopUp.h"

#include "game/popups/PopUpHints.h"
#include "game/popups/PopUpInstance.h"
#include "game/screens/layers/LayerHooks.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<ConfirmPopUp> c_ConfirmPopUp2024Type("ZR2024.Quorvel.ConfirmPopUp");

}  // namespace

void ConfirmPopUp::Describe(Engine::TypeBuilder<ConfirmPopUp>& type) {
    type.Field("Title", &ConfirmPopUp::Title);
    type.Field("Description", &ConfirmPopUp::Description);
    type.Method("OnClicked", &ConfirmPopUp::OnClicked);
}

Engine::Ref<ConfirmPopUp> ConfirmPopUp::Instance() {
    return PopUpInstance<ConfirmPopUp>();
}

void ConfirmPopUp::SetTitleText(const std::string& text) {
    PopUpHints::SetText(Title, text);
}

void ConfirmPopUp::SetDescriptionText(const std::string& text) {
    PopUpHints::SetText(Description, text);
}

void ConfirmPopUp::OnClicked() {
    Close(true, false);
}

void ConfirmPopUp::StartScene() {
    PopUp::StartScene();
    LayerHooks::CallBlockInput(Engine::Edition::ZR2024, false, "StartScene - ErrorPopUp");
}

void ConfirmPopUp::OnClosed() {
    LayerPopUp::OnClosed();
    PopUpHints::SetText(Title, "");
    PopUpHints::SetText(Description, "");
}

}  // namespace Quorvel::ZR2024
