#pragma once

#include <memory>
#include <string>
#include <vector>

#include "avatar/model/zr2024/PersonalizationTypes.h"
#include "engine/core/math/Color.h"
#include "engine/core/object/Ref.h"
#include "engine/core/reflection/TypeBuilder.h"
#include "game/binding/variables/DataAssetVariable.h"

namespace Engine {
class Sprite;
}

namespace Quorvel::ZR2024 {

/// One type of a sub-category template with the icon that its button shows; an empty icon falls back to the
/// category's.
template <typename TType>
struct SubCatTypes {
    static void Describe(Engine::TypeBuilder<SubCatTypes>& builder) {
        builder.Field("type", &SubCatTypes::type);
        builder.Field("icon", &SubCatTypes::icon);
    }

    TType type{};
    Engine::Ref<Engine::Sprite> icon;
};

/// What one part of a category offers: a kind of item and, for the kinds that have them, the types listed.
struct SubCategoriesTemplate {
    static void Describe(Engine::TypeBuilder<SubCategoriesTemplate>& type);

    PersonalizationType personalizationType = PersonalizationType::Accessory;
    std::vector<SubCatTypes<AccessoryType>> accessoriesTypes;
    std::vector<SubCatTypes<BlendshapeType>> blendshapesTypes;
    std::vector<SubCatTypes<PersonalizableAnimationType>> animationsTypes;
};

/// A category of the customisation screen as the content defines it. `Id` is also the middle of its terms.
struct Category {
    static void Describe(Engine::TypeBuilder<Category>& type);

    /// The template entries, counting one for each skin template; what the avatar offers is not asked.
    int GetSubCatCount() const;

    std::string Id;
    std::vector<SubCategoriesTemplate> personalizationsLists;
    Engine::Ref<Engine::Sprite> IconButton;
    Engine::Color ColorBright;
    Engine::Color ColorDark;
    bool enabled = true;
};

struct SubCategory;

/// The current category and sub-category, shared by the sub-screens of the customisation.
using CategoryVariable = Quorvel::DataAssets::Variables::DataAssetVariable<std::shared_ptr<Category>>;
using SubCategoryVariable = Quorvel::DataAssets::Variables::DataAssetVariable<std::shared_ptr<SubCategory>>;

}  // namespace Quorvel::ZR2024
