#pragma once

#include "engine/ui/canvas/Graphic.h"

namespace Engine {

class Texture;

/// Shows any texture, such as what a camera draws. Without one it is a plain rectangle of its colour.
class RawImage : public Graphic {
public:
    static void Describe(TypeBuilder<RawImage>& type);

    Ref<Texture> GetTexture() const { return m_Texture; }
    void SetTexture(Ref<Texture> texture);
    Rect UvRect() const { return m_UvRect; }
    void SetUvRect(Rect uv) { Change(m_UvRect, uv); }
    CornerRadii Radius() const { return m_Radius; }
    void SetRadius(CornerRadii radius) { Change(m_Radius, radius); }

    /// Gives the rectangle the size in pixels of what is shown.
    void SetNativeSize();

    void Paint(const PaintContext& context) override;

private:
    Ref<Texture> m_Texture;
    Rect m_UvRect{0.0f, 0.0f, 1.0f, 1.0f};
    CornerRadii m_Radius;
};

}  // namespace Engine
