/*
 * Runs the editing session for one avatar, from opening the screen to saving and going back. Two
 * preparations proceed independently: `PreAwake` starts the title load, and `OnAvatarLoaded`
 * receives the controller and fills the category list. `LateUpdateScene` polls their flags and
 * unblocks the input once, when everything is ready. On the way out, `SaveAndQuit` blocks the
 * input again, stores the avatar and asks for the previous screen, while `StopScene` gives back
 * the loaded assets and the avatar. The controller is held weakly, so each use locks it first and
 * copes with its absence.
 */
#include "avatar/customization/zr2025/AvatarCustomization.h"

#include "avatar/animation/AvatarState.h"
#include "avatar/animation/PlayerAvatarAnimations.h"
#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/customization/zr2025/AssetsContainer.h"
#include "avatar/customization/zr2025/CustomizationAssetsScreen.h"
#include "avatar/customization/zr2025/CustomizationCategoriesScreen.h"
#include "avatar/manager/AvatarCustomizationSetup.h"
#include "avatar/manager/AvatarManagerBase.h"
#include "avatar/view/PlayerAvatarView.h"
#include "engine/core/object/ProcessState.h"
#include "game/save/SaveGlobals.h"
#include "game/screens/layers/LayerHooks.h"
#include "game/screens/stack/GameManager.h"
#include "game/timeline/ExtensionMethods.h"
#include "online/save/GameSaveManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<AvatarCustomization> c_AvatarCustomizationType("Quorvel.AvatarCustomization");

// Per-process holder behind `Instance()`. `PreAwake` fills it and `OnDestroy` empties it.
struct AvatarCustomizationStatics {
    Engine::Ref<AvatarCustomization> instance;
};

constexpr int c_CustomizationSlot = 4;

}  // namespace

void AvatarCustomization::Describe(Engine::TypeBuilder<AvatarCustomization>& type) {
    type.Field("PlayableDirector", &AvatarCustomization::PlayableDirector);
    type.Field("AvatarGuide", &AvatarCustomization::AvatarGuide);
    type.Field("SaveEvent", &AvatarCustomization::SaveEvent);
    type.Field("StateP1", &AvatarCustomization::StateP1);
    type.Field("CaptureTimeline", &AvatarCustomization::CaptureTimeline);
    type.Field("autoScrollRectUpdater", &AvatarCustomization::autoScrollRectUpdater);
    type.Field("categoriesTemplate", &AvatarCustomization::categoriesTemplate);
    type.Field("CameraAvatar", &AvatarCustomization::CameraAvatar);
    type.Field("AvatarDisplay", &AvatarCustomization::AvatarDisplay);
    type.Method("SaveAndQuit", &AvatarCustomization::SaveAndQuit);
}

AvatarCustomization* AvatarCustomization::Instance() {
    return Engine::ProcessState<AvatarCustomizationStatics>().instance.Get();
}

void AvatarCustomization::PreAwake(int callCount) {
    GameScreenState::PreAwake(callCount);
    // The base sees each pre-awake step, but the set-up below belongs to step 0 alone. Repeating
    // it would reset the flags and start a second title load.
    if (callCount != 0) {
        return;
    }
    Engine::ProcessState<AvatarCustomizationStatics>().instance = this;
    GameSaveManager& saves = GameSaveManager::Instance(GetEdition());
    // Cleared and saved as soon as the screen opens, so the flag stays cleared even if the player
    // leaves without changing the avatar.
    saves.GetSaveGlobal().saveCore.firstAvatarCusto = false;
    saves.Save();
    // Reset before the routine starts: without a catalogue the routine has nothing to wait for,
    // and a later reset could wipe the flag it had just set.
    _custoLoaded = false;
    _inputReleased = false;
    StartRoutine(LoadAllTitles());
}

