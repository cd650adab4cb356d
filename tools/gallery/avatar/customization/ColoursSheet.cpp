/*
 * On Start, looks one accessory up by name in the catalogue and passes it to both colour rows,
 * then turns the listed item names into ids for the tooltip. Without a catalogue nothing is filled
 * or shown.
 */
#include "tools/gallery/avatar/customization/ColoursSheet.h"

#include "avatar/catalogue/Accessory.h"
#include "avatar/catalogue/CustomizationAssetsDatabase.h"

namespace Quorvel {
namespace {

const Engine::Registered<ColoursSheet> c_ColoursSheetType("Quorvel.ColoursSheet");

}  // namespace

void ColoursSheet::Describe(Engine::TypeBuilder<ColoursSheet>& type) {
    type.Field("accessory", &ColoursSheet::accessory);
    type.Field("incompatible", &ColoursSheet::incompatible);
    type.Field("mainRow", &ColoursSheet::mainRow);
    type.Field("secondaryRow", &ColoursSheet::secondaryRow);
    type.Field("released", &ColoursSheet::released);
    type.Field("tooltip", &ColoursSheet::tooltip);
    type.Field("tooltipTarget", &ColoursSheet::tooltipTarget);
}

void ColoursSheet::Start() {
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance();
    if (!catalogue) {
        return;
    }
    const auto item = std::dynamic_pointer_cast<Accessory>(catalogue->GetCustoByName(accessory));
    // Either row may be left unset. Init comes before the buttons are set up, and both rows get
    // the same item, which is null if the name is not an Accessory.
    for (const Engine::Ref<ColorsContainer>& row : {mainRow, secondaryRow}) {
        if (row) {
            row->Init(nullptr, released);
            row->SetupColorButtons(item);
        }
    }
    if (!tooltip) {
        return;
    }
    // The ids keep the order of the names, and an empty list is still passed on.
    std::vector<std::int32_t> ids;
    for (const std::string& name : incompatible) {
        ids.push_back(CustomizationAssetsDatabase::GetIdForName(name));
    }
    tooltip->ShowIncompatible(ids, tooltipTarget.Get());
}

}  // namespace Quorvel
