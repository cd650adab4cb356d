/*
 * Ties one list button to a sub-category: Init stores it, names and labels the button, places it
 * under its parent and sets the badge, and the UI handlers then turn select, deselect and click
 * into events that carry the button. Selecting and clicking first write the sub-category into the
 * shared currentSubCategory variable and then raise their event, so listeners can read the
 * variable at once. The badge follows no data by itself; it is worked out again when RefreshNew
 * runs.
 */
#include "avatar/customization/zr2024/SubCategoryButton.h"

#include "avatar/personalization/zr2024/Chroma.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/core/reflection/Enum.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/decor/SelectableGraphicColor.h"
#include "game/scroll/TextAutoScroller.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<SubCategoryButton> c_SubCategoryButtonType("ZR2024.Quorvel.SubCategoryButton");

}  // namespace

void SubCategoryButton::Describe(Engine::TypeBuilder<SubCategoryButton>& type) {
    type.Field("Icon", &SubCategoryButton::Icon);
    type.Field("borderSelect", &SubCategoryButton::borderSelect);
    type.Field("newIcon", &SubCategoryButton::newIcon);
    type.Field("textAutoScroller", &SubCategoryButton::textAutoScroller);
    type.Field("currentSubCategory", &SubCategoryButton::currentSubCategory);
    type.Method("OnClick", &SubCategoryButton::OnClick);
}

void SubCategoryButton::Init(std::shared_ptr<SubCategory> subCategory, Engine::Transform* parent,
                             const AvatarRender* render) {
    // The argument is empty after this move, so the rest of the method has to read m_SubCategory.
    m_SubCategory = std::move(subCategory);
    // An Id of "Hat" gives "SubCategoryButtonHat"; a null sub-category gives the bare prefix.
    GetGameObject()->SetName("SubCategoryButton" + (m_SubCategory ? m_SubCategory->Id : std::string()));
    if (Label() && m_SubCategory) {
        Label()->SetText(m_SubCategory->Localized());
    }
    if (textAutoScroller) {
        textAutoScroller->StartQv(0);
    }
    GetGameObject()->GetTransform()->SetParent(parent, false);
    RefreshNew(render);
}

void SubCategoryButton::SetIcon(Engine::Sprite* sprite) {
    // A null sprite keeps the icon already shown instead of blanking it.
    if (Icon && sprite != nullptr) {
        Icon->SetSprite(sprite);
    }
}

void SubCategoryButton::RefreshNew(const AvatarRender* render) {
    // Without a renderer the badge keeps its last state; it is not hidden.
    if (newIcon && render != nullptr) {
        newIcon->SetActive(HasNew(*render));
    }
}

bool SubCategoryButton::HasNew(const AvatarRender& render) const {
    if (!m_SubCategory) {
        return false;
    }
    if (m_SubCategory->personalizationType == PersonalizationType::Accessory) {
        for (const std::shared_ptr<AccessoriesListReference>& reference : render.accessoriesLists) {
            const std::shared_ptr<AccessoriesList> list = reference ? reference->Value() : nullptr;
            // The match is by text: the sub-category's Id must be spelled exactly like the enum
            // name of the list's type, or the list is passed over.
            if (!list || Engine::EnumName(list->type) != m_SubCategory->Id) {
                continue;
            }
            for (const std::shared_ptr<AccessoryReference>& item : list->personalizations) {
                const std::shared_ptr<Accessory> accessory = item ? item->Value() : nullptr;
                if (!accessory) {
                    continue;
                }
                if (accessory->IsNew()) {
                    return true;
                }
                // Reached when the accessory itself is not new. A new chroma counts if it is
                // unlocked: a seen accessory with one new locked chroma adds nothing, while a new
                // unlocked one lights the badge.
                for (const std::shared_ptr<ChromaReference>& chromaReference : accessory->chromas) {
                    const auto chroma = chromaReference ? chromaReference->Value() : nullptr;
                    if (chroma && chroma->IsNew() && !chroma->Locked()) {
                        return true;
                    }
                }
            }
        }
        return false;
    }
    // These lists are held by value, so just their items need the null checks. Unlike accessories,
    // a new animation has to be unlocked to count.
    if (m_SubCategory->personalizationType == PersonalizationType::Animation) {
        for (const PersonalizableAnimationTypedList& list : render.personalizationsAnimations) {
            if (Engine::EnumName(list.type) != m_SubCategory->Id) {
                continue;
            }
            for (const std::shared_ptr<AnimationReference>& item : list.animations) {
                const auto animation = item ? item->Value() : nullptr;
                if (animation && animation->IsNew() && !animation->Locked()) {
                    return true;
                }
            }
        }
    }
    return false;
}

void SubCategoryButton::OnSelect(Engine::BaseEventData&) {
    if (currentSubCategory) {
        currentSubCategory->SetValue(m_SubCategory);
    }
    if (borderSelect) {
        borderSelect->Select(true, false);
    }
    OnSelected.Raise(this);
}

// currentSubCategory is left alone, so it still holds the last selected sub-category after the
// focus moves away.
void SubCategoryButton::OnDeselect(Engine::BaseEventData&) {
    if (borderSelect) {
        borderSelect->Select(false, false);
    }
    OnDeselected.Raise(this);
}

void SubCategoryButton::OnClick() {
    // Written again here so that OnValidate listeners find this sub-category even if no select
    // came before the click.
    if (currentSubCategory) {
        currentSubCategory->SetValue(m_SubCategory);
    }
    OnValidate.Raise(this);
}

}  // namespace Quorvel::ZR2024
