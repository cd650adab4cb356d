/*
 * Paints a texture, or the part of it that the uv rectangle selects, as a plain quad or a rounded
 * rectangle depending on the corner radii.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/graphics/textures/Texture.h"
#include "engine/ui/canvas/PaintContext.h"

namespace Engine {
namespace {

const Registered<RawImage> c_RawImageType;

}  // namespace

void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Property("texture", &RawImage::GetTexture, &RawImage::SetTexture);
    type.Property("uv", &RawImage::UvRect, &RawImage::SetUvRect);
    type.Property("radius", &RawImage::Radius, &RawImage::SetRadius);
    type.Method("SetNativeSize", &RawImage::SetNativeSize);
}

void RawImage::SetTexture(Ref<Texture> texture) {
    Change(m_Texture, texture);
}

void RawImage::SetNativeSize() {
    if (m_Texture) {
        // Once the anchors coincide, the size delta is the size itself and no longer an addition
        // to the parent's extent.
        GetRectTransform()->SetAnchorMax(GetRectTransform()->AnchorMin());
        // A texture of 512 by 256 with a uv size of (0.5, 1) gives 256 by 256.
        GetRectTransform()->SetSizeDelta(glm::round(Vector2(m_Texture->Size()) * m_UvRect.Size()));
    }
}

void RawImage::Paint(const PaintContext& context) {
    const Rect& area = GetRectTransform()->GetRect();
    if (m_Radius == CornerRadii()) {
        context.List.AddQuad(area, context.Corners(GetColor()), m_Texture, m_UvRect);
    } else {
        context.List.AddRoundedRect({area, m_Radius.Values}, context.Corners(GetColor()), m_Texture, m_UvRect);
    }
}

}  // namespace Engine
