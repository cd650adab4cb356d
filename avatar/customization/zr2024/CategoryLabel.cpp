/*
 * Looks up a category's display name among the translated terms and writes it to the text.
 */
#include "avatar/customization/zr2024/CategoryLabel.h"

#include "engine/content/terms/Terms.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<CategoryLabel> c_CategoryLabelType("ZR2024.Quorvel.CategoryLabel");

}  // namespace

void CategoryLabel::Describe(Engine::TypeBuilder<CategoryLabel>& type) {
    type.Field("text", &CategoryLabel::text);
}

void CategoryLabel::SetCategory(std::shared_ptr<Category> category) {
    m_Category = std::move(category);
    // A null category is stored but leaves the previous text showing.
    if (text && m_Category) {
        text->SetText(Engine::Terms::Translate("AvatarCustomization/" + m_Category->Id));
    }
}

}  // namespace Quorvel::ZR2024
