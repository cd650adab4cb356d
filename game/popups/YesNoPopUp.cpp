/*
 * Turns two buttons into one answer: Yes closes with validate true, No with false, and LayerPopUp
 * passes that flag to the closed handlers when the stack calls back.
 */
#include "game/popups/YesNoPopUp.h"

#include "game/popups/PopUpHints.h"
#include "game/popups/PopUpInstance.h"

namespace Quorvel {
namespace {

const Engine::Registered<YesNoPopUp> c_YesNoPopUpType("Quorvel.YesNoPopUp");

}  // namespace

void YesNoPopUp::Describe(Engine::TypeBuilder<YesNoPopUp>& type) {
    type.Field("Title", &YesNoPopUp::Title);
    type.Field("Description", &YesNoPopUp::Description);
    type.Method("OnYesClicked", &YesNoPopUp::OnYesClicked);
    type.Method("OnNoClicked", &YesNoPopUp::OnNoClicked);
}

Engine::Ref<YesNoPopUp> YesNoPopUp::Instance() {
    return PopUpInstance<YesNoPopUp>();
}

void YesNoPopUp::SetTitleText(const std::string& text) {
    PopUpHints::SetText(Title, text);
}

void YesNoPopUp::SetDescriptionText(const std::string& text) {
    PopUpHints::SetText(Description, text);
}

void YesNoPopUp::OnYesClicked() {
    Close(true, false);
}

void YesNoPopUp::OnNoClicked() {
    Close(false, false);
}

void YesNoPopUp::InitHelpers() {
    PopUp::InitHelpers();
    // There are two buttons to move between, so Navigate is shown besides Validate.
    PopUpHints::AddNavigateValidate(GetEdition());
}

void YesNoPopUp::OnClosed() {
    // The handlers run first, while the title and description can still be read.
    LayerPopUp::OnClosed();
    PopUpHints::SetText(Description, "");
    PopUpHints::SetText(Title, "");
}

}  // namespace Quorvel
