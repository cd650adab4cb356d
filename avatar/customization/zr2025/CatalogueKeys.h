#pragma once

#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/customization/zr2025/SubCategoriesTemplate.h"

namespace Quorvel::CatalogueKeys {

/// Whether the catalogue lists a sub-database for the type; the category lists offer only such types.
inline bool Holds(const CustomizationAssetsDatabase* catalogue, BlendshapeType type) {
    return catalogue != nullptr && catalogue->BlendshapesByType.GetIndex(type) >= 0;
}

inline bool Holds(const CustomizationAssetsDatabase* catalogue, AccessoryType type) {
    return catalogue != nullptr && catalogue->AccessoriesByType.GetIndex(type) >= 0;
}

/// Calls `visit` for each entry of the group's own list whose type the catalogue holds, in order, until it answers
/// true; false when none did. Groups of other kinds hold no entry.
template <class Visit>
bool VisitHeldEntries(const CustomizationAssetsDatabase* catalogue, const SubCategoriesTemplate& group, Visit visit) {
    if (group.custoType == CustomizationAsset::Type::Blendshape) {
        for (const auto& entry : group.blendshapesTypes) {
            if (Holds(catalogue, entry.type) && visit(entry)) {
                return true;
            }
        }
    } else if (group.custoType == CustomizationAsset::Type::Accessory) {
        for (const auto& entry : group.accessoriesTypes) {
            if (Holds(catalogue, entry.type) && visit(entry)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace Quorvel::CatalogueKeys