Engine::Routine AvatarCustomization::LoadAllTitles() {
    if (const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance()) {
        co_await catalogue->LoadCustosOfType(CustomizationAsset::Type::Title, -1);
    }
    // Also reached when there is no catalogue. Otherwise `CanReleaseInput` would stay false and
    // the player would be stuck behind blocked input.
    _custoLoaded = true;
    Engine::Log::Info("[AvatarCustomization].LoadAllTitles - Titles loaded", this);
}

bool AvatarCustomization::CanReleaseInput() const {
    const CustomizationCategoriesScreen* categories = CategoriesScreen();
    return IsStarted() && m_AvatarLoaded && _custoLoaded && categories != nullptr && categories->CategoriesLoaded();
}

// The cast gives null for an empty page slot as well as for a page of another class, so callers
// test the result before using it.
CustomizationCategoriesScreen* AvatarCustomization::CategoriesScreen() const {
    return dynamic_cast<CustomizationCategoriesScreen*>(Pages.Get(State::Categories).Get());
}

CustomizationAssetsScreen* AvatarCustomization::AssetsScreen() const {
    return dynamic_cast<CustomizationAssetsScreen*>(Pages.Get(State::Assets).Get());
}

void AvatarCustomization::OnAvatarLoaded(const std::shared_ptr<PlayerAvatarController>& controller) {
    if (!controller) {
        Engine::Log::Error(
            "[AvatarCustomization].OnAvatarLoaded - PlayerAvatarController is null, did you properly set the "
            "CustomizationSetup?",
            this);
        // With this flag false, `CanReleaseInput` fails, so an input that is still blocked stays
        // blocked. The category list is not built either.
        m_AvatarLoaded = false;
        return;
    }
    // Stored before `EnterCustomizationPose`, which reads the controller from this member and
    // would return without doing anything if it were still empty.
    m_Controller = controller;
    m_AvatarLoaded = true;
    if (CustomizationCategoriesScreen* categories = CategoriesScreen()) {
        categories->InitCategories(categoriesTemplate);
    }
    EnterCustomizationPose();
    if (CameraAvatar) {
        CameraAvatar->SetActive(true);
    }
    if (AvatarDisplay) {
        AvatarDisplay->SetActive(true);
    }
}

std::shared_ptr<PlayerAvatarController> AvatarCustomization::GetPlayerAvatarController() const {
    std::shared_ptr<PlayerAvatarController> controller = m_Controller.lock();
    if (!controller || !controller->View()) {
        return nullptr;
    }
    return controller;
}

// Called both when the controller arrives and when the screen is enabled, because the first enable
// may come before the avatar. Each part checks the current state first, so a repeated call does
// not restart the animation or the customization state.
void AvatarCustomization::EnterCustomizationPose() const {
    const std::shared_ptr<PlayerAvatarController> controller = m_Controller.lock();
    if (!controller) {
        return;
    }
    const Engine::Ref<PlayerAvatarView> view = controller->View();
    if (view && view->PlayerAvatarAnimations &&
        view->PlayerAvatarAnimations->CurrentState() != PlayerAvatarAnimationsState::Customization) {
        view->PlayerAvatarAnimations->SetState(PlayerAvatarAnimationsState::Customization);
    }
    if (StateP1 && !StateP1->IsCustomization()) {
        StateP1->StartCustomization();
    }
}

void AvatarCustomization::OnEnable() {
    GameScreenState::OnEnable();
    EnterCustomizationPose();
}

void AvatarCustomization::OnDestroy() {
    AvatarCustomizationStatics& statics = Engine::ProcessState<AvatarCustomizationStatics>();
    // Cleared only while it still points here. If another screen has registered itself before this
    // one is destroyed, its entry must survive.
    if (statics.instance.Get() == this) {
        statics.instance = nullptr;
    }
    GameScreenState::OnDestroy();
}

