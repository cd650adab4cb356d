#pragma once

#include <algorithm>

#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/ILayoutElement.h"

namespace Engine {

class Sprite;
struct RoundedShape;

/// A soft copy of an image's shape behind it. A bright one is a glow.
struct DropShadow {
    static void Describe(TypeBuilder<DropShadow>& type);
    bool operator==(const DropShadow&) const = default;

    Color Tint = Color::Clear();
    Vector2 Offset{0.0f, -12.0f};
    float Blur = 32.0f;
};

/// A sprite or, without one, a plain shape: a rectangle with optional round corners, outline and shadow.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    /// The origin counts from left or bottom (0) to right or top (1); for Radial360 it is bottom, right, top, left.
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    static void Describe(TypeBuilder<Image>& type);

    Ref<Sprite> GetSprite() const { return m_Sprite; }
    void SetSprite(Ref<Sprite> sprite);
    /// Shown in place of the sprite while set.
    Ref<Sprite> OverrideSprite() const { return m_OverrideSprite; }
    void SetOverrideSprite(Ref<Sprite> sprite);

    Type ImageType() const { return m_ImageType; }
    void SetImageType(Type type) { Change(m_ImageType, type); }
    bool PreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool preserve) { Change(m_PreserveAspect, preserve); }
    /// A sliced image draws its borders at their size divided by this.
    float PixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier) {
        Change(m_PixelsPerUnitMultiplier, std::max(multiplier, 0.01f));
    }

    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { Change(m_FillAmount, amount > 0.0f ? std::min(amount, 1.0f) : 0.0f); }
    FillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method) { Change(m_FillMethod, method); }
    int FillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int origin) { Change(m_FillOrigin, origin); }
    bool FillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool clockwise) { Change(m_FillClockwise, clockwise); }

    /// Limited to half the shorter side, so a large radius makes a pill or a disc.
    CornerRadii Radius() const { return m_Radius; }
    void SetRadius(CornerRadii radius) { Change(m_Radius, radius); }
    float OutlineWidth() const { return m_OutlineWidth; }
    void SetOutlineWidth(float width) { Change(m_OutlineWidth, width); }
    Color OutlineColor() const { return m_OutlineColor; }
    void SetOutlineColor(Color color) { Change(m_OutlineColor, color); }
    /// Blurs the shape's own edge.
    float Softness() const { return m_Softness; }
    void SetSoftness(float softness) { Change(m_Softness, softness); }
    DropShadow Shadow() const { return m_Shadow; }
    void SetShadow(DropShadow shadow) { Change(m_Shadow, shadow); }

    /// Gives the rectangle the sprite's size in pixels.
    void SetNativeSize();

    float PreferredWidth() const override { return PreferredSize().x; }
    float PreferredHeight() const override { return PreferredSize().y; }
    void Paint(const PaintContext& context) override;

private:
    Sprite* ShownSprite() const;
    Vector2 PreferredSize() const;
    Rect ShownArea() const;
    void PaintShadow(const PaintContext& context, const RoundedShape& shape) const;
    void PaintSliced(const PaintContext& context, const Sprite& sprite) const;
    void PaintBar(const PaintContext& context, RoundedShape shape) const;
    void PaintSector(const PaintContext& context, const RoundedShape& shape) const;

    Ref<Sprite> m_Sprite;
    Ref<Sprite> m_OverrideSprite;
    Type m_ImageType = Type::Simple;
    bool m_PreserveAspect = false;
    float m_PixelsPerUnitMultiplier = 1.0f;
    float m_FillAmount = 1.0f;
    FillMethod m_FillMethod = FillMethod::Horizontal;
    int m_FillOrigin = 0;
    bool m_FillClockwise = true;
    CornerRadii m_Radius;
    float m_OutlineWidth = 0.0f;
    Color m_OutlineColor = Color::White();
    float m_Softness = 0.0f;
    DropShadow m_Shadow;
};

}  // namespace Engine
