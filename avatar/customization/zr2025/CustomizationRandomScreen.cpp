/*
 * Draws random looks and shows them on the avatar while the recorded look stays untouched until
 * the player accepts one. Three routines share one model: a draw refills it and shows it
 * unrecorded, Continue applies it again as recorded, and Cancel restores the recorded look
 * instead. The avatar picture is hidden when the page starts, the end of the opening transition
 * starts the first draw, and the picture returns once that draw is on the avatar. Items loaded for
 * a look are released only after the avatar has changed to another one.
 */
#include "avatar/customization/zr2025/CustomizationRandomScreen.h"

#include <unordered_set>

#include "avatar/catalogue/CustoTitle.h"
#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/customization/parts/TitlesButton.h"
#include "avatar/customization/zr2025/AvatarCustomization.h"
#include "avatar/manager/AvatarCustomizationSetup.h"
#include "avatar/manager/AvatarManagerBase.h"
#include "avatar/model/zr2025/AvatarModel.h"
#include "engine/scene/GameObject.h"

namespace Quorvel {
namespace {

const Engine::Registered<CustomizationRandomScreen> c_CustomizationRandomScreenType(
    "Quorvel.CustomizationRandomScreen");

std::shared_ptr<PlayerAvatarController> Controller() {
    const AvatarCustomization* screen = AvatarCustomization::Instance();
    return screen ? screen->GetPlayerAvatarController() : nullptr;
}

// The slot types are dropped because the release goes by id alone; an id found in two slots is
// kept once.
std::unordered_set<std::int32_t> AccessoryIDs(const AvatarModel& model) {
    std::unordered_set<std::int32_t> ids;
    for (const auto& [type, id] : model.AccessoryIDs()) {
        ids.insert(id);
    }
    return ids;
}

// The set names items to spare beyond those that are worn, so an empty set spares nothing extra.
void ReleaseUnwornItems(const std::unordered_set<std::int32_t>& keep) {
    if (const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance()) {
        catalogue->ReleaseUnwornGraphicAssets(keep);
    }
}

void GoToCategories() {
    if (AvatarCustomization* screen = AvatarCustomization::Instance()) {
        screen->OnChangeState(AvatarCustomizationState::Categories, AvatarCustomizationTransition::RandomToCategories);
    }
}

}  // namespace

void CustomizationRandomScreen::Describe(Engine::TypeBuilder<CustomizationRandomScreen>& type) {
    type.Field("titlesButton", &CustomizationRandomScreen::titlesButton);
    type.Field("avatarPicture", &CustomizationRandomScreen::avatarPicture);
    type.Method("Open", &CustomizationRandomScreen::Open);
    type.Method("Randomize", &CustomizationRandomScreen::Randomize);
    type.Method("Continue", &CustomizationRandomScreen::Continue);
    type.Method("Cancel", &CustomizationRandomScreen::Cancel);
}

// The model is allocated once and refilled by each draw, so RandomModel is never null, even before
// the first draw.
CustomizationRandomScreen::CustomizationRandomScreen() : _randomModel(std::make_shared<AvatarModel>()) {}

void CustomizationRandomScreen::SetInteractable(bool interactable) const {
    if (canvasGroup) {
        canvasGroup->SetInteractable(interactable);
    }
}

void CustomizationRandomScreen::InitQv(bool allowMainUserUI, ScreenBehaviour* screen) {
    AvatarCustomizationScreen::InitQv(allowMainUserUI, screen);
    SetInteractable(false);
}

void CustomizationRandomScreen::PreAwakeQv() {
    AvatarCustomizationScreen::PreAwakeQv();
    SetInteractable(true);
    // The first draw starts once the page is in and loads its items first: until it shows, the avatar would be the
    // current look posing as a random one, so its picture is hidden and comes back with the drawn look.
    ShowAvatar(false);
}

void CustomizationRandomScreen::OnStartQvTransitionEnded() {
    AvatarCustomizationScreen::OnStartQvTransitionEnded();
    Randomize();
}

void CustomizationRandomScreen::StopQv(Engine::PlayableDirector* transition, bool isStopScene) {
    AvatarCustomizationScreen::StopQv(transition, isStopScene);
    SetInteractable(false);
    // Left before a draw showed, the avatar shows the look that the page leaves it with.
    ShowAvatar(true);
}

void CustomizationRandomScreen::InitHelpers() {
    AvatarCustomizationScreen::InitHelpers();
    AddEditingHelpers(false);
}

void CustomizationRandomScreen::ShowAvatar(bool show) const {
    if (avatarPicture) {
        avatarPicture->SetActive(show);
    }
}

void CustomizationRandomScreen::Open() {
    AvatarCustomization* screen = AvatarCustomization::Instance();
    if (screen == nullptr) {
        return;
    }
    // Each page has its own transition into this one. A state without a case, Random included,
    // falls to the default, so opening the page twice does nothing.
    switch (screen->CurrentPageState) {
        case AvatarCustomizationState::Categories:
            screen->OnChangeState(AvatarCustomizationState::Random, AvatarCustomizationTransition::CategoriesToRandom);
            break;
        case AvatarCustomizationState::SubCategories:
            screen->OnChangeState(AvatarCustomizationState::Random,
                                  AvatarCustomizationTransition::SubCategoriesToRandom);
            break;
        case AvatarCustomizationState::Assets:
            screen->OnChangeState(AvatarCustomizationState::Random, AvatarCustomizationTransition::AssetsToRandom);
            break;
        case AvatarCustomizationState::ColorsAndChromas:
            screen->OnChangeState(AvatarCustomizationState::Random, AvatarCustomizationTransition::ColorsToRandom);
            break;
        default:
            break;
    }
}

void CustomizationRandomScreen::Randomize() {
    // This only starts the routine; the new look appears later, after the model is drawn and its
    // items are loaded.
    StartRoutine(RandomizeRoutine());
}

void CustomizationRandomScreen::Continue() {
    StartRoutine(ContinueRoutine());
}

void CustomizationRandomScreen::Cancel() {
    StartRoutine(CancelRoutine());
}

Engine::Routine CustomizationRandomScreen::RandomizeRoutine() {
    const std::shared_ptr<PlayerAvatarController> controller = Controller();
    if (!controller) {
        // PreAwakeQv has hidden the picture, and with no controller no draw would bring it back.
        ShowAvatar(true);
        co_return;
    }
    // The local pointers keep the model and the controller alive across the awaits below, whatever
    // happens to the page meanwhile.
    const std::shared_ptr<AvatarModel> model = _randomModel;
    co_await PlayerAvatarController::GetRandomModelAsync(model);
    // The model must be filled before it is applied. False shows the look without recording it,
    // where ContinueRoutine passes true.
    co_await controller->InitFromModelAsync(model, false);
    ShowAvatar(true);
    // The draw is shown without being worn by the recorded look: only it keeps its items, the earlier draws let go.
    ReleaseUnwornItems(AccessoryIDs(*model));
}

Engine::Routine CustomizationRandomScreen::ContinueRoutine() {
    // The edit is marked before the first await, so it already counts as modified while the look
    // is still being applied.
    if (AvatarManagerBase* manager = AvatarManagerBase::Instance(); manager && manager->CustomizationSetup) {
        manager->CustomizationSetup->SetModified();
    }
    const std::shared_ptr<PlayerAvatarController> controller = Controller();
    if (controller) {
        co_await controller->InitFromModelAsync(_randomModel, true);
    }
    // The title is read after the await, when the avatar already wears the drawn look. Without a
    // controller the button gets a null title.
    if (titlesButton) {
        titlesButton->SetTitle(
            controller ? controller->GetCurrentCustomization<CustoTitle>(CustomizationAsset::Type::Title, 0) : nullptr);
    }
    // Leaving comes last, so the category page opens on the recorded look and not on one still
    // loading.
    GoToCategories();
}

Engine::Routine CustomizationRandomScreen::CancelRoutine() {
    if (const std::shared_ptr<PlayerAvatarController> controller = Controller()) {
        co_await controller->RestoreModelAsync();
    }
    // The drawn items stay on the avatar until the restore has finished, so they are let go only
    // now. The set is empty because no draw has to survive.
    ReleaseUnwornItems({});
    GoToCategories();
}

}  // namespace Quorvel
