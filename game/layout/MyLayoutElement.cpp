/*
 * Switches a width cap on or off through the linked layout element's preferred width, then asks
 * for a new layout pass.
 */
#include "game/layout/MyLayoutElement.h"

#include "engine/ui/layout/LayoutRebuilder.h"

namespace Quorvel {
namespace {

const Engine::Registered<MyLayoutElement> c_MyLayoutElementType("Quorvel.MyLayoutElement");

}  // namespace

void MyLayoutElement::Describe(Engine::TypeBuilder<MyLayoutElement>& type) {
    type.Field("layoutElement", &MyLayoutElement::m_LayoutElement);
    type.Field("maxWidth", &MyLayoutElement::m_MaxWidth);
    type.Method("SetDirty", &MyLayoutElement::SetDirty);
}

void MyLayoutElement::SetDirty(bool isDirty) {
    Engine::RectTransform* rect = Engine::RectTransform::Of(this);
    if (!isDirty) {
        // A negative preferred width means that the element states none, so the width comes from
        // the rest of the layout.
        m_LayoutElement->SetPreferredWidth(-1.0f);
    } else if (rect != nullptr && rect->SizeDelta().x > m_MaxWidth) {
        // The cap is written only when the rectangle exceeds it. A narrower one leaves the
        // preferred width as the last call set it.
        m_LayoutElement->SetPreferredWidth(m_MaxWidth);
    }
    Engine::LayoutRebuilder::MarkLayoutForRebuild(rect);
}

}  // namespace Quorvel
