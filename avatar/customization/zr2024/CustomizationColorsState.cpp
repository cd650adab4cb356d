/*
 * Drives the panel where an accessory is recoloured: a grid of chromas, a primary palette and a
 * secondary one, each palette with a fade slider. SetupColors stores the accessory and fills the
 * two colour lists; PreStartQv then builds the buttons from them and links them for navigation.
 * The state remembers one equipped swatch per palette, and the sliders take their colours from it.
 * Sub-colour index 0 stands for the primary palette and 1 for the secondary. Swatches come from a
 * pool, so ClearContainers has to run before a rebuild.
 */
#include "avatar/customization/zr2024/CustomizationColorsState.h"

#include <algorithm>
#include <string>
#include <vector>

#include "avatar/customization/parts/zr2024/AvatarCustomizationSFX.h"
#include "avatar/customization/parts/zr2024/ChromasContainer.h"
#include "avatar/customization/parts/zr2024/ColorSetter.h"
#include "avatar/customization/parts/zr2024/ColorSlider.h"
#include "avatar/customization/parts/zr2024/ColorsContainer.h"
#include "avatar/customization/zr2024/AvatarCustomization.h"
#include "avatar/customization/zr2024/CustomizationAssetsState.h"
#include "avatar/customization/zr2024/CustomizationRandomState.h"
#include "avatar/customization/zr2024/PersonalizationSetter.h"
#include "avatar/customization/zr2024/SubCategory.h"
#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "avatar/personalization/zr2024/Chroma.h"
#include "avatar/personalization/zr2024/PersonalizationLists.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/content/terms/Terms.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/navigation/zr2024/NavigationSetter.h"
#include "game/ui/ButtonDisplay.h"

