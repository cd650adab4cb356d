/*
 * Gathers quads as indexed triangles, uploads them and draws ranges of them with a material. Draw
 * uses the uploaded copy, not the lists, apart from the index count that the short overload takes
 * from them. It binds the material first, since that yields the program whose transforms, time and
 * lights are set next, and applies the render state just before drawing.
 */
#include "engine/graphics/rendering/SurfaceGeometry.h"

#include <cstddef>

#include "engine/core/time/Time.h"
#include "engine/graphics/rendering/Light.h"

namespace Engine {

void SurfaceGeometry::Clear() {
    Vertices.clear();
    Indices.clear();
}

void SurfaceGeometry::AddQuad(const SurfaceVertex& a, const SurfaceVertex& b, const SurfaceVertex& c,
                              const SurfaceVertex& d) {
    const auto first = static_cast<uint32_t>(Vertices.size());
    Vertices.insert(Vertices.end(), {a, b, c, d});
    // Two triangles share the diagonal from a to c: a second quad, with first = 4, gets 4, 5, 6
    // and 6, 7, 4.
    Indices.insert(Indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void SurfaceGeometry::Upload() {
    // Both UV channels are read as one attribute.
    static constexpr VertexAttribute c_Layout[] = {{offsetof(SurfaceVertex, Position), 3},
                                                   {offsetof(SurfaceVertex, Normal), 3},
                                                   {offsetof(SurfaceVertex, UV), 4},
                                                   {offsetof(SurfaceVertex, Tint), 4, true}};
    m_Gpu.Upload<SurfaceVertex>(Vertices, c_Layout, Indices);
}

void SurfaceGeometry::Draw(const RenderView& view, const SurfaceLook& look, size_t firstIndex,
                           size_t indexCount) const {
    static const ShaderProperty s_Model = "u_Model";
    static const ShaderProperty s_NormalMatrix = "u_NormalMatrix";
    static const ShaderProperty s_ViewProjection = "u_ViewProjection";
    static const ShaderProperty s_EyePosition = "u_EyePosition";
    static const ShaderProperty s_Time = "u_Time";
    if (indexCount == 0) {
        return;
    }
    const GpuProgram& program = look.Look.Bind({}, look.Overrides);
    program.Set(s_Model, look.LocalToWorld);
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling.
    program.Set(s_NormalMatrix, glm::transpose(glm::inverse(look.LocalToWorld)));
    program.Set(s_ViewProjection, view.ViewProjection);
    // The last column of the inverted view matrix is the camera's position.
    program.Set(s_EyePosition, glm::inverse(view.View)[3]);
    program.Set(s_Time, Vector4(Time::Now()));
    Light::BindLights(program, view, look.Layer);

    RenderState state = look.Look.RenderState();
    // A negative determinant reverses the triangles' winding; vertices that are mirrored as well
    // turn it back, so the two cancel out.
    state.Mirrored = look.Mirrored != (glm::determinant(look.LocalToWorld) < 0.0f);
    state.DepthTest = !view.IsOverlay();
    state.Apply();
    m_Gpu.Draw(firstIndex, indexCount);
}

}  // namespace Engine
