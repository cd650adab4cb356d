/*
 * Fills a category list button and reports what the player does with it. `Init` binds the category
 * and its groups, which the badge test then walks against the catalogue. Selection publishes the
 * category through a shared variable and then calls the list's handler, while a click only calls
 * the validation handler.
 */
#include "avatar/customization/zr2025/CategoryButton.h"

#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "game/binding/linkers/ColorLerpLinker.h"
#include "game/terms/Term.h"

namespace Quorvel {
namespace {

const Engine::Registered<CategoryButton> c_CategoryButtonType("Quorvel.CategoryButton");

constexpr const char* c_Pressed = "Pressed";

}  // namespace

void CategoryButton::Describe(Engine::TypeBuilder<CategoryButton>& type) {
    type.Field("ColorsLerpLinkers", &CategoryButton::ColorsLerpLinkers);
    type.Field("Icon", &CategoryButton::Icon);
    type.Field("newIcon", &CategoryButton::newIcon);
    type.Field("currentCategory", &CategoryButton::currentCategory);
    type.Method("OnButtonClick", &CategoryButton::OnButtonClick);
}

void CategoryButton::Init(std::shared_ptr<Category> category, Engine::Transform* parent,
                          const std::vector<SubCategoriesTemplate>& subCategories) {
    _subCategories = subCategories;
    m_Category = std::move(category);
    // Read from the member because the parameter has just been moved from. A null category gives
    // an empty key, leaving the object name as plain "CategoryButton".
    const std::string id = m_Category ? m_Category->Id : std::string();
    GetGameObject()->SetName("CategoryButton" + id);
    if (m_Text) {
        m_Text->SetText(Term("AvatarCustomization/" + id).Localized());
    }
    GetTransform()->SetParent(parent, false);
    // Must follow the assignment of `_subCategories`, since the badge is worked out from that
    // list.
    RefreshNew();
}

void CategoryButton::SetGraphics(Engine::Color bright, Engine::Color dark, const Engine::Ref<Engine::Sprite>& icon) {
    for (const Engine::Ref<DataAssets::Variables::ColorLerpLinker>& linker : ColorsLerpLinkers) {
        if (linker) {
            linker->SetValue(bright);
            linker->ColorB.SetValue(dark);
        }
    }
    // A null icon keeps the sprite already shown, which on a reused button is the one from its
    // previous use.
    if (Icon && icon) {
        Icon->SetSprite(icon);
    }
}

// Only the list matching the group's `custoType` is searched, and the first new type ends the
// search. With three accessory types of which the second is new, the third is never asked about.
// No catalogue or no groups means no badge.
bool CategoryButton::HasNew() const {
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance();
    if (!catalogue) {
        return false;
    }
    for (const SubCategoriesTemplate& group : _subCategories) {
        if (group.custoType == CustomizationAsset::Type::Blendshape) {
            for (const auto& entry : group.blendshapesTypes) {
                if (catalogue->HasNew(group.custoType, static_cast<std::int32_t>(entry.type))) {
                    return true;
                }
            }
        } else if (group.custoType == CustomizationAsset::Type::Accessory) {
            for (const auto& entry : group.accessoriesTypes) {
                if (catalogue->HasNew(group.custoType, static_cast<std::int32_t>(entry.type))) {
                    return true;
                }
            }
        }
    }
    return false;
}

void CategoryButton::RefreshNew() {
    if (newIcon) {
        newIcon->SetActive(HasNew());
    }
}

void CategoryButton::SetPressed() {
    if (m_Animator) {
        m_Animator->SetBool(c_Pressed, true);
    }
}

void CategoryButton::OnButtonClick() {
    if (OnValidate) {
        OnValidate(*this);
    }
}

void CategoryButton::OnSelect(Engine::BaseEventData& /*event*/) {
    if (currentCategory) {
        // Set before the handler runs, so a handler that reads the variable finds this button's
        // category there.
        currentCategory->SetValue(m_Category);
    }
    if (OnSelected) {
        OnSelected(*this);
    }
}

void CategoryButton::OnDeselect(Engine::BaseEventData& /*event*/) {
    if (OnDeselected) {
        OnDeselected(*this);
    }
}

}  // namespace Quorvel
