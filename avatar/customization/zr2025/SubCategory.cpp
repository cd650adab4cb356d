/*
 * Gives a sub-category its translated name and its asset count, both chosen by `custoType`.
 */
#include "avatar/customization/zr2025/SubCategory.h"

#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "game/terms/Term.h"

namespace Quorvel {
namespace {

const Engine::Registered<SubCategory> c_SubCategoryType("Quorvel.SubCategory");

}  // namespace

// `_category` is not among the described fields; `Init` sets it.
void SubCategory::Describe(Engine::TypeBuilder<SubCategory>& type) {
    type.Field("index", &SubCategory::index);
    type.Field("custoType", &SubCategory::custoType);
    type.Field("Id", &SubCategory::Id);
    type.Field("subType", &SubCategory::subType);
    type.Field("icon", &SubCategory::icon);
}

std::string SubCategory::Localized() const {
    switch (custoType) {
        case CustomizationAsset::Type::Blendshape:
        case CustomizationAsset::Type::Accessory:
        case CustomizationAsset::Type::Chroma: {
            // The category Id is part of the key: "Face" with Id "Nose" gives
            // "AvatarCustomization/Face/Nose". Without a category the middle part is empty, as in
            // "AvatarCustomization//Nose".
            const std::string categoryId = _category ? _category->Id : std::string();
            return Term("AvatarCustomization/" + categoryId + "/" + Id).Localized();
        }
        case CustomizationAsset::Type::Title:
            return Term("AvatarCustomization/Titles").Localized();
        default:
            return {};
    }
}

// Chromas and titles have a name but count as 0 here. For the other two kinds `index` picks the
// sub-database, so `Init` must have set it; a missing catalogue or sub-database also gives 0.
int SubCategory::GetAssetsAmount() const {
    if (custoType != CustomizationAsset::Type::Accessory && custoType != CustomizationAsset::Type::Blendshape) {
        return 0;
    }
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance();
    const ICustoAssetsSubDatabase* database = catalogue ? catalogue->GetSubDatabase(custoType, index) : nullptr;
    return database != nullptr ? database->Count() : 0;
}

}  // namespace Quorvel
