/*
 * Holds a sprite with its tint and flips and builds a quad from them at each draw, so a change
 * through a setter shows at the next one without further notice.
 */
#pragma once

#include "engine/graphics/rendering/Renderer.h"
#include "engine/graphics/textures/Sprite.h"

namespace Engine {

/// Shows a sprite in its object's xy plane, at the sprite's own size in world units.
class SpriteRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    // The types are written with Engine:: because the methods Sprite and Color hide those names
    // inside the class.
    Ref<Engine::Sprite> Sprite() const { return m_Sprite; }
    void SetSprite(Engine::Sprite* sprite) { m_Sprite = sprite; }
    const Engine::Color& Color() const { return m_Color; }
    void SetColor(const Engine::Color& color) { m_Color = color; }
    bool FlipX() const { return m_FlipX; }
    void SetFlipX(bool flip) { m_FlipX = flip; }
    bool FlipY() const { return m_FlipY; }
    void SetFlipY(bool flip) { m_FlipY = flip; }

    Engine::Bounds Bounds() const override;
    void Draw(const RenderView& view, int part) override;

protected:
    // Draw dereferences the sprite unchecked, so nothing is counted without one.
    int PartCount() const override { return m_Sprite && m_Sprite->Texture() ? 1 : 0; }

private:
    Matrix4x4 SpriteToWorld() const;

    Ref<Engine::Sprite> m_Sprite;
    Engine::Color m_Color = Engine::Color::White();
    bool m_FlipX = false;
    bool m_FlipY = false;
    SurfaceGeometry m_Geometry;
};

}  // namespace Engine
