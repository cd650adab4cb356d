/*
 * Rolls a random look for the avatar in slot 0 and lets the user keep it, roll again or leave.
 * StartQv prepares the shared state, a result object and the render, and starts the first roll;
 * Randomize repeats the same routine on that state. Continue applies the result object to the
 * render and marks the avatar as modified, while Cancel resets the preview without touching that
 * mark. Both ways out raise toCategories.
 */
#include "avatar/customization/zr2024/CustomizationRandomState.h"

#include "avatar/customization/parts/zr2024/AvatarCustomizationSFX.h"

#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "avatar/model/zr2024/AvatarSavedData.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/core/log/Log.h"
#include "game/screens/ui/UIManager.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<CustomizationRandomState> c_CustomizationRandomStateType(
    "ZR2024.Quorvel.CustomizationRandomState");

}  // namespace

void CustomizationRandomState::Describe(Engine::TypeBuilder<CustomizationRandomState>& type) {
    type.Field("canvasGroup", &CustomizationRandomState::canvasGroup);
    type.Field("toRandom", &CustomizationRandomState::toRandom);
    type.Field("toCategories", &CustomizationRandomState::toCategories);
    type.Field("isAvatarModified", &CustomizationRandomState::isAvatarModified);
    type.Field("avatarGuide", &CustomizationRandomState::avatarGuide);
    type.Method("Open", &CustomizationRandomState::Open);
    type.Method("Randomize", &CustomizationRandomState::Randomize);
    type.Method("Continue", &CustomizationRandomState::Continue);
    type.Method("Cancel", &CustomizationRandomState::Cancel);
}

void CustomizationRandomState::Open() {
    if (AvatarCustomizationSFX* sounds = AvatarCustomizationSFX::Instance()) {
        sounds->ToRandom();
    }
    toRandom->SetValue(true);
}

void CustomizationRandomState::InitQv() {
    MSSBehaviour::InitQv();
    SetInteractable(false);
}

void CustomizationRandomState::PreStartQv() {
    if (const Engine::Ref<UIManager> ui = UIManager::Instance(GetEdition())) {
        ui->RemoveRightHelper(0);
        ui->RemoveLeftHelper(4);
    }
    MSSBehaviour::PreStartQv();
    SetInteractable(true);
}

void CustomizationRandomState::StartQv() {
    MSSBehaviour::StartQv();
    // A new object for each visit, so a result from an earlier visit can't be applied by Continue.
    // Rolls within one visit share it.
    _randomAvatar = std::make_shared<AvatarSavedData>();
    AvatarManagerBase* manager = AvatarManagerBase::Instance();
    // Has to be set before the routine starts: RandomRoutine logs an error and ends when there is
    // no render.
    _avatarRender = manager != nullptr ? manager->GetAvatarRender(0) : nullptr;
    toRandom->SetValue(false);
    StartRoutine(RandomRoutine());
}

void CustomizationRandomState::UpdateQv() {
    MSSBehaviour::UpdateQv();
}

void CustomizationRandomState::Randomize() {
    StartRoutine(RandomRoutine());
}

void CustomizationRandomState::Continue() {
    if (_avatarRender && _randomAvatar) {
        // The object handed to the rolls is applied here, so this has to run before the screen is
        // left and StartQv replaces it.
        _avatarRender->SetAvatar(*_randomAvatar, false, false);
    }
    isAvatarModified->SetValue(true);
    toCategories->SetValue(true);
    if (_avatarRender) {
        _avatarRender->StopPreviewAnimations();
    }
}

void CustomizationRandomState::Cancel() {
    StartRoutine(CancelRoutine());
}

void CustomizationRandomState::StopQv() {
    if (const Engine::Ref<UIManager> ui = UIManager::Instance(GetEdition())) {
        ui->AddLeftHelper(4, true, std::string());
        ui->AddRightHelper(0, true, std::string());
    }
    SetInteractable(false);
    MSSBehaviour::StopQv();
}

Engine::Routine CustomizationRandomState::RandomRoutine() {
    AvatarManagerBase* manager = AvatarManagerBase::Instance();
    if (!_avatarRender || manager == nullptr) {
        Engine::Log::Error("CustomizationRandomState.Randomize() - no avatar to randomize", this);
        co_return;
    }
    // Animations, colours and chromas are put back before the manager rolls, so a second roll
    // starts from the backup and not from what the previous roll left on the render.
    _avatarRender->StopPreviewAnimations();
    _avatarRender->RestoreColorsBackup();
    _avatarRender->RestoreChromasBackup();
    co_await manager->Randomize(avatarGuide.Get(), 0, _randomAvatar, true);
}

Engine::Routine CustomizationRandomState::CancelRoutine() {
    // The wait comes first, so both the preview reset and the request to leave happen on the next
    // frame, in that order.
    co_await Engine::NextFrame();
    if (_avatarRender) {
        _avatarRender->ResetSkinPreview();
    }
    toCategories->SetValue(true);
}

void CustomizationRandomState::SetInteractable(bool interactable) {
    if (canvasGroup) {
        canvasGroup->SetInteractable(interactable);
    }
}

}  // namespace Quorvel::ZR2024
