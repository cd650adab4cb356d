#pragma once

#include "engine/graphics/rendering/Renderer.h"

namespace Engine {

/// Draws the particles of its object's ParticleSystem as squares that face the camera, scaled with the object. They
/// show the material's main texture, or without one a soft dot.
class ParticleSystemRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<ParticleSystemRenderer>& type);

    Engine::Bounds Bounds() const override;
    void Draw(const RenderView& view, int part) override;

protected:
    int PartCount() const override;

private:
    Ref<Texture> m_Texture;  // spares a material for each picture
    SurfaceGeometry m_Geometry;
};

}  // namespace Engine
