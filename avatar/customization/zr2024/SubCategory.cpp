/*
 * Resolves a sub-category to the matching list of a renderer, and gives its size and display name.
 * The lookups compare the stored integer index with each list's type and return the first match.
 * That index means a different enum for each kind, so a caller must pick the lookup that fits
 * personalizationType, as GetAssetsAmount does. Nothing is cached: each call searches the renderer
 * again.
 */
#include "avatar/customization/zr2024/SubCategory.h"

#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/content/terms/Terms.h"
#include "game/helpers/zr2024/EnumUtils.h"

namespace Quorvel::ZR2024 {

std::shared_ptr<AccessoriesList> SubCategory::GetAccessoriesList(const AvatarRender& render) const {
    for (const std::shared_ptr<AccessoriesListReference>& reference : render.accessoriesLists) {
        if (!reference) {
            continue;
        }
        std::shared_ptr<AccessoriesList> list = reference->Value();
        // A reference can be null or resolve to no list; both are passed over, so one unfilled
        // entry does not end the search.
        if (list && static_cast<int>(list->type) == index) {
            return list;
        }
    }
    return nullptr;
}

const std::vector<std::shared_ptr<AccessoryReference>>* SubCategory::GetAccessories(const AvatarRender& render) const {
    const std::shared_ptr<AccessoriesList> list = GetAccessoriesList(render);
    // The pointer does not own the list, and the local shared_ptr ends with this call. Something
    // else must keep the list alive while the result is used; use GetAccessoriesList to hold it.
    return list ? &list->personalizations : nullptr;
}

const std::vector<std::shared_ptr<BlendshapePreset>>* SubCategory::GetBlendshapes(const AvatarRender& render) const {
    for (const BlendshapePossibilities& possibilities : render.Blendshapes) {
        if (static_cast<int>(possibilities.type) == index) {
            // Points into the renderer's own container, so it must not be kept across a change to
            // that container.
            return &possibilities.blendshapesPresets;
        }
    }
    return nullptr;
}

const std::vector<std::shared_ptr<AnimationReference>>* SubCategory::GetAnimations(const AvatarRender& render) const {
    for (const PersonalizableAnimationTypedList& list : render.personalizationsAnimations) {
        if (static_cast<int>(list.type) == index) {
            return &list.animations;
        }
    }
    return nullptr;
}

int SubCategory::GetAssetsAmount(const AvatarRender& render) const {
    switch (personalizationType) {
        case PersonalizationType::Accessory: {
            const auto* list = GetAccessories(render);
            // A missing list and an empty one both count as 0, so callers cannot tell them apart
            // here.
            return list != nullptr ? static_cast<int>(list->size()) : 0;
        }
        case PersonalizationType::Animation: {
            const auto* list = GetAnimations(render);
            return list != nullptr ? static_cast<int>(list->size()) : 0;
        }
        case PersonalizationType::Blendshape: {
            const auto* list = GetBlendshapes(render);
            return list != nullptr ? static_cast<int>(list->size()) : 0;
        }
        case PersonalizationType::Skin:
            return render.avatarSkins ? static_cast<int>(render.avatarSkins->Items().size()) : 0;
        // Chroma, Title and Base have no list to count in this class and report 0.
        default:
            return 0;
    }
}

std::string SubCategory::Localized() const {
    switch (personalizationType) {
        case PersonalizationType::Animation:
            // Animations are named by the genre their type maps to, not by Id or category.
            return EnumUtils::Localized(
                EnumUtils::AnimationTypeToGenre(static_cast<PersonalizableAnimationType>(index)));
        case PersonalizationType::Skin:
            return Engine::Terms::Translate("AvatarCustomization/Skins");
        case PersonalizationType::Base:
            return Id;
        case PersonalizationType::Title:
            return Engine::Terms::Translate("AvatarCustomization/Titles");
        case PersonalizationType::Accessory:
        case PersonalizationType::Blendshape:
        case PersonalizationType::Chroma: {
            const std::string category = _category ? _category->Id : std::string();
            // With category Id "Face" and Id "Beards" the term is
            // "AvatarCustomization/Face/Beards". Renaming either Id, or the enum value that Id
            // comes from, changes the term that is looked up.
            return Engine::Terms::Translate("AvatarCustomization/" + category + "/" + Id);
        }
        default:
            return {};
    }
}

}  // namespace Quorvel::ZR2024
