#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "avatar/customization/zr2025/Category.h"

namespace Quorvel {

/// A sub-category made for the list from one entry of a category's group: the blend-shape or accessory type to
/// edit and how it shows. Made by the category and sub-category pages; shared through the current-sub-category
/// variable, which compares by identity. Main thread only.
class SubCategory {
public:
    static void Describe(Engine::TypeBuilder<SubCategory>& type);

    template <class TType>
    void Init(TType type, CustomizationAsset::Type kind, const SubCategoriesTemplate::SubCatTypes<TType>& entry,
              std::shared_ptr<Category> category) {
        index = static_cast<std::int32_t>(type);
        subType = static_cast<std::uint8_t>(type);
        custoType = kind;
        Id = entry.id;
        icon = entry.icon ? entry.icon : (category ? category->IconButton : nullptr);
        _category = std::move(category);
    }

    /// The translated name; empty for kinds without one.
    std::string Localized() const;
    /// The size of the sub-database of its kind and type; 0 for other kinds.
    int GetAssetsAmount() const;

    std::int32_t index = -1;
    CustomizationAsset::Type custoType = CustomizationAsset::Type::Blendshape;
    std::string Id;
    std::uint8_t subType = 0;
    Engine::Ref<Engine::Sprite> icon;
    std::shared_ptr<Category> _category;
};

}  // namespace Quorvel
