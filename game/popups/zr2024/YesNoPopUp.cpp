/*
 * Adapts the shared yes/no pop-up to the 2024 edition's title handling and input block.
 */
#include "game/popups/zr2024/YesNoPopUp.h"

#include "game/popups/PopUpHints.h"
#include "game/popups/PopUpInstance.h"
#include "game/screens/layers/LayerHooks.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<YesNoPopUp> c_YesNoPopUp2024Type("ZR2024.YesNoPopUp");

}  // namespace

Engine::Ref<YesNoPopUp> YesNoPopUp::Instance() {
    return PopUpInstance<YesNoPopUp>();
}

void YesNoPopUp::SetDescriptionText(const std::string& text) {
    // The title's text decides whether it is shown, so set the title before the description.
    PopUpHints::SetDescriptionShowingTitle(Title, Description, text);
}

void YesNoPopUp::StartScene() {
    Quorvel::YesNoPopUp::StartScene();
    // Comes after the base start, and is made without asking about an earlier block, unlike
    // WaitPopUp.
    LayerHooks::CallBlockInput(Engine::Edition::ZR2024, false, "StartScene - YesNoPopUp");
}

}  // namespace Quorvel::ZR2024
