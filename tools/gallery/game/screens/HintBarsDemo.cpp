/*
 * Drives the shared UI of the component's own edition: `Start` makes it visible with a title and
 * then adds the hints. The manager is looked up on each call and not kept, and without one the
 * methods do nothing.
 */
#include "tools/gallery/game/screens/HintBarsDemo.h"

#include "game/screens/ui/UIManager.h"

namespace Gallery {
namespace {

const Engine::Registered<HintBarsDemo> c_HintBarsDemoType("Gallery.HintBarsDemo");

}  // namespace

void HintBarsDemo::Describe(Engine::TypeBuilder<HintBarsDemo>& type) {
    type.Method("ShowHints", &HintBarsDemo::ShowHints);
    type.Method("HideSharedUI", &HintBarsDemo::HideSharedUI);
}

void HintBarsDemo::Start() {
    if (const Engine::Ref<Quorvel::UIManager> ui = Quorvel::UIManager::Instance(GetEdition())) {
        ui->SetCanvasUIAlpha(1, "Gallery/HintBars", true);
    }
    ShowHints();
}

// Calling `ShowHints` afterwards adds hints but does not raise the alpha; in this class only
// `Start` does.
void HintBarsDemo::HideSharedUI() {
    if (const Engine::Ref<Quorvel::UIManager> ui = Quorvel::UIManager::Instance(GetEdition())) {
        ui->SetCanvasUIAlpha(0, "", false);
    }
}

void HintBarsDemo::ShowHints() {
    const Engine::Ref<Quorvel::UIManager> ui = Quorvel::UIManager::Instance(GetEdition());
    if (!ui) {
        return;
    }
    // The left hints go in with 1 before 0, so the order of the calls differs from that of their
    // numbers.
    ui->AddLeftHelper(Quorvel::HelperId::Validate, Quorvel::ControllerIcon::Validate, 1, true);
    ui->AddLeftHelper(Quorvel::HelperId::Navigate, Quorvel::ControllerIcon::Navigate, 0, true);
    ui->AddRightHelper(Quorvel::HelperId::Back, Quorvel::ControllerIcon::Back, -1, true);
}

}  // namespace Gallery