void AvatarCustomization::StartSceneImpl() {
    _previousSelection = nullptr;
    ControlInputs = false;
    // Done before the base starts the scene, so a page that chooses its first control afresh has
    // done so by then.
    if (auto* page = dynamic_cast<AvatarCustomizationScreen*>(CurrentPage.Get())) {
        page->ResetFirstSelected();
    }
    GameScreenState::StartSceneImpl();
}

void AvatarCustomization::ResumeScene() {
    GameScreenState::ResumeScene();
}

void AvatarCustomization::UpdateScene() {
    GameScreenState::UpdateScene();
}

// The conditions can come true in any order, so they are tested on each late update until they all
// hold. If the titles are ready at frame 10 and the avatar, with the other conditions met, at
// frame 40, the input is released at frame 40.
void AvatarCustomization::LateUpdateScene() {
    GameScreenState::LateUpdateScene();
    if (_inputReleased || !CanReleaseInput()) {
        return;
    }
    if (LayerHooks::IsInputBlocked(GetEdition())) {
        LayerHooks::CallBlockInput(GetEdition(), false, "Is Started & Custo Loaded - AvatarCustomization");
    }
    // Set even if nothing was blocked. This latch keeps the release to a single time; without it,
    // the block that `SaveAndQuitRoutine` places would be lifted at the next late update.
    _inputReleased = true;
}

void AvatarCustomization::StopScene() {
    ControlInputs = true;
    GameScreenState::StopScene();
    if (CustomizationAssetsScreen* assets = AssetsScreen()) {
        if (assets->Container()) {
            assets->Container()->ReleaseCustos();
        }
    }
    if (const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance()) {
        // Uses the same type and the same -1 as the load in `LoadAllTitles`, so the release covers
        // the same set of titles.
        catalogue->ReleaseCustosOfType(CustomizationAsset::Type::Title, -1, false);
    }
    if (AvatarManagerBase* manager = AvatarManagerBase::Instance()) {
        manager->UnloadCustomizationAvatar();
    }
}

void AvatarCustomization::ReleaseUnwornItems() {
    // Catalogue-wide: the items tried on other pages, and the random page's draws, were never in this grid.
    if (const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance()) {
        catalogue->ReleaseUnwornGraphicAssets();
    }
}

void AvatarCustomization::SaveAndQuit() {
    StartRoutine(SaveAndQuitRoutine());
}

// The order matters: the model is restored before the set-up is saved, and the capture timeline
// has finished before the game goes back. Each stage is skipped if its object is missing, so the
// routine still reaches the last step.
Engine::Routine AvatarCustomization::SaveAndQuitRoutine() {
    LayerHooks::CallBlockInput(GetEdition(), true, "SaveCurrentProfileAndGoToAfterOneFrame - AvatarCustomization");
    // The locked pointer keeps the controller alive while the restore is awaited, even if the
    // manager drops it meanwhile.
    if (const std::shared_ptr<PlayerAvatarController> controller = m_Controller.lock()) {
        co_await controller->RestoreModelAsync();
    }
    // Looked up after the wait, so that no raw pointer is held across a suspension.
    AvatarManagerBase* manager = AvatarManagerBase::Instance();
    const std::shared_ptr<AvatarCustomizationSetup> setup = manager ? manager->CustomizationSetup : nullptr;
    // A non-null `setup` implies a non-null `manager`, since it was read through it. A missing
    // manager or set-up falls to the event branch, like an unmodified avatar.
    if (setup && setup->IsModified()) {
        manager->SaveAvatar(setup->GetASD(), c_CustomizationSlot, {});
    } else if (SaveEvent) {
        SaveEvent->Raise();
    }
    if (PlayableDirector) {
        PlayableDirector->SetTimeline(CaptureTimeline.Get());
        PlayableDirector->Play();
        co_await Timeline::ExtensionMethods::WaitForTimelineFinishAsync(PlayableDirector);
    }
    if (const Engine::Ref<GameManager> game = GameManager::Instance()) {
        game->Back();
    }
}

}  // namespace Quorvel
