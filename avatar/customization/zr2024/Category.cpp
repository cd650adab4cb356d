/*
 * Registers the content types that describe a category, its sub-category templates and the shared
 * selection variables, and names the fields they expose through reflection. Its one calculation
 * sums the entries of a category's templates.
 */
#include "avatar/customization/zr2024/Category.h"

#include "avatar/customization/zr2024/SubCategory.h"
#include "engine/graphics/textures/Sprite.h"

namespace Quorvel::ZR2024 {
namespace {

// Each instantiation of the template is a type of its own and is registered separately, so a
// further kind of type list needs its own line here.
const Engine::Registered<SubCatTypes<AccessoryType>> c_AccessorySubCatType("ZR2024.Quorvel.SubCatTypes`AccessoryType");
const Engine::Registered<SubCatTypes<BlendshapeType>> c_BlendshapeSubCatType(
    "ZR2024.Quorvel.SubCatTypes`BlendshapeType");
const Engine::Registered<SubCatTypes<PersonalizableAnimationType>> c_AnimationSubCatType(
    "ZR2024.Quorvel.SubCatTypes`PersonalizableAnimationType");
const Engine::Registered<SubCategoriesTemplate> c_SubCategoriesTemplateType("ZR2024.Quorvel.SubCategoriesTemplate");
const Engine::Registered<Category> c_CategoryType("ZR2024.Quorvel.Category");
const Engine::Registered<CategoryVariable> c_CategoryVariableType("ZR2024.Quorvel.CategoryVariable");
const Engine::Registered<SubCategoryVariable> c_SubCategoryVariableType("ZR2024.Quorvel.SubCategoryVariable");

}  // namespace

void SubCategoriesTemplate::Describe(Engine::TypeBuilder<SubCategoriesTemplate>& type) {
    type.Field("personalizationType", &SubCategoriesTemplate::personalizationType);
    type.Field("accessoriesTypes", &SubCategoriesTemplate::accessoriesTypes);
    type.Field("blendshapesTypes", &SubCategoriesTemplate::blendshapesTypes);
    type.Field("animationsTypes", &SubCategoriesTemplate::animationsTypes);
}

void Category::Describe(Engine::TypeBuilder<Category>& type) {
    type.Field("Id", &Category::Id);
    type.Field("personalizationsLists", &Category::personalizationsLists);
    type.Field("IconButton", &Category::IconButton);
    type.Field("ColorBright", &Category::ColorBright);
    type.Field("ColorDark", &Category::ColorDark);
    type.Field("enabled", &Category::enabled);
}

int Category::GetSubCatCount() const {
    int count = 0;
    for (const SubCategoriesTemplate& subTemplate : personalizationsLists) {
        count += static_cast<int>(subTemplate.accessoriesTypes.size());
        count += static_cast<int>(subTemplate.blendshapesTypes.size());
        count += static_cast<int>(subTemplate.animationsTypes.size());
        // A skin template has no type list for skins, so it counts as one entry by itself. A
        // category with three accessory types, two animation types and a skin template gives 3 + 2
        // + 1 = 6; one without templates gives 0.
        if (subTemplate.personalizationType == PersonalizationType::Skin) {
            ++count;
        }
    }
    return count;
}

}  // namespace Quorvel::ZR2024
