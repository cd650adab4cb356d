#pragma once

#include <string>
#include <vector>

#include "avatar/catalogue/CustomizationAsset.h"
#include "avatar/model/CustoTypes.h"
#include "engine/core/reflection/TypeBuilder.h"
#include "engine/graphics/textures/Sprite.h"

namespace Quorvel {

/// What one group of a category's sub-categories holds: a kind of asset and the blend-shape or accessory types of
/// that kind, in display order. Only the list that matches the kind is read, except when counting. Content record.
class SubCategoriesTemplate {
public:
    /// One sub-category entry: its key, its type, and its icon (may be empty).
    template <class TType>
    struct SubCatTypes {
        static void Describe(Engine::TypeBuilder<SubCatTypes>& type) {
            type.Field("id", &SubCatTypes::id);
            type.Field("type", &SubCatTypes::type);
            type.Field("icon", &SubCatTypes::icon);
        }

        std::string id;
        TType type{};
        Engine::Ref<Engine::Sprite> icon;
    };

    static void Describe(Engine::TypeBuilder<SubCategoriesTemplate>& type);

    /// The asset count of the first entry's type in the catalogue; 0 for other kinds or without an entry.
    int GetAssetsAmount() const;

    CustomizationAsset::Type custoType = CustomizationAsset::Type::Blendshape;
    std::vector<SubCatTypes<AccessoryType>> accessoriesTypes;
    std::vector<SubCatTypes<BlendshapeType>> blendshapesTypes;
};

}  // namespace Quorvel
