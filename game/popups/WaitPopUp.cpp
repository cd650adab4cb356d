/*
 * Blocks input when its scene starts and carries the earlier state in inputsBlocked to OnClosed,
 * which decides from it whether to release. OnClosed also empties the texts, after the closed
 * handlers have run.
 */
#include "game/popups/WaitPopUp.h"

#include "game/popups/PopUpHints.h"
#include "game/popups/PopUpInstance.h"
#include "game/screens/layers/LayerHooks.h"

namespace Quorvel {
namespace {

const Engine::Registered<WaitPopUp> c_WaitPopUpType("Quorvel.WaitPopUp");

}  // namespace

void WaitPopUp::Describe(Engine::TypeBuilder<WaitPopUp>& type) {
    type.Field("Title", &WaitPopUp::Title);
    type.Field("Description", &WaitPopUp::Description);
    type.Field("inputsBlocked", &WaitPopUp::inputsBlocked);
}

Engine::Ref<WaitPopUp> WaitPopUp::Instance() {
    return PopUpInstance<WaitPopUp>();
}

void WaitPopUp::SetTitleText(const std::string& text) {
    PopUpHints::SetText(Title, text);
}

void WaitPopUp::SetDescriptionText(const std::string& text) {
    PopUpHints::SetDescriptionShowingTitle(Title, Description, text);
}

void WaitPopUp::StartSceneImpl() {
    ControlInputs = false;
    PopUp::StartSceneImpl();
    // Read before blocking: afterwards it would report this pop-up's own block, and OnClosed would
    // not release it.
    inputsBlocked = LayerHooks::IsInputBlocked(GetEdition());
    LayerHooks::CallBlockInput(GetEdition(), true, "StartScene - WaitPopUp");
}

void WaitPopUp::OnClosed() {
    LayerPopUp::OnClosed();
    PopUpHints::SetText(Description, "");
    PopUpHints::SetText(Title, "");
    // If input was blocked before the start, inputsBlocked is true and that block is left to
    // whoever set it.
    if (!inputsBlocked) {
        LayerHooks::CallBlockInput(GetEdition(), false, "OnClosed - WaitPopUp");
    }
}

}  // namespace Quorvel
