/*
 * Ties a button to one entry of its row's palette and treats the index, not the colour value, as
 * the identity of the choice. `SetImage` shows the entry, `GetEquippedState` compares the avatar's
 * stored index with the button's, and both equipping and previewing go through `Commit`.
 */
#include "avatar/customization/parts/ColorSetter.h"

#include "avatar/catalogue/Accessory.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/customization/parts/ColorsContainer.h"
#include "avatar/model/TypedColor.h"

namespace Quorvel {
namespace {

const Engine::Registered<ColorSetter> c_ColorSetterType("Quorvel.ColorSetter");

}  // namespace

void ColorSetter::Describe(Engine::TypeBuilder<ColorSetter>& /*type*/) {}

Engine::Color ColorSetter::PaletteColor() const {
    const ColorsContainer* row = Container();
    if (!row || !row->ColorList) {
        return {1.0f, 1.0f, 1.0f, 1.0f};
    }
    const auto& entries = row->ColorList->Items();
    // Covers an index outside the palette as well as an empty entry. With 12 entries, 0 to 11 are
    // looked up and 12 gives white.
    if (ColorIndex() < 0 || ColorIndex() >= static_cast<int>(entries.size()) || !entries[ColorIndex()]) {
        return {1.0f, 1.0f, 1.0f, 1.0f};
    }
    return entries[ColorIndex()]->Value();
}

void ColorSetter::SetImage() {
    if (image) {
        image->SetColor(PaletteColor());
    }
}

bool ColorSetter::GetEquippedState(const PlayerAvatarController* controller) const {
    if (!controller || !Container()) {
        return false;
    }
    const std::shared_ptr<TypedColor> worn = controller->GetColor(GetAccessoryType(), Container()->SubColorIndex);
    // `value` holds the palette index that `Commit` stored, so two entries of the same colour are
    // still told apart.
    return worn && worn->value == ColorIndex();
}

void ColorSetter::EquipColor() {
    Commit(true);
    if (GetAccessory()) {
        MarkModified();
    }
}

void ColorSetter::ApplyColorToView() {
    Commit(false);
}

void ColorSetter::Commit(bool applyToModel) {
    const std::shared_ptr<PlayerAvatarController> avatar = CustomizationAvatar();
    if (!avatar || !Container()) {
        return;
    }
    const std::int32_t subColor = Container()->SubColorIndex;
    // Carries both the index, used later to recognise the worn button, and the resolved colour.
    auto color = std::make_shared<TypedColor>(GetAccessoryType(), subColor, ColorIndex(), PaletteColor());
    avatar->SetColor(GetAccessory(), subColor, std::move(color), applyToModel);
}

}  // namespace Quorvel
