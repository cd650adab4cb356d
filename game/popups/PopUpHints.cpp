/*
 * Adds button hints through the UI manager of the given edition and writes to text elements that a
 * layout may lack; a missing manager or element makes that step do nothing.
 */
#include "game/popups/PopUpHints.h"

#include "engine/scene/GameObject.h"
#include "game/screens/ui/UIManager.h"

namespace Quorvel {

void PopUpHints::AddValidate(Engine::Edition edition) {
    if (const Engine::Ref<UIManager> ui = UIManager::Instance(edition)) {
        ui->AddLeftHelper(HelperId::Validate, ControllerIcon::Validate, -1, false);
    }
}

void PopUpHints::AddNavigateValidate(Engine::Edition edition) {
    if (const Engine::Ref<UIManager> ui = UIManager::Instance(edition)) {
        // The explicit positions 0 and 1 put Navigate ahead of Validate.
        ui->AddLeftHelper(HelperId::Navigate, ControllerIcon::Navigate, 0, false);
        ui->AddLeftHelper(HelperId::Validate, ControllerIcon::Validate, 1, false);
    }
}

void PopUpHints::SetText(const Engine::Ref<Engine::Text>& element, const std::string& text) {
    if (element) {
        element->SetText(text);
    }
}

void PopUpHints::SetDescriptionShowingTitle(const Engine::Ref<Engine::Text>& title,
                                            const Engine::Ref<Engine::Text>& description, const std::string& text) {
    SetText(description, text);
    if (title) {
        // This reads the title's present text, so the title must be set first: an empty one hides
        // its object, "Wait" shows it.
        title->GetGameObject()->SetActive(!title->GetText().empty());
    }
}

}  // namespace Quorvel
