/*
 * Runs the quit question over the customisation screen: Open takes the working copy, adds the
 * pop-up as a layer and links the visible buttons, and one of three handlers then ends it. Leaving
 * without saving undoes the new look in the stored profile, leaving with saving clones the working
 * copy into it, and both finish by writing the save and going back. Cancelling removes the layer
 * and writes nothing. Input is blocked from the opening until the pop-up's scene starts.
 */
#include "avatar/customization/zr2024/AvatarCustomizationQuitAreYouSure.h"

#include <vector>

#include "avatar/customization/parts/zr2024/AvatarCustomizationSFX.h"
#include "avatar/customization/zr2024/AvatarCustomization.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "engine/scene/GameObject.h"
#include "game/input/InputManager.h"
#include "game/save/zr2024/SharedRecords.h"
#include "game/screens/stack/zr2024/GameManager.h"
#include "game/screens/ui/UIManager.h"
#include "online/save/GameSaveManager.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<AvatarCustomizationQuitAreYouSure> c_QuitAreYouSureType(
    "ZR2024.Quorvel.AvatarCustomizationQuitAreYouSure");

}  // namespace

void AvatarCustomizationQuitAreYouSure::Describe(Engine::TypeBuilder<AvatarCustomizationQuitAreYouSure>& type) {
    type.Field("quitButton", &AvatarCustomizationQuitAreYouSure::quitButton);
    type.Field("saveAndQuitButton", &AvatarCustomizationQuitAreYouSure::saveAndQuitButton);
    type.Field("cancelButton", &AvatarCustomizationQuitAreYouSure::cancelButton);
    type.Method("OnButtonSelected", &AvatarCustomizationQuitAreYouSure::OnButtonSelected);
    type.Method("Quit", &AvatarCustomizationQuitAreYouSure::Quit);
    type.Method("SaveAndQuit", &AvatarCustomizationQuitAreYouSure::SaveAndQuit);
    type.Method("Cancel", &AvatarCustomizationQuitAreYouSure::Cancel);
}

void AvatarCustomizationQuitAreYouSure::Open(std::shared_ptr<ProfileSaveData> profile) {
    if (const Engine::Ref<InputManager> input = InputManager::Instance(GetEdition())) {
        input->SetBlockInput(true, "Open - AvatarCustomizationQuitAreYouSure");
    }
    if (const Engine::Ref<UIManager> ui = UIManager::Instance(GetEdition())) {
        // Cancel adds these same four helpers back, so the two lists must be kept in step.
        ui->RemoveLeftHelper(0);
        ui->RemoveLeftHelper(3);
        ui->RemoveLeftHelper(4);
        ui->RemoveRightHelper(0);
    }
    _profile = std::move(profile);
    // Set before the layer is added, so that a selection made while the pop-up opens is already
    // treated as the first one.
    _firstSelection = true;
    if (AvatarCustomizationSFX* sounds = AvatarCustomizationSFX::Instance()) {
        sounds->ShowAreYouSure();
    }
    if (const Engine::Ref<GameManager> manager = GameManager::Instance()) {
        manager->AddLayer(this, true);
    }
    if (quitButton) {
        quitButton->GetGameObject()->SetActive(_profile && _profile->CanQuitWithoutSave);
    }
    // Comes after the quit button is shown or hidden, because the navigation takes in only the
    // buttons that are active at this moment.
    SetupNavigation();
}

void AvatarCustomizationQuitAreYouSure::SetupNavigation() {
    std::vector<Engine::Button*> row;
    for (Engine::Button* button : {quitButton.Get(), saveAndQuitButton.Get(), cancelButton.Get()}) {
        if (button != nullptr && button->GetGameObject()->ActiveSelf()) {
            row.push_back(button);
        }
    }
    // One row that wraps at both ends.
    for (std::size_t i = 0; i < row.size(); ++i) {
        Engine::Navigation navigation;
        navigation.mode = Engine::Navigation::Mode::Explicit;
        // Adding the row size before subtracting keeps the unsigned index from going below zero.
        // With three buttons, button 0 gets left (0 + 3 - 1) % 3 = 2 and right 1, and button 2
        // gets right 3 % 3 = 0; a single button points to itself both ways. An empty row skips the
        // loop, so there is no modulo by zero.
        navigation.left = row[(i + row.size() - 1) % row.size()];
        navigation.right = row[(i + 1) % row.size()];
        row[i]->SetNavigation(navigation);
    }
}

