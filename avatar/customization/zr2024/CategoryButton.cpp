/*
 * Drives one category button: Init ties it to a category, names and labels it, and works out
 * whether it shows the new-item mark. The mark comes from walking the category's templates and
 * looking up the avatar's items, stopping at the first hit. Selecting the button publishes its
 * category in the shared variable and then raises an event, while a click only raises the
 * validation event. The mark does not follow later changes by itself; RefreshNew has to be called
 * again for that.
 */
#include "avatar/customization/zr2024/CategoryButton.h"

#include "avatar/customization/zr2024/SubCategory.h"
#include "avatar/personalization/zr2024/Chroma.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/content/terms/Terms.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<CategoryButton> c_CategoryButtonType("ZR2024.Quorvel.CategoryButton");

// A locked item does not count however new it is, and a null item counts as not new.
bool IsNewAndFree(const UnlockablePersonalization* item) {
    return item != nullptr && item->IsNew() && !item->Locked();
}

bool AccessoriesHaveNew(const AvatarRender& render, const SubCategoriesTemplate& subTemplate) {
    for (const SubCatTypes<AccessoryType>& entry : subTemplate.accessoriesTypes) {
        // A throwaway SubCategory serves as the lookup key: only its index is set here, and the
        // getter called decides which kind of item that index means.
        SubCategory subCategory;
        subCategory.index = static_cast<int>(entry.type);
        const auto* items = subCategory.GetAccessories(render);
        if (items == nullptr) {
            continue;
        }
        for (const std::shared_ptr<AccessoryReference>& reference : *items) {
            const std::shared_ptr<Accessory> accessory = reference ? reference->Value() : nullptr;
            if (!accessory) {
                continue;
            }
            if (IsNewAndFree(accessory.get())) {
                return true;
            }
            // Reached also when the accessory itself is locked or no longer new, so one new,
            // unlocked colour is enough to show the mark.
            for (const std::shared_ptr<ChromaReference>& chroma : accessory->chromas) {
                if (chroma && IsNewAndFree(chroma->Value().get())) {
                    return true;
                }
            }
        }
    }
    return false;
}

bool AnimationsHaveNew(const AvatarRender& render, const SubCategoriesTemplate& subTemplate) {
    for (const SubCatTypes<PersonalizableAnimationType>& entry : subTemplate.animationsTypes) {
        SubCategory subCategory;
        subCategory.index = static_cast<int>(entry.type);
        const auto* items = subCategory.GetAnimations(render);
        if (items == nullptr) {
            continue;
        }
        for (const std::shared_ptr<AnimationReference>& reference : *items) {
            if (reference && IsNewAndFree(reference->Value().get())) {
                return true;
            }
        }
    }
    return false;
}

bool SkinsHaveNew(const AvatarRender& render) {
    if (!render.avatarSkins) {
        return false;
    }
    // A skin's lock is not asked: a new skin always shows.
    for (const auto& reference : render.avatarSkins->Items()) {
        const auto skin = reference ? reference->Value() : nullptr;
        if (skin && skin->IsNew()) {
            return true;
        }
    }
    return false;
}

}  // namespace

void CategoryButton::Describe(Engine::TypeBuilder<CategoryButton>& type) {
    type.Field("ColorsLerpLinkers", &CategoryButton::ColorsLerpLinkers);
    type.Field("Icon", &CategoryButton::Icon);
    type.Field("ColoredShadow", &CategoryButton::ColoredShadow);
    type.Field("newIcon", &CategoryButton::newIcon);
    type.Field("currentCategory", &CategoryButton::currentCategory);
    type.Method("OnClick", &CategoryButton::OnClick);
}

void CategoryButton::Init(std::shared_ptr<Category> category, Engine::Transform* parent, const AvatarRender* render) {
    m_Category = std::move(category);
    const std::string id = m_Category ? m_Category->Id : std::string();
    // For the Id "Hair" the object is named CategoryButtonHair and the label shows the translation
    // of AvatarCustomization/Hair.
    GetGameObject()->SetName("CategoryButton" + id);
    if (Label()) {
        Label()->SetText(Engine::Terms::Translate("AvatarCustomization/" + id));
    }
    GetGameObject()->GetTransform()->SetParent(parent, false);
    RefreshNew(render);
}

void CategoryButton::SetGraphics(const Engine::Color& bright, const Engine::Color& dark, Engine::Sprite* icon) {
    for (const auto& linker : ColorsLerpLinkers) {
        if (linker) {
            linker->SetValue(bright);
            linker->ColorB.SetValue(dark);
        }
    }
    // A null icon leaves the sprite that is already there.
    if (Icon && icon != nullptr) {
        Icon->SetSprite(icon);
    }
    if (ColoredShadow) {
        // Works on a copy, so only the shadow becomes translucent: a bright colour of (1, 0.5, 0,
        // 1) gives a shadow of (1, 0.5, 0, 0.3).
        Engine::Color shadow = bright;
        shadow.a = 0.3f;
        ColoredShadow->SetColor(shadow);
    }
}

void CategoryButton::RefreshNew(const AvatarRender* render) {
    // Without a renderer the mark keeps its last state, since the avatar's items cannot be looked
    // up.
    if (newIcon && render != nullptr) {
        newIcon->SetActive(HasNew(*render));
    }
}

bool CategoryButton::HasNew(const AvatarRender& render) const {
    if (!m_Category) {
        return false;
    }
    for (const SubCategoriesTemplate& subTemplate : m_Category->personalizationsLists) {
        switch (subTemplate.personalizationType) {
            case PersonalizationType::Accessory:
                if (AccessoriesHaveNew(render, subTemplate)) {
                    return true;
                }
                break;
            case PersonalizationType::Animation:
                if (AnimationsHaveNew(render, subTemplate)) {
                    return true;
                }
                break;
            case PersonalizationType::Skin:
                if (SkinsHaveNew(render)) {
                    return true;
                }
                break;
            // Any other kind never causes a mark; blendshape types listed in a template are not
            // looked at.
            default:
                break;
        }
    }
    return false;
}

void CategoryButton::OnSelect(Engine::BaseEventData&) {
    if (currentCategory) {
        // Set before the event goes out, so listeners that read the variable find this button's
        // category.
        currentCategory->SetValue(m_Category);
    }
    OnSelected.Raise(this);
}

void CategoryButton::OnDeselect(Engine::BaseEventData&) {
    OnDeselected.Raise(this);
}

void CategoryButton::OnClick() {
    OnValidate.Raise(this);
}

}  // namespace Quorvel::ZR2024
