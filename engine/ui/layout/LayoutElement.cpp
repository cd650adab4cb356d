/*
 * Feeds an element's size wishes to the layout and lets content set them by name. Each axis holds
 * a minimum, a preferred and a flexible size, which `Describe` exposes one by one.
 */
#include "engine/ui/layout/LayoutElement.h"

namespace Engine {

const Registered<LayoutElement> c_LayoutElementType;

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
    type.Property("minWidth", &LayoutElement::MinWidth, &LayoutElement::SetMinWidth);
    type.Property("preferredWidth", &LayoutElement::PreferredWidth, &LayoutElement::SetPreferredWidth);
    type.Property("flexibleWidth", &LayoutElement::FlexibleWidth, &LayoutElement::SetFlexibleWidth);
    type.Property("minHeight", &LayoutElement::MinHeight, &LayoutElement::SetMinHeight);
    type.Property("preferredHeight", &LayoutElement::PreferredHeight, &LayoutElement::SetPreferredHeight);
    type.Property("flexibleHeight", &LayoutElement::FlexibleHeight, &LayoutElement::SetFlexibleHeight);
    type.Shorthand<float>("width", &LayoutElement::SetFixedWidth);
    type.Shorthand<float>("height", &LayoutElement::SetFixedHeight);
    type.Property("priority", &LayoutElement::LayoutPriority, &LayoutElement::SetLayoutPriority);
    type.Property("ignoreLayout", &LayoutElement::IgnoreLayout, &LayoutElement::SetIgnoreLayout);
}

void LayoutElement::SetFixedWidth(float width) {
    // Replaces all three sizes: a width of 40 gives 40, 40 and 0. The flexible 0 counts as an
    // opinion, so it also overrides a group's expand setting, which a negative value would not.
    m_Width = {width, width, 0.0f};
    SetDirty();
}

void LayoutElement::SetFixedHeight(float height) {
    m_Height = {height, height, 0.0f};
    SetDirty();
}

}  // namespace Engine