namespace Quorvel::ZR2024 {
namespace {

// Constructing this object registers the class under the given string, which is not its C++
// qualified name.
const Engine::Registered<CustomizationColorsState> c_CustomizationColorsState2024Type(
    "ZR2024.Quorvel.CustomizationColorsState");

using Collections = Quorvel::DataAssets::Collections::ColorList;

// May give null: every caller here tests the result, so the state also works without sounds.
AvatarCustomizationSFX* Sounds() {
    return AvatarCustomizationSFX::Instance();
}

// Refills the list in place. It is emptied before the source is checked, so an accessory without a
// palette at this index leaves an empty list and not the previous accessory's colours. If
// `list->colors` has one entry, index 0 copies its items and index 1 ends up empty.
void FillPalette(Collections* palette, const AccessoriesList* list, std::size_t index) {
    if (palette == nullptr) {
        return;
    }
    palette->Clear();
    if (list == nullptr || index >= list->colors.size() || !list->colors[index]) {
        return;
    }
    for (const auto& color : list->colors[index]->Items()) {
        palette->Add(color);
    }
}

// The index must lie between 0 and Count() - 1, which the callers see to. An entry without a
// reference shows as white.
Engine::Color PaletteColor(const Collections& palette, int index) {
    const auto& reference = palette[index];
    return reference ? reference->Value() : Engine::Color::White();
}

/// The buttons of a panel, for the navigation wiring.
std::vector<Engine::Selectable*> Controls(const std::vector<Engine::Ref<ButtonDisplay>>& buttons) {
    std::vector<Engine::Selectable*> controls;
    controls.reserve(buttons.size());
    for (const Engine::Ref<ButtonDisplay>& button : buttons) {
        // A missing button leaves a null entry, so a position in the result still matches its row
        // and column: with four per line, entry 5 remains the second of the second row.
        controls.push_back(button ? button->GetButton().Get() : nullptr);
    }
    return controls;
}

// Null for an empty list, and also when the first button is missing, since later ones are not
// tried.
Engine::Selectable* FirstControl(const std::vector<Engine::Ref<ButtonDisplay>>& buttons) {
    const std::vector<Engine::Selectable*> controls = Controls(buttons);
    return controls.empty() ? nullptr : controls.front();
}

}  // namespace

// The strings are independent of the member names: `m_InitColorsOnPreStart` is exposed without its
// prefix. Renaming a member therefore leaves the exposed name as it was.
void CustomizationColorsState::Describe(Engine::TypeBuilder<CustomizationColorsState>& type) {
    type.Field("poolReleased", &CustomizationColorsState::poolReleased);
    type.Field("toSubCategories", &CustomizationColorsState::toSubCategories);
    type.Field("toAssets", &CustomizationColorsState::toAssets);
    type.Field("toColors", &CustomizationColorsState::toColors);
    type.Field("assetsState", &CustomizationColorsState::assetsState);
    type.Field("randomState", &CustomizationColorsState::randomState);
    type.Field("currentSubCategory", &CustomizationColorsState::currentSubCategory);
    type.Field("currentAccessory", &CustomizationColorsState::currentAccessory);
    type.Field("currentColors", &CustomizationColorsState::currentColors);
    type.Field("currentSecondaryColors", &CustomizationColorsState::currentSecondaryColors);
    type.Field("colorsAndChromas", &CustomizationColorsState::colorsAndChromas);
    type.Field("canvasGroup", &CustomizationColorsState::canvasGroup);
    type.Field("colorsContainer", &CustomizationColorsState::colorsContainer);
    type.Field("secondaryColorsContainer", &CustomizationColorsState::secondaryColorsContainer);
    type.Field("chromasContainer", &CustomizationColorsState::chromasContainer);
    type.Field("InitColorsOnPreStart", &CustomizationColorsState::m_InitColorsOnPreStart);
    type.Method("GoBack", &CustomizationColorsState::GoBack);
    type.Method("OnScrollEnded", &CustomizationColorsState::OnScrollEnded);
    type.Method("OnSliderSelected", &CustomizationColorsState::OnSliderSelected);
    type.Method("OnSliderMoved", &CustomizationColorsState::OnSliderMoved);
    type.Method("UnsetSelectedColorSetter", &CustomizationColorsState::UnsetSelectedColorSetter);
}

// Both palettes and the chroma grid share one transform for released objects. The group stays
// non-interactive until PreStartQv has set up the panel.
void CustomizationColorsState::InitQv() {
    MSSBehaviour::InitQv();
    for (ColorsContainer* container : {colorsContainer.Get(), secondaryColorsContainer.Get()}) {
        if (container != nullptr) {
            container->Init(poolReleased.Get());
        }
    }
    if (chromasContainer) {
        chromasContainer->Init(poolReleased.Get());
    }
    SetInteractable(false);
}

// The order matters. Containers are cleared before new buttons are added; chromas come before
// colours, because InitColors checks whether there are any and keeps a `firstSelected` they have
// set; navigation comes last, when the buttons and the active panels are known.
void CustomizationColorsState::PreStartQv() {
    MSSBehaviour::PreStartQv();
    if (colorsAndChromas && !colorsAndChromas->ActiveSelf()) {
        colorsAndChromas->SetActive(true);
    }
    if (toColors) {
        toColors->SetValue(false);
    }
    _hoveredColor = nullptr;
    _hoveredSlider = nullptr;
    _hoveredChroma = nullptr;
    // With the flag off, the existing buttons stay as they are and only the links between them are
    // set again.
    if (m_InitColorsOnPreStart) {
        firstSelected = nullptr;
        ClearContainers();
        InitChromas();
        InitColors();
    }
    SetInteractable(true);
    SetupNavigation();
}

void CustomizationColorsState::StopQv() {
    SetInteractable(false);
    MSSBehaviour::StopQv();
}

// Prepares data only: the buttons are made by InitChromas and InitColors in a later PreStartQv
// with `m_InitColorsOnPreStart` set. `firstSelected` is dropped because it may point at a button
// that is about to be released. Entry 0 of the list's colours feeds the primary palette, entry 1
// the secondary.
void CustomizationColorsState::SetupColors(std::shared_ptr<Accessory> accessory, const AccessoriesList* list) {
    firstSelected = nullptr;
    ClearContainers();
    if (currentAccessory) {
        currentAccessory->SetValue(std::move(accessory));
    }
    FillPalette(currentColors.Get(), list, 0);
    FillPalette(currentSecondaryColors.Get(), list, 1);
}

// Called by both SetupColors and PreStartQv, so it may run twice in a row before anything is
// rebuilt.
void CustomizationColorsState::ClearContainers() {
    for (ColorsContainer* container : {colorsContainer.Get(), secondaryColorsContainer.Get()}) {
        if (container != nullptr) {
            container->Clear();
        }
    }
    if (chromasContainer) {
        // The setters are found through the button list, so this has to happen before Clear(). A
        // pooled setter that kept its subscription could still call this state after being reused
        // for something else.
        for (const Engine::Ref<ButtonDisplay>& button : chromasContainer->buttons) {
            if (button) {
                if (auto setter = button->GetGameObject()->GetComponent<PersonalizationSetter>()) {
                    setter->OnEquipped.Unsubscribe(this, &CustomizationColorsState::OnChromaEquipped);
                }
            }
        }
        chromasContainer->Clear();
    }
    // The swatches go back to the pool and may come out again for another palette: a palette that ends up without a
    // worn swatch must not apply one of them.
    _equippedColorSetter = nullptr;
    _equippedSecondaryColorSetter = nullptr;
    _hoveredColor = nullptr;
    _hoveredChroma = nullptr;
}

// Makes one button for each valid chroma of the current accessory. Whether the container is shown
// depends on the accessory's list being non-empty, not on how many entries pass the validity test.
void CustomizationColorsState::InitChromas() {
    if (!chromasContainer) {
        return;
    }
    const std::shared_ptr<Accessory> accessory = AccessoryVariable::Read(currentAccessory.Get());
    const std::shared_ptr<SubCategory> subCategory = SubCategoryVariable::Read(currentSubCategory.Get());
    const bool hasChromas = accessory && !accessory->chromas.empty();
    chromasContainer->GetGameObject()->SetActive(hasChromas);
    if (!hasChromas) {
        return;
    }
    AvatarCustomization* screen = AvatarCustomization::Instance();
    // Without a sub-category the type is -1, and the setters receive that value as their accessory
    // type.
    const int type = subCategory ? subCategory->index : -1;
    for (std::size_t index = 0; index < accessory->chromas.size(); ++index) {
        const auto& reference = accessory->chromas[index];
        const std::shared_ptr<Chroma> chroma = reference ? reference->Value() : nullptr;
        if (!chroma || !chroma->IsValid()) {
            continue;
        }
        const Engine::Ref<PersonalizationSetter> setter = chromasContainer->TakeSetter();
        if (!setter) {
            // When no further setter is available, the buttons made so far are kept and linked.
            break;
        }
        setter->GetGameObject()->SetName("ChromaButton" + chroma->PersonalizationID);
        if (setter->buttonDisplay && setter->buttonDisplay->Label()) {
            setter->buttonDisplay->Label()->SetText(chroma->PersonalizationID);
        }
        setter->personalizationType = PersonalizationType::Chroma;
        // The index in the accessory's own list, not the button's position: if entries 0 and 2 are
        // valid and 1 is not, the two buttons carry 0 and 2.
        setter->value = static_cast<int>(index);
        setter->AccessoryType = static_cast<ZR2024::AccessoryType>(type);
        setter->iconDatabase = screen != nullptr ? screen->PersonalizationPreviews() : nullptr;
        setter->autoScroll = chromasContainer->autoScrollRect;
        // Removing first avoids a double subscription on a setter that still has one. Subscribing
        // before Init() means that an equip event raised inside it would also be received.
        setter->OnEquipped.Unsubscribe(this, &CustomizationColorsState::OnChromaEquipped);
        setter->OnEquipped.Subscribe(this, &CustomizationColorsState::OnChromaEquipped);
        setter->Init(chromasContainer->assembly.Get());
        chromasContainer->buttons.push_back(setter->buttonDisplay);
    }
    // Chromas have first claim on the initial selection; InitColors only fills it if it is still
    // empty.
    if (!chromasContainer->buttons.empty() && !firstSelected && chromasContainer->buttons.front()) {
        firstSelected = chromasContainer->buttons.front()->GetGameObject();
    }
    const bool severalItems = subCategory && assetsState && assetsState->AssetsButtons().size() > 1;
    // These links concern the chroma grid alone. SetupNavigation sets the links between panels on
    // the same controls, so it has to run afterwards.
    NavigationSetter::SetGridNavigation(Controls(chromasContainer->buttons), chromasContainer->nbButtonsPerLine, false,
                                        false, true, severalItems, true);
}

// Builds both palettes by the same steps, each shown only if the accessory has the matching colour
// flag. For hairs the titles name the hair and highlight colours instead of the general ones.
void CustomizationColorsState::InitColors() {
    const std::shared_ptr<Accessory> accessory = AccessoryVariable::Read(currentAccessory.Get());
    const std::shared_ptr<SubCategory> subCategory = SubCategoryVariable::Read(currentSubCategory.Get());
    const int type = subCategory ? subCategory->index : -1;
    const bool hairs = type == static_cast<int>(AccessoryType::Hairs);
    if (colorsContainer) {
        InitPalette(*colorsContainer, currentColors.Get(), accessory && accessory->hasColor, type, 0);
        colorsContainer->SetName(Engine::Terms::Translate(hairs ? "AvatarCustomization/Pilosity/Hairs/HairColor"
                                                                : "AvatarCustomization/Colors"));
    }
    if (secondaryColorsContainer) {
        InitPalette(*secondaryColorsContainer, currentSecondaryColors.Get(), accessory && accessory->hasSecondaryColor,
                    type, 1);
        secondaryColorsContainer->SetName(Engine::Terms::Translate(
            hairs ? "AvatarCustomization/Pilosity/Hairs/HighlightColor" : "AvatarCustomization/SecondaryColors"));
    }
    // Relies on InitChromas having run. With chromas present, each palette that has swatches shows
    // its line; without chromas, neither does.
    const bool chromasShown = chromasContainer && !chromasContainer->Empty();
    for (ColorsContainer* container : {colorsContainer.Get(), secondaryColorsContainer.Get()}) {
        if (container == nullptr) {
            continue;
        }
        if (container->Empty()) {
            container->ShowLine(false);
            continue;
        }
        container->ShowLine(chromasShown);
        // The primary container comes first in the loop, so its first swatch is preferred to the
        // secondary's, and a chroma chosen earlier is preferred to both.
        if (!firstSelected && container->buttons.front()) {
            firstSelected = container->buttons.front()->GetGameObject();
        }
    }
}

// Expects a cleared container, since buttons are appended to its list. When the palette is hidden
// or missing, it returns before taking any swatch.
void CustomizationColorsState::InitPalette(ColorsContainer& container, const Collections* palette, bool shown, int type,
                                           int subColorIndex) {
    container.GetGameObject()->SetActive(shown);
    if (!shown || palette == nullptr) {
        return;
    }
    for (int index = 0; index < palette->Count(); ++index) {
        const Engine::Ref<ColorSetter> setter = container.TakeSetter();
        if (!setter) {
            break;
        }
        const Engine::Color color = PaletteColor(*palette, index);
        setter->GetGameObject()->SetName("Swatch" + std::to_string(index));
        if (setter->image) {
            setter->image->SetColor(color);
        }
        setter->color = color;
        setter->accessoryType = static_cast<AccessoryType>(type);
        setter->SubColorIndex = subColorIndex;
        // The position in the palette, from which SetSliderColors later finds the following
        // colour.
        setter->value = index;
        setter->autoScroll = container.autoScrollRect;
        setter->Init(this, container.colorSlider.Get(), container.assembly.Get());
        container.buttons.push_back(setter->buttonDisplay);
    }
    // An equipped swatch has been through SetEquippedColorSetter, which already gave the slider
    // its colours, so they must not be overwritten. Otherwise the slider starts with the first two
    // colours of the palette, provided there are two.
    const Engine::Ref<ColorSetter>& equipped =
        subColorIndex == 0 ? _equippedColorSetter : _equippedSecondaryColorSetter;
    if (palette->Count() > 1 && !equipped && container.colorSlider) {
        container.colorSlider->SetColors(PaletteColor(*palette, 0), PaletteColor(*palette, 1));
    }
    NavigationSetter::SetGridNavigation(Controls(container.buttons), container.nbButtonsPerLine, false, false, true,
                                        true, true);
}

// Joins the visible panels into a vertical ring. With all three present, going down leads from the
// chromas to the primary swatches, their slider, the secondary swatches, their slider and back to
// the chromas. It runs after the grids have been linked individually, because it replaces some of
// those links.
void CustomizationColorsState::SetupNavigation() {
    struct Panel {
        const std::vector<Engine::Ref<ButtonDisplay>>* buttons;
        int perLine;
        Engine::Selectable* slider;  // null for the chroma grid
    };
    std::vector<Panel> ring;
    // Only active panels that are not empty join the ring; the indexing further down counts on
    // each panel having at least one button.
    if (chromasContainer && !chromasContainer->Empty() && chromasContainer->GetGameObject()->ActiveSelf()) {
        ring.push_back({&chromasContainer->buttons, chromasContainer->nbButtonsPerLine, nullptr});
    }
    for (ColorsContainer* container : {colorsContainer.Get(), secondaryColorsContainer.Get()}) {
        if (container != nullptr && !container->Empty() && container->GetGameObject()->ActiveSelf()) {
            ring.push_back({&container->buttons, container->nbButtonsPerLine, container->colorSlider.Get()});
        }
    }
    const int count = static_cast<int>(ring.size());
    // Walks backwards round the ring, trying the panel at `position` last, and returns the first
    // slider it meets. With chromas, primary and secondary, position 0 tries index 2 first and
    // finds the secondary slider. Adding twice the count keeps the dividend from going negative:
    // for position 0, count 3 and step 2 it is 0 - 1 - 2 + 6 = 3, which gives index 0.
    auto lastSliderBefore = [&](int position) -> Engine::Selectable* {
        for (int step = 0; step < count; ++step) {
            const Panel& panel = ring[static_cast<std::size_t>((position - 1 - step + 2 * count) % count)];
            if (panel.slider != nullptr) {
                return panel.slider;
            }
        }
        return nullptr;
    };
    for (int position = 0; position < count; ++position) {
        const Panel& panel = ring[static_cast<std::size_t>(position)];
        const Panel& next = ring[static_cast<std::size_t>((position + 1) % count)];
        const int size = static_cast<int>(panel.buttons->size());
        if (panel.slider == nullptr) {
            // The chroma grid alone keeps its own grid links.
            if (count == 1) {
                continue;
            }
            NavigationSetter::SetNavigationBetweenGrids(Controls(*panel.buttons), Controls(*next.buttons),
                                                        panel.perLine, next.perLine);
            // A palette ends with its slider, so going up from the chromas leads to the nearest
            // slider before them and not to a swatch.
            NavigationSetter::SetUpNavigation(Controls(*panel.buttons), lastSliderBefore(position), panel.perLine);
            continue;
        }
        const std::vector<Engine::Selectable*> controls = Controls(*panel.buttons);
        NavigationSetter::SetDownNavigation(controls, panel.slider, panel.perLine);
        // Going up from the slider lands one row's length before the end: 8 swatches at 4 per line
        // give index 4, the start of the last row, while 3 swatches would give -1 and are held at
        // 0.
        NavigationSetter::SetUpNavigation(panel.slider,
                                          controls[static_cast<std::size_t>(std::max(0, size - panel.perLine))]);
        // With a single palette, `next` is the panel itself, so going down from the slider returns
        // to its own first swatch.
        NavigationSetter::SetDownNavigation(panel.slider, FirstControl(*next.buttons));
        const Panel& previous = ring[static_cast<std::size_t>((position - 1 + count) % count)];
        // A palette right after the chroma grid is skipped, because the two were already joined on
        // the chromas' turn. Elsewhere, going up leads to the previous palette's slider, or to the
        // palette's own when it stands alone.
        if (previous.slider != nullptr || count == 1) {
            NavigationSetter::SetUpNavigation(controls, lastSliderBefore(position + (count == 1 ? 1 : 0)),
                                              panel.perLine);
        }
    }
}

// Leaves by raising one flag and changes no panel itself.
void CustomizationColorsState::GoBack() {
    if (AvatarCustomizationSFX* sounds = Sounds()) {
        sounds->BackColors();
    }
    AvatarRender* render = nullptr;
    if (AvatarManagerBase* manager = AvatarManagerBase::Instance()) {
        render = manager->GetAvatarRender(0);
    }
    const std::shared_ptr<SubCategory> subCategory = SubCategoryVariable::Read(currentSubCategory.Get());
    // A sub-category with exactly one asset goes back past the asset list to the sub-categories.
    // Any other amount, a missing sub-category or a missing avatar render leads to the assets.
    const bool single = subCategory && render != nullptr && subCategory->GetAssetsAmount(*render) == 1;
    const Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable>& next = single ? toSubCategories : toAssets;
    if (next) {
        next->SetValue(true);
    }
}

// `flagColor` chooses between the hovered swatch and the hovered chroma; if nothing of that kind
// is hovered, the call has no effect.
void CustomizationColorsState::OnScrollEnded(bool flagColor) {
    if (flagColor) {
        if (_hoveredColor) {
            _hoveredColor->OnScrollEnded();
        }
        return;
    }
    if (_hoveredChroma) {
        _hoveredChroma->OnScrollEnded();
    }
}

// Clears the other two hover fields, so that at most one of swatch, slider and chroma counts as
// hovered.
void CustomizationColorsState::SetSelectedColorSetter(ColorSetter* setter) {
    if (AvatarCustomizationSFX* sounds = Sounds()) {
        sounds->NavigateColors();
    }
    _hoveredColor = setter;
    _hoveredSlider = nullptr;
    _hoveredChroma = nullptr;
}

// Gives both sliders the colours of their equipped swatches again. A palette without one keeps its
// slider as it is, because SetSliderColors ignores null.
void CustomizationColorsState::UnsetSelectedColorSetter() {
    _hoveredColor = nullptr;
    SetSliderColors(_equippedColorSetter.Get());
    SetSliderColors(_equippedSecondaryColorSetter.Get());
}

// Records the swatch as the equipped one of its palette, then updates the slider and the preview
// image. The record is made before the container is looked up, so it holds even when there is no
// container to update.
void CustomizationColorsState::SetEquippedColorSetter(ColorSetter* setter, int fadeValue) {
    if (setter == nullptr) {
        return;
    }
    const bool secondary = setter->SubColorIndex == 1;
    (secondary ? _equippedSecondaryColorSetter : _equippedColorSetter) = setter;
    ColorsContainer* container = ContainerOf(setter->SubColorIndex);
    if (container == nullptr) {
        return;
    }
    // Set without notifying, so that placing the handle is not taken for a move of the slider, to
    // which OnSliderMoved responds by equipping the colour again.
    if (container->colorSlider) {
        container->colorSlider->SetValueWithoutNotify(static_cast<float>(fadeValue));
    }
    if (container->selectedColorImage) {
        container->selectedColorImage->SetColor(setter->color);
    }
    SetSliderColors(setter);
}

// Moves the hover to the slider and shows the colours around the equipped swatch, whichever swatch
// was hovered before.
void CustomizationColorsState::OnSliderSelected(bool secondary) {
    if (AvatarCustomizationSFX* sounds = Sounds()) {
        sounds->NavigateColorSlider();
    }
    ColorsContainer* container = ContainerOf(secondary ? 1 : 0);
    _hoveredSlider = container != nullptr ? container->colorSlider : nullptr;
    _hoveredColor = nullptr;
    _hoveredChroma = nullptr;
    SetSliderColors((secondary ? _equippedSecondaryColorSetter : _equippedColorSetter).Get());
}

// Moving the slider equips the same swatch again rather than choosing another; the swatch was
// given this slider in InitPalette. Before any swatch of the palette is equipped, a move only
// plays the sound.
void CustomizationColorsState::OnSliderMoved(bool secondary) {
    if (AvatarCustomizationSFX* sounds = Sounds()) {
        sounds->UpdateColorSlider();
    }
    const Engine::Ref<ColorSetter>& equipped = secondary ? _equippedSecondaryColorSetter : _equippedColorSetter;
    if (equipped) {
        equipped->EquipColor();
    }
}

// Any index other than 0 selects the secondary list. ContainerOf follows the same rule, which
// keeps a list paired with its container.
const Engine::Ref<Collections>& CustomizationColorsState::GetColors(int subColorIndex) const {
    return subColorIndex != 0 ? currentSecondaryColors : currentColors;
}

// Shows the icon of the equipped chroma in the panel. The picture stays unchanged when the screen
// or its previews are missing.
void CustomizationColorsState::OnChromaEquipped(PersonalizationSetter* setter) {
    if (setter == nullptr || !chromasContainer || !chromasContainer->selectedChromaImage) {
        return;
    }
    AvatarCustomization* screen = AvatarCustomization::Instance();
    if (screen != nullptr && screen->PersonalizationPreviews()) {
        chromasContainer->selectedChromaImage->SetSprite(
            screen->PersonalizationPreviews()->GetIcon(setter->UnlockablePersonalization.get()));
    }
}

void CustomizationColorsState::FocusContainer(bool, bool) {}

// Gives the slider two ends: the swatch's own colour and the one after it in the same palette.
void CustomizationColorsState::SetSliderColors(ColorSetter* setter) {
    if (setter == nullptr) {
        return;
    }
    const Engine::Ref<Collections>& palette = GetColors(setter->SubColorIndex);
    ColorsContainer* container = ContainerOf(setter->SubColorIndex);
    if (!palette || palette->Count() == 0 || container == nullptr || !container->colorSlider) {
        return;
    }
    // Wraps at the end: in a palette of 5, swatch 1 is paired with 2 and swatch 4 with 0. In a
    // palette of one, both ends show the same entry.
    const int next = setter->value + 1 < palette->Count() ? setter->value + 1 : 0;
    container->colorSlider->SetColors(setter->color, PaletteColor(*palette, next));
}

// May be null when the container is not assigned, so callers have to test the result.
ColorsContainer* CustomizationColorsState::ContainerOf(int subColorIndex) const {
    return subColorIndex != 0 ? secondaryColorsContainer.Get() : colorsContainer.Get();
}

void CustomizationColorsState::SetInteractable(bool interactable) {
    if (canvasGroup) {
        canvasGroup->SetInteractable(interactable);
    }
}

}  // namespace Quorvel::ZR2024
