/*
 * Asks how to leave the avatar editor and carries out the answer. Open moves the screen from the
 * category list to this page, PreAwakeQv resets the page's flags and links its buttons, and one of
 * three answers ends it. Both leaving answers finish with the same save write and step back, and
 * differ in what they do to the edited avatar first. Cancel touches no data and only changes the
 * state back to the category list.
 */
#include "avatar/customization/zr2025/ConfirmQuitScreen.h"

#include <vector>

#include "avatar/customization/parts/AvatarCustomizationSFX.h"
#include "avatar/customization/zr2025/AvatarCustomization.h"
#include "avatar/manager/AvatarCustomizationSetup.h"
#include "avatar/manager/AvatarManagerBase.h"
#include "engine/scene/GameObject.h"
#include "game/screens/stack/GameManager.h"
#include "game/screens/ui/UIManager.h"
#include "online/save/GameSaveManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<ConfirmQuitScreen> c_ConfirmQuitScreenType("Quorvel.ConfirmQuitScreen");

AvatarCustomizationSFX* Sounds() {
    return AvatarCustomizationSFX::Instance();
}

// Callers change the avatar data first, so that this one write covers the change. Without a game
// manager the save is still written, but no step back is made.
void WriteSaveAndGoBack() {
    GameSaveManager::Instance(Engine::Edition::ZR2025).Save();
    if (const Engine::Ref<GameManager> game = GameManager::Instance()) {
        game->Back();
    }
}

}  // namespace

// The layout reaches the buttons and handlers through these strings, so renaming one here needs
// the same change there.
void ConfirmQuitScreen::Describe(Engine::TypeBuilder<ConfirmQuitScreen>& type) {
    type.Field("quitButton", &ConfirmQuitScreen::quitButton);
    type.Field("saveAndQuitButton", &ConfirmQuitScreen::saveAndQuitButton);
    type.Field("cancelButton", &ConfirmQuitScreen::cancelButton);
    type.Method("Open", &ConfirmQuitScreen::Open);
    type.Method("Quit", &ConfirmQuitScreen::Quit);
    type.Method("SaveAndQuit", &ConfirmQuitScreen::SaveAndQuit);
    type.Method("Cancel", &ConfirmQuitScreen::Cancel);
    type.Method("OnButtonSelected", &ConfirmQuitScreen::OnButtonSelected);
}

void ConfirmQuitScreen::Open() {
    AvatarCustomization* screen = AvatarCustomization::Instance();
    // The transition used below starts at the category list, so a call in another state, such as a
    // second call once the question is up, does nothing.
    if (screen == nullptr || screen->CurrentPageState != AvatarCustomizationState::Categories) {
        return;
    }
    screen->OnChangeState(AvatarCustomizationState::ConfirmQuit,
                          AvatarCustomizationTransition::CategoriesToConfirmQuit);
}

void ConfirmQuitScreen::SetInteractable(bool interactable) const {
    if (canvasGroup) {
        canvasGroup->SetInteractable(interactable);
    }
}

void ConfirmQuitScreen::PreAwakeQv() {
    AvatarCustomizationScreen::PreAwakeQv();
    // Set again here because OnButtonSelected clears it; otherwise the automatic selection of a
    // reopened page would play the navigation sound.
    _firstSelection = true;
    if (AvatarCustomizationSFX* sounds = Sounds()) {
        sounds->ShowAreYouSure();
    }
    SetInteractable(true);
    // Must be set before the two uses below: it decides both whether the quit button is visible
    // and whether SetNavigation puts it in the row, so that focus can't reach a hidden button.
    _canQuitWithoutSave = true;
    if (quitButton) {
        quitButton->GetGameObject()->SetActive(_canQuitWithoutSave);
    }
    SetNavigation();
}

