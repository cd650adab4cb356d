#include "engine/ui/graphics/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/graphics/textures/Sprite.h"
#include "engine/ui/canvas/PaintContext.h"

namespace Engine {
namespace {

const Registered<Image> c_ImageType;

Ref<Texture> TextureOf(const Sprite* sprite) {
    return sprite != nullptr ? sprite->Texture() : nullptr;
}

Rect UvOf(const Sprite* sprite) {
    return sprite != nullptr ? sprite->UV() : Rect(0.0f, 0.0f, 1.0f, 1.0f);
}

/// `part` is in fractions of `whole`.
Rect PartOf(const Rect& whole, const Rect& part) {
    return {whole.Min() + whole.Size() * part.Min(), whole.Size() * part.Size()};
}

CornerColors CornersOfPart(const CornerColors& whole, const Rect& part) {
    return {whole.At(part.Min()), whole.At({part.XMax(), part.YMin()}), whole.At({part.XMin(), part.YMax()}),
            whole.At(part.Max())};
}

bool IsPlainRectangle(const RoundedShape& shape) {
    return shape.Radii == Vector4(0.0f) && shape.OutlineWidth <= 0.0f && shape.Softness <= 0.0f;
}

// Plain rectangles keep hard edges, so that neighbours meet without a seam.
void AddShape(DrawList& list, const RoundedShape& shape, const CornerColors& colors, const Sprite* sprite,
              const Rect& uv) {
    if (IsPlainRectangle(shape)) {
        list.AddQuad(shape.Area, colors, TextureOf(sprite), uv);
    } else {
        list.AddRoundedRect(shape, colors, TextureOf(sprite), uv);
    }
}

}  // namespace

void DropShadow::Describe(TypeBuilder<DropShadow>& type) {
    type.Field("color", &DropShadow::Tint).Field("offset", &DropShadow::Offset).Field("blur", &DropShadow::Blur);
}

void Image::Describe(TypeBuilder<Image>& type) {
    type.Property("sprite", &Image::GetSprite, &Image::SetSprite);
    type.Property("type", &Image::ImageType, &Image::SetImageType);
    type.Property("preserveAspect", &Image::PreserveAspect, &Image::SetPreserveAspect);
    type.Property("pixelsPerUnitMultiplier", &Image::PixelsPerUnitMultiplier, &Image::SetPixelsPerUnitMultiplier);
    type.Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
    type.Property("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod);
    type.Property("fillOrigin", &Image::FillOrigin, &Image::SetFillOrigin);
    type.Property("fillClockwise", &Image::FillClockwise, &Image::SetFillClockwise);
    type.Property("radius", &Image::Radius, &Image::SetRadius);
    type.Property("outline", &Image::OutlineWidth, &Image::SetOutlineWidth);
    type.Property("outlineColor", &Image::OutlineColor, &Image::SetOutlineColor);
    type.Property("softness", &Image::Softness, &Image::SetSoftness);
    type.Property("shadow", &Image::Shadow, &Image::SetShadow);
    type.Shorthand<FillMethod>("fill", [](Image& image, FillMethod method) {
        image.SetImageType(Type::Filled);
        image.SetFillMethod(method);
    });
    type.Method("SetNativeSize", &Image::SetNativeSize);
}

void Image::SetSprite(Ref<Sprite> sprite) {
    if (Change(m_Sprite, sprite)) {
        SetLayoutDirty();
    }
}

void Image::SetOverrideSprite(Ref<Sprite> sprite) {
    if (Change(m_OverrideSprite, sprite)) {
        SetLayoutDirty();
    }
}

void Image::SetNativeSize() {
    if (const Sprite* sprite = ShownSprite()) {
        GetRectTransform()->SetAnchorMax(GetRectTransform()->AnchorMin());
        GetRectTransform()->SetSizeDelta(sprite->Rect().Size());
    }
}

void Image::Paint(const PaintContext& context) {
    const RoundedShape shape{ShownArea(), m_Radius.Values, m_OutlineWidth, m_OutlineColor * context.Tint, m_Softness};
    if (shape.Area.width <= 0.0f || shape.Area.height <= 0.0f) {
        return;
    }
    PaintShadow(context, shape);
    if (Alpha() <= 0.0f && m_OutlineWidth <= 0.0f) {
        return;
    }

    const Sprite* sprite = ShownSprite();
    if (m_ImageType == Type::Sliced && sprite != nullptr) {
        PaintSliced(context, *sprite);
    } else if (m_ImageType != Type::Filled || m_FillAmount >= 1.0f) {
        AddShape(context.List, shape, context.Corners(GetColor()), sprite, UvOf(sprite));
    } else if (m_FillAmount > 0.0f && m_FillMethod == FillMethod::Radial360) {
        PaintSector(context, shape);
    } else if (m_FillAmount > 0.0f) {
        PaintBar(context, shape);
    }
}

Sprite* Image::ShownSprite() const {
    return m_OverrideSprite ? m_OverrideSprite.Get() : m_Sprite.Get();
}

Vector2 Image::PreferredSize() const {
    const Sprite* sprite = ShownSprite();
    if (sprite == nullptr) {
        return {0.0f, 0.0f};
    }
    const Vector4 border = sprite->Border();
    return m_ImageType == Type::Sliced ? Vector2(border.x + border.z, border.y + border.w) : sprite->Rect().Size();
}

Rect Image::ShownArea() const {
    const Rect area = GetRectTransform()->GetRect();
    if (!m_PreserveAspect || ShownSprite() == nullptr || m_ImageType == Type::Sliced) {
        return area;
    }
    const Vector2 native = glm::max(ShownSprite()->Rect().Size(), 1.0f);
    const Vector2 size = native * std::min(area.width / native.x, area.height / native.y);
    return {area.Min() + (area.Size() - size) * GetRectTransform()->Pivot(), size};
}

void Image::PaintShadow(const PaintContext& context, const RoundedShape& shape) const {
    if (m_Shadow.Tint.a <= 0.0f) {
        return;
    }
    const Rect area(shape.Area.Min() + m_Shadow.Offset, shape.Area.Size());
    context.List.AddRoundedRect({.Area = area, .Radii = shape.Radii, .Softness = m_Shadow.Blur},
                                m_Shadow.Tint * context.Tint);
}

void Image::PaintSliced(const PaintContext& context, const Sprite& sprite) const {
    const Rect area = ShownArea();
    const Vector2 spriteLow(sprite.Border().x, sprite.Border().y);
    const Vector2 spriteHigh(sprite.Border().z, sprite.Border().w);
    const Vector2 low = spriteLow / m_PixelsPerUnitMultiplier;
    const Vector2 high = spriteHigh / m_PixelsPerUnitMultiplier;

    // The cuts as fractions of the rectangle and of the sprite. Borders that do not fit shrink together.
    const Vector2 span = glm::max(area.Size(), low + high);
    const Vector2 native = glm::max(sprite.Rect().Size(), 1.0f);
    const std::array cuts{Vector2(0.0f), low / span, 1.0f - high / span, Vector2(1.0f)};
    const std::array uvCuts{Vector2(0.0f), spriteLow / native, 1.0f - spriteHigh / native, Vector2(1.0f)};

    const CornerColors colors = context.Corners(GetColor());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vector2, 4>& at) {
                return Rect::MinMax(at[column].x, at[row].y, at[column + 1].x, at[row + 1].y);
            };
            if (cell(cuts).width > 0.0f && cell(cuts).height > 0.0f) {
                context.List.AddQuad(PartOf(area, cell(cuts)), CornersOfPart(colors, cell(cuts)), sprite.Texture(),
                                     PartOf(sprite.UV(), cell(uvCuts)));
            }
        }
    }
}

