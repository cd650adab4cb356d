/*
 * Manages one palette panel: it lends out pooled swatches, relays its slider's selection events
 * and switches the panel's name, separator, fold state and handle border. Init must come first,
 * since it creates the pool that TakeSetter and Clear work on. Whoever takes a swatch fills the
 * button list, and Clear empties both list and pool before the next palette.
 */
#include "avatar/customization/parts/zr2024/ColorsContainer.h"

#include "avatar/customization/parts/zr2024/ColorSetter.h"
#include "avatar/customization/parts/zr2024/ColorSlider.h"
#include "engine/animation/controllers/Animator.h"
#include "engine/graphics/materials/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "game/binding/links/LinkableString.h"
#include "game/scroll/AutoScrollRect.h"
#include "game/ui/ButtonDisplay.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<ColorsContainer> c_ColorsContainer2024Type("ZR2024.Quorvel.ColorsContainer");

// The hash is computed once, on first use, and serves all panels.
int PanelFoldKey() {
    static const int key = Engine::Animator::StringToHash("Fold");
    return key;
}

}  // namespace

void ColorsContainer::Describe(Engine::TypeBuilder<ColorsContainer>& type) {
    type.Field("assembly", &ColorsContainer::assembly);
    type.Field("autoScrollRect", &ColorsContainer::autoScrollRect);
    type.Field("colorSetterTemplate", &ColorsContainer::colorSetterTemplate);
    type.Field("nbButtonsPerLine", &ColorsContainer::nbButtonsPerLine);
    type.Field("colorSlider", &ColorsContainer::colorSlider);
    type.Field("line", &ColorsContainer::line);
    type.Field("selectedColorImage", &ColorsContainer::selectedColorImage);
    type.Field("animator", &ColorsContainer::animator);
    type.Field("colorName", &ColorsContainer::colorName);
    type.Field("handleBorderImage", &ColorsContainer::handleBorderImage);
    type.Field("selectedMaterial", &ColorsContainer::selectedMaterial);
    type.Field("normalMaterial", &ColorsContainer::normalMaterial);
    type.Field("onSliderSelected", &ColorsContainer::onSliderSelected);
    type.Field("onSliderDeselected", &ColorsContainer::onSliderDeselected);
    type.Method("ShowLine", &ColorsContainer::ShowLine);
    type.Method("OnSelectSlider", &ColorsContainer::OnSelectSlider);
    type.Method("Fold", &ColorsContainer::Fold);
}

void ColorsContainer::Init(Engine::Transform* releaseParent) {
    SetterPool = std::make_unique<PrefabPool<ColorSetter>>(colorSetterTemplate, releaseParent);
    if (colorSlider) {
        // The slider's own events are relayed to the panel's bound events, which are registered in
        // Describe, so listeners needn't know the slider.
        colorSlider->OnSelected.Subscribe(this, [this] { onSliderSelected.Raise(); });
        colorSlider->OnDeselected.Subscribe(this, [this] { onSliderDeselected.Raise(); });
        // Sets the scale for shades: a slider value of 3 out of 5 is the point 0.6 on the
        // gradient.
        colorSlider->SetMaxValue(static_cast<float>(SLIDER_MAX_VALUE));
    }
    if (autoScrollRect) {
        autoScrollRect->StartQv();
    }
}

Engine::Ref<ColorSetter> ColorsContainer::TakeSetter() {
    // Covers a missing template as well as a missing pool, so callers must be ready for null.
    if (!SetterPool || !colorSetterTemplate) {
        return nullptr;
    }
    return SetterPool->Get();
}

void ColorsContainer::ShowLine(bool show) {
    if (line) {
        line->SetActive(show);
    }
}

void ColorsContainer::SetName(const std::string& name) {
    colorName.SetValue(name);
}

void ColorsContainer::Clear() {
    // The list goes first so that the panel keeps no references to buttons whose swatches are back
    // in the pool. Before Init only the list is emptied.
    buttons.clear();
    if (SetterPool) {
        SetterPool->ReleaseAll();
    }
}

void ColorsContainer::Fold(bool folded) {
    // The panel starts unfolded, so a first Fold(false) does nothing. Without an animator the new
    // state isn't recorded either, so the same request still takes effect once there is one.
    if (!animator || folded == m_Folded) {
        return;
    }
    m_Folded = folded;
    animator->SetBool(PanelFoldKey(), folded);
}

void ColorsContainer::OnSelectSlider(bool selected) {
    if (handleBorderImage) {
        handleBorderImage->SetMaterial(selected ? selectedMaterial : normalMaterial);
    }
}

}  // namespace Quorvel::ZR2024
