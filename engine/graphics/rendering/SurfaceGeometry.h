#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/gpu/GpuGeometry.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/rendering/Drawable.h"

namespace Engine {

struct SurfaceVertex {
    Vector3 Position{};
    Vector3 Normal{0.0f, 0.0f, -1.0f};
    Vector2 UV{};
    Vector2 UV2{};
    Color32 Tint{255, 255, 255, 255};
};

/// What a draw call needs beside its triangles.
struct SurfaceLook {
    const Material& Look;
    const MaterialPropertyBlock* Overrides = nullptr;
    Matrix4x4 LocalToWorld{1.0f};
    int Layer = 0;          // decides which lights reach it
    bool Mirrored = false;  // the vertices themselves, beside what the matrix does
};

/// Triangles as materials draw them. Whoever changes the lists calls Upload before the next draw.
class SurfaceGeometry {
public:
    std::vector<SurfaceVertex> Vertices;
    std::vector<uint32_t> Indices;

    void Clear();
    /// Corners run clockwise from the bottom left.
    void AddQuad(const SurfaceVertex& a, const SurfaceVertex& b, const SurfaceVertex& c, const SurfaceVertex& d);

    void Upload();
    bool IsUploaded() const { return m_Gpu.Exists(); }
    void ReleaseUpload() { m_Gpu.Reset(); }

    void Draw(const RenderView& view, const SurfaceLook& look, size_t firstIndex, size_t indexCount) const;
    void Draw(const RenderView& view, const SurfaceLook& look) const { Draw(view, look, 0, Indices.size()); }

private:
    GpuGeometry m_Gpu;
};

}  // namespace Engine