void Image::PaintBar(const PaintContext& context, RoundedShape shape) const {
    const float start = m_FillOrigin == 0 ? 0.0f : 1.0f - m_FillAmount;
    const Rect part = m_FillMethod == FillMethod::Horizontal ? Rect(start, 0.0f, m_FillAmount, 1.0f)
                                                             : Rect(0.0f, start, 1.0f, m_FillAmount);
    shape.Area = PartOf(shape.Area, part);
    AddShape(context.List, shape, CornersOfPart(context.Corners(GetColor()), part), ShownSprite(),
             PartOf(UvOf(ShownSprite()), part));
}

// A fan from the middle to the rectangle's border, with a spoke at every eighth of the turn.
void Image::PaintSector(const PaintContext& context, const RoundedShape& shape) const {
    constexpr int c_Eighths = 8;
    const Rect uv = UvOf(ShownSprite());
    const CornerColors colors = context.Corners(GetColor());
    // The smooth edge reaches a little outside the shape.
    const Vector2 reach = 0.5f + (m_Softness + 2.0f / context.PixelsPerUnit) / shape.Area.Size();
    const auto vertexAt = [&](Vector2 direction) {
        const Vector2 fraction = 0.5f + direction * reach;
        return DrawVertex{shape.Area.Min() + shape.Area.Size() * fraction, uv.Min() + uv.Size() * fraction,
                          colors.At(glm::clamp(fraction, 0.0f, 1.0f))};
    };

    std::array<DrawVertex, c_Eighths + 2> vertices{vertexAt({0.0f, 0.0f})};
    std::array<uint32_t, c_Eighths * 3> indices{};
    const auto spokes = static_cast<uint32_t>(std::ceil(m_FillAmount * c_Eighths));
    for (uint32_t spoke = 0; spoke <= spokes; ++spoke) {
        const float turns = std::min(static_cast<float>(spoke) / c_Eighths, m_FillAmount);
        const float angle = 2.0f * Mathf::PI * ((m_FillOrigin - 1) / 4.0f + (m_FillClockwise ? -turns : turns));
        const Vector2 direction(std::cos(angle), std::sin(angle));
        vertices[spoke + 1] = vertexAt(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
        if (spoke > 0) {
            indices[spoke * 3 - 2] = spoke;
            indices[spoke * 3 - 1] = spoke + 1;
        }
    }
    context.List.AddTriangles(std::span(vertices).first(spokes + 2), std::span(indices).first(spokes * 3),
                              TextureOf(ShownSprite()), &shape);
}

}  // namespace Engine
