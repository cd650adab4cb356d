/*
 * Blocks input from the start of a wait notice until it has closed. StartScene records whether
 * input was blocked already, and OnClosed lifts the block only if it was not, so a block that was
 * there before outlives the notice.
 */
#include "game/popups/zr2024/WaitPopUp.h"

#include "game/popups/PopUpHints.h"
#include "game/popups/PopUpInstance.h"
#include "game/screens/layers/LayerHooks.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<WaitPopUp> c_WaitPopUp2024Type("ZR2024.Quorvel.WaitPopUp");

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

void WaitPopUp::StartScene() {
    PopUp::StartScene();
    // Must be read before the call below, or it would see this notice's own block and OnClosed
    // would never lift it.
    inputsBlocked = LayerHooks::IsInputBlocked(Engine::Edition::ZR2024);
    LayerHooks::CallBlockInput(Engine::Edition::ZR2024, true, "StartScene - WaitPopUp");
}

void WaitPopUp::OnClosed() {
    // The closed events are raised first, with input still blocked; texts set by a handler are
    // erased by the lines below.
    LayerPopUp::OnClosed();
    PopUpHints::SetText(Description, "");
    PopUpHints::SetText(Title, "");
    if (!inputsBlocked) {
        LayerHooks::CallBlockInput(Engine::Edition::ZR2024, false, "OnClosed - WaitPopUp");
    }
}

}  // namespace Quorvel::ZR2024
