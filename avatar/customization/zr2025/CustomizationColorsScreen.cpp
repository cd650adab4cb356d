/*
 * Fills two rows of colour buttons for the current accessory, links keyboard focus between them
 * and picks the page to return to. The accessory has to be set before SetColorButtons runs, or the
 * rows stay empty. InitQv hands this page and the release pool to the rows, PreAwakeQv fills them,
 * and the end of the opening transition raises the canvas and rebuilds their layout. StopQv puts
 * the avatar's colours back to what its model holds, and PostStopQv then releases the chromas. The
 * canvas group takes input only from PreAwakeQv until StopQv.
 */
#include "avatar/customization/zr2025/CustomizationColorsScreen.h"

#include <vector>

#include "avatar/catalogue/Accessory.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/customization/parts/AvatarCustomizationSFX.h"
#include "avatar/customization/parts/BaseColorSetter.h"
#include "avatar/customization/parts/ColorsAndChromas.h"
#include "avatar/customization/parts/ColorsContainer.h"
#include "avatar/customization/zr2025/AvatarCustomization.h"
#include "avatar/customization/zr2025/CustomizationAssetsScreen.h"
#include "game/navigation/NavigationSetter.h"

namespace Quorvel {
namespace {

const Engine::Registered<CustomizationColorsScreen> c_CustomizationColorsScreenType(
    "Quorvel.CustomizationColorsScreen");

// An empty reference becomes a null entry instead of being skipped, so index i in the result still
// matches row.Setters[i] and the grid keeps its columns.
std::vector<Engine::Selectable*> ControlsOf(const ColorsContainer& row) {
    std::vector<Engine::Selectable*> controls;
    for (const Engine::Ref<BaseColorSetter>& setter : row.Setters) {
        controls.push_back(setter ? setter->Selectable() : nullptr);
    }
    return controls;
}

// A missing row and a row without buttons count alike, so a caller may dereference the row once
// this returns true.
bool HasButtons(const Engine::Ref<ColorsContainer>& row) {
    return row && !row->Empty();
}

}  // namespace

void CustomizationColorsScreen::Describe(Engine::TypeBuilder<CustomizationColorsScreen>& type) {
    type.Field("poolReleased", &CustomizationColorsScreen::poolReleased);
    type.Field("AssetsScreen", &CustomizationColorsScreen::AssetsScreen);
    type.Field("currentSubCategory", &CustomizationColorsScreen::currentSubCategory);
    type.Field("colorsAndChromas", &CustomizationColorsScreen::colorsAndChromas);
    type.Field("colorsContainer", &CustomizationColorsScreen::colorsContainer);
    type.Field("secondaryColorsContainer", &CustomizationColorsScreen::secondaryColorsContainer);
    type.Field("colorsCanvas", &CustomizationColorsScreen::colorsCanvas);
    type.Field("frontLayer", &CustomizationColorsScreen::frontLayer);
    type.Field("backLayer", &CustomizationColorsScreen::backLayer);
    type.Field("InitColorsOnPreStart", &CustomizationColorsScreen::InitColorsOnPreStart);
    type.Method("GoBack", &CustomizationColorsScreen::GoBack);
    type.Method("UnsetSelectedSetter", &CustomizationColorsScreen::UnsetSelectedSetter);
    type.Method("FocusContainer", &CustomizationColorsScreen::FocusContainer);
    type.Method("ShowColors", &CustomizationColorsScreen::ShowColors);
}

void CustomizationColorsScreen::SetInteractable(bool interactable) const {
    if (canvasGroup) {
        canvasGroup->SetInteractable(interactable);
    }
}

void CustomizationColorsScreen::InitQv(bool allowMainUserUI, ScreenBehaviour* screen) {
    AvatarCustomizationScreen::InitQv(allowMainUserUI, screen);
    if (colorsContainer) {
        colorsContainer->Init(this, poolReleased);
    }
    if (secondaryColorsContainer) {
        secondaryColorsContainer->Init(this, poolReleased);
    }
    // Input stays off until PreAwakeQv, so a page that is set up but not yet shown takes no
    // clicks.
    SetInteractable(false);
}

void CustomizationColorsScreen::PreAwakeQv() {
    AvatarCustomizationScreen::PreAwakeQv();
    ShowColors(true);
    // The pointer does not own the button, and SetColorButtons below may clear that button's row,
    // so nothing from an earlier showing is carried over.
    _hoveredSetter = nullptr;
    _hoveredSetThisFrame = false;
    // With the flag off, the rows keep what the last SetColorButtons call put in them. Whoever
    // clears the flag has to fill the rows itself.
    if (InitColorsOnPreStart) {
        SetColorButtons();
    }
    SetInteractable(true);
}

void CustomizationColorsScreen::OnStartQvTransitionEnded() {
    AvatarCustomizationScreen::OnStartQvTransitionEnded();
    // The canvas is raised only once the transition is over; GoBack lowers it again.
    PutInFront(true);
    RebuildContainersLayout();
}

void CustomizationColorsScreen::StopQv(Engine::PlayableDirector* transition, bool /*isStopScene*/) {
    // The page's own hide timeline plays even when the whole screen stops.
    AvatarCustomizationScreen::StopQv(transition, false);
    SetInteractable(false);
    const AvatarCustomization* screen = AvatarCustomization::Instance();
    const auto avatar = screen ? screen->GetPlayerAvatarController() : nullptr;
    // A colour that was previewed but not committed is not in the model, so reading the colours
    // back from there drops it. Without an editor or an accessory there is nothing to restore.
    if (avatar && _currentAccessory) {
        avatar->SetColorsOrChromaFromModel(_currentAccessory);
    }
}

void CustomizationColorsScreen::PostStopQv() {
    AvatarCustomizationScreen::PostStopQv();
    // The release waits for this step instead of StopQv because the hide timeline still shows the
    // rows until then. The accessory itself is kept, so a later SetColorButtons works on it until
    // another one is set.
    if (_currentAccessory) {
        _currentAccessory->ReleaseChromas();
    }
}

void CustomizationColorsScreen::LateUpdateQv() {
    AvatarCustomizationScreen::LateUpdateQv();
    if (colorsContainer) {
        colorsContainer->LateUpdateQv();
    }
    if (secondaryColorsContainer) {
        secondaryColorsContainer->LateUpdateQv();
    }
    if (colorsAndChromas) {
        colorsAndChromas->LateUpdateQv();
    }
    _hoveredSetThisFrame = false;
}

void CustomizationColorsScreen::InitHelpers() {
    AvatarCustomizationScreen::InitHelpers();
    ResumeHelpers();
}

void CustomizationColorsScreen::ResumeHelpers() {
    AddEditingHelpers(true);
}

void CustomizationColorsScreen::Clear() {
    // It may point at a button of a row that is about to be cleared, and SetColorButtons chooses a
    // new one only while this is null.
    firstSelected = nullptr;
    if (colorsContainer) {
        colorsContainer->Clear();
    }
    if (secondaryColorsContainer) {
        secondaryColorsContainer->Clear();
    }
}

void CustomizationColorsScreen::SetColorButtons() {
    // Clearing comes before the accessory test, so a null accessory leaves an empty page and not
    // the previous accessory's buttons.
    Clear();
    if (!_currentAccessory) {
        return;
    }
    if (colorsContainer) {
        colorsContainer->SetupColorButtons(_currentAccessory);
    }
    if (secondaryColorsContainer) {
        secondaryColorsContainer->SetupColorButtons(_currentAccessory);
    }
    // The main row comes first, so its default button wins. If the main row is empty and the
    // secondary one has six buttons, focus starts on the secondary row's default.
    for (const Engine::Ref<ColorsContainer>& row : {colorsContainer, secondaryColorsContainer}) {
        if (HasButtons(row) && !firstSelected && row->DefaultSetter) {
            firstSelected = row->DefaultSetter->GetGameObject();
        }
    }
    // This has to follow the setup of both rows, since it reads the setters they hold now.
    SetNavigation();
}

// Each filled row is wired as its own grid. The fourth argument is true only for a row that stands
// alone; when both are filled it is false for both, and the last call joins them vertically.
void CustomizationColorsScreen::SetNavigation() const {
    const bool main = HasButtons(colorsContainer);
    const bool secondary = HasButtons(secondaryColorsContainer);
    if (main) {
        NavigationSetter::SetGridNavigation(ControlsOf(*colorsContainer), colorsContainer->nbButtonsPerLine, false,
                                            !secondary, true, true, true);
    }
    if (secondary) {
        NavigationSetter::SetGridNavigation(ControlsOf(*secondaryColorsContainer),
                                            secondaryColorsContainer->nbButtonsPerLine, false, !main, true, true, true);
    }
    if (main && secondary) {
        // Each grid passes its own line width, as the two rows may wrap at different counts. It
        // runs after the single grids so that the link is laid over their finished navigation.
        NavigationSetter::SetVerticalNavigationBetweenGrids(
            ControlsOf(*colorsContainer), ControlsOf(*secondaryColorsContainer), colorsContainer->nbButtonsPerLine,
            secondaryColorsContainer->nbButtonsPerLine, false);
    }
}

void CustomizationColorsScreen::ShowColors(bool show) {
    if (colorsAndChromas) {
        colorsAndChromas->Show(show);
    }
}

void CustomizationColorsScreen::SetColorsPosition(bool front) {
    if (colorsAndChromas) {
        colorsAndChromas->SetPosition(front);
    }
}

// Both layer values start at 0, so this changes the drawing order only if the layout gives them
// different numbers.
void CustomizationColorsScreen::PutInFront(bool front) {
    if (colorsCanvas) {
        colorsCanvas->SetSortingOrder(front ? frontLayer : backLayer);
    }
}

void CustomizationColorsScreen::RebuildColorsLayout() {
    if (colorsAndChromas) {
        colorsAndChromas->RebuildLayout();
    }
}

void CustomizationColorsScreen::RebuildContainersLayout() {
    if (colorsContainer) {
        colorsContainer->RebuildLayout();
    }
    if (secondaryColorsContainer) {
        secondaryColorsContainer->RebuildLayout();
    }
}

void CustomizationColorsScreen::SetEquippedSetter(BaseColorSetter* setter) {
    // A null setter leaves the secondary row as it was, neither enabled nor disabled.
    if (!setter || !secondaryColorsContainer) {
        return;
    }
    secondaryColorsContainer->Enable(!setter->IsChroma());
}

void CustomizationColorsScreen::SetSelectedSetter(BaseColorSetter* setter) {
    _hoveredSetter = setter;
    _hoveredSetThisFrame = true;
}

void CustomizationColorsScreen::UnsetSelectedSetter() {
    _hoveredSetter = nullptr;
}

void CustomizationColorsScreen::RefreshAssetsNew() {
    if (AssetsScreen) {
        AssetsScreen->RefreshNew();
    }
}

void CustomizationColorsScreen::GoBack() {
    if (AvatarCustomizationSFX* sounds = AvatarCustomizationSFX::Instance()) {
        sounds->BackColors();
    }
    // The sound and the lowering come before the editor is looked up, so they happen even when
    // there is no editor to change state.
    PutInFront(false);
    AvatarCustomization* screen = AvatarCustomization::Instance();
    if (screen == nullptr) {
        return;
    }
    const std::shared_ptr<SubCategory> subCategory = SubCategoryOnChangeVariable::Read(currentSubCategory.Get());
    // Exactly one asset leads back to the sub-categories. A count of 0 or 12, or no current
    // sub-category at all, leads to the asset grid.
    if (subCategory && subCategory->GetAssetsAmount() == 1) {
        screen->OnChangeState(AvatarCustomizationState::SubCategories,
                              AvatarCustomizationTransition::ColorsToSubCategories);
    } else {
        screen->OnChangeState(AvatarCustomizationState::Assets, AvatarCustomizationTransition::ColorsToAssets);
    }
}

}  // namespace Quorvel
