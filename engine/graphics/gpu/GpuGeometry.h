#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/graphics/gpu/Gpu.h"

namespace Engine {

/// One input of a vertex shader. Its place in the layout is its location.
struct VertexAttribute {
    size_t Offset;
    int Components;
    bool IsBytes = false;  // 0 to 255 read as 0 to 1; otherwise floats
};

/// Indexed triangles on the graphics card.
class GpuGeometry {
public:
    bool Exists() const { return m_Array.Exists(); }
    void Reset();

    template <class Vertex>
    void Upload(std::span<const Vertex> vertices, std::span<const VertexAttribute> layout,
                std::span<const uint32_t> indices) {
        UploadBytes(std::as_bytes(vertices), sizeof(Vertex), layout, indices);
    }

    void Draw(size_t firstIndex, size_t indexCount) const;

private:
    void UploadBytes(std::span<const std::byte> vertices, size_t stride, std::span<const VertexAttribute> layout,
                     std::span<const uint32_t> indices);

    GpuHandle m_Array{GpuKind::VertexArray};
    GpuHandle m_Vertices{GpuKind::Buffer};
    GpuHandle m_Indices{GpuKind::Buffer};
};

}  // namespace Engine
