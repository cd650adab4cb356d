/*
 * Registers the category record with its serialized fields and counts the entries of its groups.
 */
#include "avatar/customization/zr2025/Category.h"

namespace Quorvel {
namespace {

const Engine::Registered<Category> c_CategoryType("Quorvel.Category");

}  // namespace

void Category::Describe(Engine::TypeBuilder<Category>& type) {
    type.Field("Id", &Category::Id);
    type.Field("subCategories", &Category::subCategories);
    type.Field("IconButton", &Category::IconButton);
    type.Field("ColorBright", &Category::ColorBright);
    type.Field("ColorDark", &Category::ColorDark);
    type.Field("enabled", &Category::enabled);
}

// Adds both lists whatever the group's `custoType`: a group with 2 accessory and 3 blendshape
// entries counts 5, and a category without groups counts 0.
int Category::GetSubCatCount() const {
    int count = 0;
    for (const SubCategoriesTemplate& group : subCategories) {
        count += static_cast<int>(group.accessoriesTypes.size() + group.blendshapesTypes.size());
    }
    return count;
}

}  // namespace Quorvel
