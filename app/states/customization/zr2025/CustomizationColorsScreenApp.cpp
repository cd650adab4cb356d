/*
 * Lets the base class build the colour rows, then marks the worn colours in them. SetColorButtons
 * reaches the model through the customization screen's avatar controller and hands its two
 * sub-colours to SelectColor, which raises the click of the matching palette button. No click is
 * raised while a chroma is worn, or when the accessory, the controller or its model is absent. The
 * placement overrides have empty bodies, so calling them leaves the rows where the layout put
 * them.
 */
#include "app/states/customization/zr2025/CustomizationColorsScreenApp.h"

#include "avatar/catalogue/Accessory.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/customization/parts/ColorSetter.h"
#include "avatar/customization/parts/ColorsContainer.h"
#include "avatar/customization/zr2025/AvatarCustomization.h"
#include "avatar/manager/AvatarCustomizationSetup.h"
#include "avatar/manager/AvatarManagerBase.h"
#include "avatar/model/TypedColor.h"
#include "avatar/model/zr2025/AvatarModel.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"

namespace Quorvel {
namespace {

const Engine::Registered<CustomizationColorsScreenApp> c_CustomizationColorsScreenAppType(
    "Quorvel.CustomizationColorsScreenApp");

// Palette colours are compared as stored, so only a rounding difference may remain.
constexpr float c_SameColour = 1e-10f;

// Compares the squared distance over all four channels, alpha included. One 8-bit step in a single
// channel, 1/255, gives about 1.5e-5 and counts as different; a difference of 0.000001 gives 1e-12
// and counts as the same.
bool SameColour(const Engine::Color& a, const Engine::Color& b) {
    const Engine::Color d = a - b;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < c_SameColour;
}

void SelectModelColour(const Engine::Ref<ColorsContainer>& row, const AvatarModel& model, AccessoryType type,
                       std::int32_t subColor) {
    if (!row) {
        return;
    }
    if (const std::shared_ptr<TypedColor> colour = model.GetColor(type, subColor)) {
        CustomizationColorsScreenApp::SelectColor(row->GetGameObject(), colour->GetColor());
    }
}

}  // namespace

void CustomizationColorsScreenApp::Describe(Engine::TypeBuilder<CustomizationColorsScreenApp>& /*type*/) {}

void CustomizationColorsScreenApp::SetColorsPosition(bool /*front*/) {}

void CustomizationColorsScreenApp::PutInFront(bool /*front*/) {}

void CustomizationColorsScreenApp::RebuildColorsLayout() {}

void CustomizationColorsScreenApp::SetColorButtons() {
    // The base call must come first, since the search below needs the buttons of the rows to
    // exist.
    CustomizationColorsScreen::SetColorButtons();
    if (colorsContainer) {
        if (Engine::Transform* panel = colorsContainer->GetTransform()->Parent()) {
            Engine::Vector3 position = panel->Position();
            position.y = 0.0f;
            panel->SetPosition(position);
        }
    }
    const std::shared_ptr<Accessory>& accessory = CurrentAccessory();
    const AvatarCustomization* screen = AvatarCustomization::Instance();
    const auto controller = screen ? screen->GetPlayerAvatarController() : nullptr;
    if (!accessory || !controller || !controller->Model()) {
        return;
    }
    // A free colour replaces a chroma, so clicking the model's colour would take off the chroma that is worn.
    std::int32_t chroma = 0;
    if (controller->TryGetCurrentCustoID(CustomizationAsset::Type::Chroma, static_cast<std::int32_t>(accessory->type),
                                         chroma)) {
        return;
    }
    // Showing the worn colours as chosen is no change of the look.
    AvatarManagerBase* manager = AvatarManagerBase::Instance();
    const std::shared_ptr<AvatarCustomizationSetup> setup = manager ? manager->CustomizationSetup : nullptr;
    // The raised clicks run the buttons' real handlers, so the flag is read before them and
    // written back after. A setup that was already modified therefore stays modified.
    const bool modified = setup && setup->_isModified;
    // Sub-colour 0 belongs to the main row and 1 to the secondary one. A row that is absent, or a
    // sub-colour that the model lacks, is passed over without affecting the other.
    SelectModelColour(colorsContainer, *controller->Model(), accessory->type, 0);
    SelectModelColour(secondaryColorsContainer, *controller->Model(), accessory->type, 1);
    if (setup) {
        setup->_isModified = modified;
    }
}

void CustomizationColorsScreenApp::SelectColor(Engine::GameObject* container, const Engine::Color& colour) {
    if (container == nullptr) {
        return;
    }
    for (const Engine::Ref<ColorSetter>& setter : container->GetComponentsInChildren<ColorSetter>()) {
        const auto* button = dynamic_cast<Engine::Button*>(setter->Selectable());
        if (button == nullptr) {
            continue;
        }
        if (SameColour(setter->PaletteColor(), colour)) {
            button->OnClick.Raise();
            // Stopping here keeps it to one click per row, even when the palette holds the same
            // colour twice.
            return;
        }
    }
}

}  // namespace Quorvel
