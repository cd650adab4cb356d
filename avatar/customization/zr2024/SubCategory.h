#pragma once

#include <memory>
#include <string>
#include <vector>

#include "avatar/customization/zr2024/Category.h"
#include "avatar/personalization/zr2024/PersonalizationLists.h"

namespace Quorvel::ZR2024 {

class AvatarRender;

/// One kind of item of a category as the customisation screens list it, built from a template entry against what
/// the avatar offers. Never stored. Main thread only.
struct SubCategory {
    /// `Id` is the name of the entry's type; `index` is the value given (the type as an integer).
    template <typename TType>
    void Init(PersonalizationType type, const SubCatTypes<TType>& entry, int value,
              std::shared_ptr<const Category> category) {
        personalizationType = type;
        Id = std::string(Engine::EnumName(entry.type));
        index = value;
        icon = entry.icon ? entry.icon : (category ? category->IconButton : Engine::Ref<Engine::Sprite>());
        _category = std::move(category);
    }

    /// The renderer's accessories list of this sub-category's type, with its palettes; null when it has none.
    std::shared_ptr<AccessoriesList> GetAccessoriesList(const AvatarRender& render) const;
    /// The renderer's list for this sub-category, or none when the renderer has no such list.
    const std::vector<std::shared_ptr<AccessoryReference>>* GetAccessories(const AvatarRender& render) const;
    const std::vector<std::shared_ptr<BlendshapePreset>>* GetBlendshapes(const AvatarRender& render) const;
    const std::vector<std::shared_ptr<AnimationReference>>* GetAnimations(const AvatarRender& render) const;
    /// The size of the matching list, the number of skins for a skin sub-category, otherwise 0.
    int GetAssetsAmount(const AvatarRender& render) const;
    /// The name that the screens show.
    std::string Localized() const;

    const std::shared_ptr<const Category>& GetCategory() const { return _category; }

    PersonalizationType personalizationType = PersonalizationType::Accessory;
    int index = -1;
    std::string Id;
    Engine::Ref<Engine::Sprite> icon;

private:
    std::shared_ptr<const Category> _category;
};

}  // namespace Quorvel::ZR2024
