/*
 * Draws the sprite as one tinted quad: the corners are built in the sprite's own space, and a
 * single matrix, which also carries the flips, places both the quad and the bounds in the world.
 */
#include "engine/graphics/effects/SpriteRenderer.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/scene/Transform.h"

namespace Engine {

namespace {

const Registered<SpriteRenderer> c_SpriteRendererType;

}  // namespace

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Field("m_Sprite", &SpriteRenderer::m_Sprite);
    type.Field("m_Color", &SpriteRenderer::m_Color);
    type.Field("m_FlipX", &SpriteRenderer::m_FlipX);
    type.Field("m_FlipY", &SpriteRenderer::m_FlipY);
}

// The flip is multiplied in on the right, so it mirrors the sprite about its own origin before the
// object turns or moves it: x = 2 becomes -2 first.
Matrix4x4 SpriteRenderer::SpriteToWorld() const {
    return glm::scale(GetTransform()->LocalToWorld(), {m_FlipX ? -1.0f : 1.0f, m_FlipY ? -1.0f : 1.0f, 1.0f});
}

Bounds SpriteRenderer::Bounds() const {
    return (m_Sprite ? m_Sprite->Bounds() : Engine::Bounds()).Transformed(SpriteToWorld());
}

// Needs a sprite, which PartCount checks.
void SpriteRenderer::Draw(const RenderView& view, int part) {
    const Engine::Bounds area = m_Sprite->Bounds();
    const Rect uv = m_Sprite->UV();
    const auto corner = [&](float x, float y) {
        return SurfaceVertex{.Position = area.Min() + area.Size() * Vector3(x, y, 0.0f),
                             .UV = uv.NormalizedToPoint({x, y}),
                             .Tint = m_Color};
    };
    m_Geometry.Clear();
    m_Geometry.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    m_Geometry.Upload();
    m_Geometry.Draw(view, LookOf(part, SpriteToWorld(), m_Sprite->Texture()));
}

}  // namespace Engine