// Only buttons that exist enter the row, so a missing one leaves no gap: its neighbours link to
// each other.
void ConfirmQuitScreen::SetNavigation() const {
    std::vector<Engine::Button*> row;
    if (_canQuitWithoutSave && quitButton) {
        row.push_back(quitButton.Get());
    }
    for (Engine::Button* button : {saveAndQuitButton.Get(), cancelButton.Get()}) {
        if (button != nullptr) {
            row.push_back(button);
        }
    }
    // One row that wraps at both ends: quit, save and quit, cancel.
    for (std::size_t i = 0; i < row.size(); ++i) {
        Engine::Navigation navigation;
        navigation.mode = Engine::Navigation::Mode::Explicit;
        // With three buttons, index 0 goes left to (0 + 3 - 1) % 3 = 2 and index 2 goes right to
        // (2 + 1) % 3 = 0. Adding the size before subtracting keeps the unsigned index from
        // wrapping below zero. A lone button links to itself.
        navigation.left = row[(i + row.size() - 1) % row.size()];
        navigation.right = row[(i + 1) % row.size()];
        row[i]->SetNavigation(navigation);
    }
}

void ConfirmQuitScreen::StopQv(Engine::PlayableDirector* transition, bool /*isStopScene*/) {
    // The page's own hide timeline plays even when the whole screen stops.
    AvatarCustomizationScreen::StopQv(transition, false);
    // Stops further answers while the page hides; PreAwakeQv allows input again.
    SetInteractable(false);
}

void ConfirmQuitScreen::InitHelpers() {
    AvatarCustomizationScreen::InitHelpers();
    const Engine::Ref<UIManager> hints = UIManager::Instance(GetEdition());
    if (!hints) {
        return;
    }
    hints->AddLeftHelper(HelperId::Navigate, ControllerIcon::Navigate, 0, false);
    hints->AddLeftHelper(HelperId::Validate, ControllerIcon::Validate, 1, false);
}

void ConfirmQuitScreen::OnButtonSelected() {
    if (_firstSelection) {
        _firstSelection = false;
        return;
    }
    if (AvatarCustomizationSFX* sounds = Sounds()) {
        sounds->NavigateAreYouSure();
    }
}

void ConfirmQuitScreen::Quit() {
    if (AvatarCustomizationSFX* sounds = Sounds()) {
        sounds->ValidateAreYouSure();
    }
    AvatarManagerBase* manager = AvatarManagerBase::Instance();
    // The local shared pointer keeps the setup alive while the manager deletes its avatar.
    const std::shared_ptr<AvatarCustomizationSetup> setup = manager ? manager->CustomizationSetup : nullptr;
    // An avatar that existed before this edit is neither deleted nor passed to SaveAvatar here.
    if (setup && setup->IsNew()) {
        // Only the avatar made for this edit, found by its id; the manager refuses to delete the last one.
        if (const std::shared_ptr<AvatarSavedData> created = setup->GetASD()) {
            manager->TryDeleteAvatar(created);
        }
    }
    WriteSaveAndGoBack();
}

void ConfirmQuitScreen::SaveAndQuit() {
    if (AvatarCustomizationSFX* sounds = Sounds()) {
        sounds->ValidateAreYouSure();
    }
    AvatarManagerBase* manager = AvatarManagerBase::Instance();
    const std::shared_ptr<AvatarCustomizationSetup> setup = manager ? manager->CustomizationSetup : nullptr;
    if (setup) {
        // Without a setup or an avatar nothing is handed to the manager, yet the player still
        // leaves through the common path below.
        if (const std::shared_ptr<AvatarSavedData> saved = setup->GetASD()) {
            manager->SaveAvatar(saved, AvatarManagerBase::c_CustomizationSlot, {});
        }
    }
    WriteSaveAndGoBack();
}

void ConfirmQuitScreen::Cancel() {
    if (AvatarCustomizationSFX* sounds = Sounds()) {
        sounds->CancelAreYouSure();
    }
    if (AvatarCustomization* screen = AvatarCustomization::Instance()) {
        screen->OnChangeState(AvatarCustomizationState::Categories,
                              AvatarCustomizationTransition::ConfirmQuitToCategories);
    }
}

}  // namespace Quorvel
