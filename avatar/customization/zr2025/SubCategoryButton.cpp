/*
 * Ties a pooled list button to one sub-category and reports focus and clicks. `Init` binds the
 * sub-category and refreshes the badge from the catalogue; later events publish that same object
 * through `currentSubCategory` before running the owner's callback.
 */
#include "avatar/customization/zr2025/SubCategoryButton.h"

#include "avatar/catalogue/CustomizationAssetsDatabase.h"

namespace Quorvel {
namespace {

const Engine::Registered<SubCategoryButton> c_SubCategoryButtonType("Quorvel.SubCategoryButton");

constexpr const char* c_SubCategoryPressed = "Pressed";

}  // namespace

void SubCategoryButton::Describe(Engine::TypeBuilder<SubCategoryButton>& type) {
    type.Field("Icon", &SubCategoryButton::Icon);
    type.Field("newIcon", &SubCategoryButton::newIcon);
    type.Field("currentSubCategory", &SubCategoryButton::currentSubCategory);
    type.Method("OnButtonClick", &SubCategoryButton::OnButtonClick);
}

void SubCategoryButton::Init(std::shared_ptr<SubCategory> subCategory, Engine::Transform* parent) {
    m_SubCategory = std::move(subCategory);
    GetGameObject()->SetName("SubCategoryButton" + (m_SubCategory ? m_SubCategory->Id : std::string()));
    if (m_Text && m_SubCategory) {
        m_Text->SetText(m_SubCategory->Localized());
    }
    // Passing false keeps the local position, rotation and scale, so the button takes its place
    // relative to the new parent.
    GetTransform()->SetParent(parent, false);
    RefreshNew();
}

void SubCategoryButton::SetIcon(const Engine::Ref<Engine::Sprite>& sprite) {
    if (Icon && sprite) {
        Icon->SetSprite(sprite);
    }
}

// False without a catalogue or a bound sub-category, so the badge is then hidden.
bool SubCategoryButton::HasNew() const {
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance();
    return catalogue && m_SubCategory && catalogue->HasNew(m_SubCategory->custoType, m_SubCategory->subType);
}

void SubCategoryButton::RefreshNew() {
    if (newIcon) {
        newIcon->SetActive(HasNew());
    }
}

void SubCategoryButton::SetPressed() {
    if (m_Animator) {
        m_Animator->SetBool(c_SubCategoryPressed, true);
    }
}

// The variable is set before the handler runs, so the handler finds this sub-category current when
// it changes the page.
void SubCategoryButton::OnButtonClick() {
    if (currentSubCategory) {
        currentSubCategory->SetValue(m_SubCategory);
    }
    if (OnValidate) {
        OnValidate(*this);
    }
}

// Focus alone already makes the sub-category current. A click that follows sets the same object
// again, which is no change for a variable that compares by identity.
void SubCategoryButton::OnSelect(Engine::BaseEventData& /*event*/) {
    if (currentSubCategory) {
        currentSubCategory->SetValue(m_SubCategory);
    }
    if (OnSelected) {
        OnSelected(*this);
    }
}

void SubCategoryButton::OnDeselect(Engine::BaseEventData& /*event*/) {
    if (OnDeselected) {
        OnDeselected(*this);
    }
}

}  // namespace Quorvel
