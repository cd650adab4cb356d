#include "game/popups/ConfirmPopUp.h"

#include "game/popups/PopUpHints.h"
#include "game/popups/PopUpInstance.h"

namespace Quorvel {
namespace {

const Engine::Registered<ConfirmPopUp> c_ConfirmPopUpType("Quorvel.ConfirmPopUp");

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

void ConfirmPopUp::InitHelpers() {
    PopUp::InitHelpers();
    PopUpHints::AddValidate(GetEdition());
}

}  // namespace Quorvel