void AvatarCustomizationQuitAreYouSure::StartScene() {
    if (const Engine::Ref<InputManager> input = InputManager::Instance(GetEdition())) {
        input->SetBlockInput(false, "StartScene - AvatarCustomizationQuitAreYouSure");
    }
    PopUp::StartScene();
}

void AvatarCustomizationQuitAreYouSure::OnButtonSelected() {
    // The first selection comes with opening and stays silent.
    if (_firstSelection) {
        _firstSelection = false;
        return;
    }
    if (AvatarCustomizationSFX* sounds = AvatarCustomizationSFX::Instance()) {
        sounds->NavigateAreYouSure();
    }
}

void AvatarCustomizationQuitAreYouSure::Quit() {
    if (AvatarCustomizationSFX* sounds = AvatarCustomizationSFX::Instance()) {
        sounds->ValidateAreYouSure();
    }
    // Works on the stored profile, not on the pop-up's copy, whose edits are not cloned back on
    // this path.
    if (ProfileManager* profiles = ProfileManager::Instance()) {
        if (const std::shared_ptr<ProfileSaveData>& stored = profiles->CustomizingProfileData()) {
            stored->RemoveNewAvatar();
            stored->RestorePreviousAvatar();
        }
    }
    WriteSaveAndGoBack();
}

void AvatarCustomizationQuitAreYouSure::SaveAndQuit() {
    if (AvatarCustomizationSFX* sounds = AvatarCustomizationSFX::Instance()) {
        sounds->ValidateAreYouSure();
    }
    ProfileManager* profiles = ProfileManager::Instance();
    // Without a manager or a profile nothing is stored, but the call below still writes the save
    // and goes back.
    if (profiles != nullptr && _profile) {
        std::shared_ptr<ProfileSaveData> stored = profiles->CustomizingProfileData();
        if (!stored) {
            stored = std::make_shared<ProfileSaveData>();
            profiles->SetCustomizingProfileData(stored);
        }
        stored->Clone(*_profile);
        if (AvatarCustomization* screen = AvatarCustomization::Instance()) {
            screen->SaveCurrentAvatar(*stored);
        }
        stored->RestorePreviousAvatar();
    }
    WriteSaveAndGoBack();
}

void AvatarCustomizationQuitAreYouSure::Cancel() {
    if (const Engine::Ref<UIManager> ui = UIManager::Instance(GetEdition())) {
        ui->AddLeftHelper(0, false, std::string());
        ui->AddLeftHelper(3, false, std::string());
        ui->AddLeftHelper(4, true, std::string());
        ui->AddRightHelper(0, true, std::string());
    }
    if (AvatarCustomizationSFX* sounds = AvatarCustomizationSFX::Instance()) {
        sounds->CancelAreYouSure();
    }
    // Neither the stored profile nor the working copy has been touched; _profile stays set until
    // the next Open replaces it.
    if (const Engine::Ref<GameManager> manager = GameManager::Instance()) {
        manager->RemoveLayer(this, false);
    }
}

void AvatarCustomizationQuitAreYouSure::WriteSaveAndGoBack() {
    // The save comes before Back, so the changes made by the calling handler are written before
    // the screen is left. Without a game manager the save is still made, but nothing is left.
    GameSaveManager::Instance(GetEdition()).Save();
    if (const Engine::Ref<GameManager> manager = GameManager::Instance()) {
        manager->Back();
    }
}

}  // namespace Quorvel::ZR2024
