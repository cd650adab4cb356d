/*
 * Registers the content record of a sub-category group, with its two entry types, and counts the
 * assets behind the group's first entry.
 */
#include "avatar/customization/zr2025/SubCategoriesTemplate.h"

#include "avatar/catalogue/CustomizationAssetsDatabase.h"

namespace Quorvel {
namespace {

// Each instantiation of the entry template is a type of its own, so both are registered beside the
// record that holds them.
const Engine::Registered<SubCategoriesTemplate> c_SubCategoriesTemplateType("Quorvel.SubCategoriesTemplate");
const Engine::Registered<SubCategoriesTemplate::SubCatTypes<AccessoryType>> c_AccessoryEntryType(
    "Quorvel.SubCategoriesTemplate.SubCatTypes<AccessoryType>");
const Engine::Registered<SubCategoriesTemplate::SubCatTypes<BlendshapeType>> c_BlendshapeEntryType(
    "Quorvel.SubCategoriesTemplate.SubCatTypes<BlendshapeType>");

}  // namespace

void SubCategoriesTemplate::Describe(Engine::TypeBuilder<SubCategoriesTemplate>& type) {
    type.Field("custoType", &SubCategoriesTemplate::custoType);
    type.Field("accessoriesTypes", &SubCategoriesTemplate::accessoriesTypes);
    type.Field("blendshapesTypes", &SubCategoriesTemplate::blendshapesTypes);
}

// Only the first entry of the list matching `custoType` counts: an accessory group whose types
// hold 4 and 9 assets gives 4. If that list is empty the result is 0, even when the other list has
// entries, so the initial -1 never reaches the catalogue.
int SubCategoriesTemplate::GetAssetsAmount() const {
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance();
    if (!catalogue) {
        return 0;
    }
    std::int32_t subType = -1;
    if (custoType == CustomizationAsset::Type::Accessory && !accessoriesTypes.empty()) {
        subType = static_cast<std::int32_t>(accessoriesTypes.front().type);
    } else if (custoType == CustomizationAsset::Type::Blendshape && !blendshapesTypes.empty()) {
        subType = static_cast<std::int32_t>(blendshapesTypes.front().type);
    } else {
        return 0;
    }
    const ICustoAssetsSubDatabase* database = catalogue->GetSubDatabase(custoType, subType);
    return database != nullptr ? database->Count() : 0;
}

}  // namespace Quorvel
