/*
 * Keeps a vertex array and its two buffers, which are made together at the first upload in a
 * context; later uploads replace the contents, and Draw needs an upload to have come before.
 */
#include "engine/graphics/gpu/GpuGeometry.h"

#include <GLES3/gl3.h>

namespace Engine {

void GpuGeometry::Reset() {
    m_Array.Reset();
    m_Vertices.Reset();
    m_Indices.Reset();
}

void GpuGeometry::UploadBytes(std::span<const std::byte> vertices, size_t stride,
                              std::span<const VertexAttribute> layout, std::span<const uint32_t> indices) {
    const bool isNew = m_Array.Ensure();
    m_Vertices.Ensure();
    m_Indices.Ensure();
    // Bound before the index buffer, as that binding is recorded in the vertex array.
    glBindVertexArray(m_Array.Name());
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, vertices.size(), vertices.data(), GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Indices.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_DYNAMIC_DRAW);
    // The attribute pointers stay in the vertex array along with the buffer they refer to, so
    // later uploads must use the same layout and stride.
    if (!isNew) {
        return;
    }
    for (GLuint location = 0; location < layout.size(); ++location) {
        const VertexAttribute& attribute = layout[location];
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.Components, attribute.IsBytes ? GL_UNSIGNED_BYTE : GL_FLOAT,
                              attribute.IsBytes, stride, reinterpret_cast<const void*>(attribute.Offset));
    }
}

void GpuGeometry::Draw(size_t firstIndex, size_t indexCount) const {
    glBindVertexArray(m_Array.Name());
    // The offset is in bytes: index 6 begins at 24.
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
}

}  // namespace Engine
