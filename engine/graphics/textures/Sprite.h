#pragma once

#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Rect.h"
#include "engine/core/object/Ref.h"
#include "engine/graphics/textures/Texture2D.h"

namespace Engine {

/// A rectangle of a texture, with a pivot and a border that does not stretch. An image file in content loads as a
/// sprite of the whole image too.
class Sprite : public Asset {
public:
    static void Describe(TypeBuilder<Sprite>& type);

    /// `rect` is in pixels and `pivot` in fractions of it; `border` is left, bottom, right, top in pixels.
    static Ref<Sprite> Create(Texture2D* texture, const Engine::Rect& rect, Vector2 pivot = {0.5f, 0.5f},
                              float pixelsPerUnit = 100.0f, Vector4 border = {});
    /// Of the whole texture, under its name.
    static Ref<Sprite> Create(Texture2D* texture);

    const Ref<Texture2D>& Texture() const { return m_Texture; }
    /// In pixels. An empty one in content stands for the whole texture.
    Engine::Rect Rect() const;
    /// The same in texture coordinates.
    Engine::Rect UV() const;
    /// In fractions of the rectangle.
    Vector2 Pivot() const { return m_Pivot; }
    Vector4 Border() const { return m_Border; }
    float PixelsPerUnit() const { return m_PixelsPerUnit; }
    /// In world units around the pivot.
    Engine::Bounds Bounds() const;

private:
    Ref<Texture2D> m_Texture;
    Engine::Rect m_Rect{};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector4 m_Border{};
    float m_PixelsPerUnit = 100.0f;
};

/// Named sprites that belong together, usually rectangles of one texture.
class SpriteAtlas : public Asset {
public:
    static void Describe(TypeBuilder<SpriteAtlas>& type);

    int SpriteCount() const { return static_cast<int>(m_Sprites.size()); }
    const std::vector<Ref<Sprite>>& GetSprites() const { return m_Sprites; }
    /// Null when there is none of that name.
    Ref<Sprite> GetSprite(std::string_view name) const;
    void Add(Sprite* sprite) { m_Sprites.push_back(sprite); }

private:
    std::vector<Ref<Sprite>> m_Sprites;
};

}  // namespace Engine
