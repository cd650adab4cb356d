#include "engine/graphics/models/GltfAccessor.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace Engine {

namespace {

// The format allows no more; a larger stride would only serve to reach outside the buffer.
constexpr size_t c_MaxStride = 252;

int ComponentSize(int type) {
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return 1;
        case TINYGLTF_COMPONENT_TYPE_SHORT:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return 2;
        case TINYGLTF_COMPONENT_TYPE_INT:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return 4;
        default:
            throw ModelError(fmt::format("an accessor has the unknown component type {}", type));
    }
}

template <class T>
T ReadAt(const uint8_t* at) {
    T value;
    std::memcpy(&value, at, sizeof(T));
    return value;
}

}  // namespace

GltfAccessor::GltfAccessor(const tinygltf::Model& model, int accessor) {
    if (accessor < 0 || static_cast<size_t>(accessor) >= model.accessors.size()) {
        throw ModelError(fmt::format("there is no accessor {}", accessor));
    }
    const tinygltf::Accessor& source = model.accessors[accessor];
    if (source.sparse.isSparse) {
        throw ModelError(fmt::format("accessor {} is sparse, which is not supported", accessor));
    }
    m_Width = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(source.type));
    if (m_Width <= 0) {
        throw ModelError(fmt::format("accessor {} has the unknown type {}", accessor, source.type));
    }
    m_ComponentType = source.componentType;
    m_ComponentSize = ComponentSize(source.componentType);
    m_Normalized = source.normalized;
    if (source.count > static_cast<size_t>(std::numeric_limits<int>::max() / 16)) {
        throw ModelError(fmt::format("accessor {} has too many elements", accessor));
    }
    m_Count = static_cast<int>(source.count);
    if (m_Count == 0) {
        return;
    }
    const int viewIndex = source.bufferView;
    if (viewIndex < 0 || static_cast<size_t>(viewIndex) >= model.bufferViews.size()) {
        throw ModelError(fmt::format("accessor {} names no buffer view", accessor));
    }
    const tinygltf::BufferView& view = model.bufferViews[viewIndex];
    if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= model.buffers.size()) {
        throw ModelError(fmt::format("buffer view {} names no buffer", viewIndex));
    }
    const std::vector<unsigned char>& bytes = model.buffers[view.buffer].data;
    const size_t elementSize = static_cast<size_t>(m_Width) * m_ComponentSize;
    m_Stride = view.byteStride != 0 ? view.byteStride : elementSize;
    if (m_Stride < elementSize || m_Stride > c_MaxStride) {
        throw ModelError(fmt::format("buffer view {} has a stride of {} bytes", viewIndex, m_Stride));
    }
    // Every sum below stays far from overflowing: the count is bounded above, and sizes come from real buffers.
    const size_t viewEnd = view.byteOffset + view.byteLength;
    const size_t lastEnd = view.byteOffset + source.byteOffset + m_Stride * (m_Count - 1) + elementSize;
    if (view.byteOffset > bytes.size() || view.byteLength > bytes.size() || viewEnd > bytes.size() ||
        source.byteOffset > view.byteLength || lastEnd > viewEnd) {
        throw ModelError(fmt::format("accessor {} reaches beyond its buffer", accessor));
    }
    m_Data = bytes.data() + view.byteOffset + source.byteOffset;
}

double GltfAccessor::Component(int element, int index) const {
    const uint8_t* at = m_Data + m_Stride * element + static_cast<size_t>(index) * m_ComponentSize;
    switch (m_ComponentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return ReadAt<float>(at);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return m_Normalized ? at[0] / 255.0 : at[0];
        case TINYGLTF_COMPONENT_TYPE_BYTE: {
            const auto value = ReadAt<int8_t>(at);
            return m_Normalized ? std::max(value / 127.0, -1.0) : value;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            const auto value = ReadAt<uint16_t>(at);
            return m_Normalized ? value / 65535.0 : value;
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
            const auto value = ReadAt<int16_t>(at);
            return m_Normalized ? std::max(value / 32767.0, -1.0) : value;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return ReadAt<uint32_t>(at);
        default:
            return ReadAt<int32_t>(at);
    }
}

std::vector<float> GltfAccessor::Floats(int width) const {
    std::vector<float> values(static_cast<size_t>(m_Count) * width, 0.0f);
    const int shared = std::min(width, m_Width);
    for (int element = 0; element < m_Count; ++element) {
        for (int index = 0; index < shared; ++index) {
            values[static_cast<size_t>(element) * width + index] = static_cast<float>(Component(element, index));
        }
    }
    return values;
}

std::vector<Vector2> GltfAccessor::Vector2s() const {
    const std::vector<float> values = Floats(2);
    std::vector<Vector2> vectors(m_Count);
    std::memcpy(vectors.data(), values.data(), values.size() * sizeof(float));
    return vectors;
}

std::vector<Vector3> GltfAccessor::Vector3s() const {
    const std::vector<float> values = Floats(3);
    std::vector<Vector3> vectors(m_Count);
    std::memcpy(vectors.data(), values.data(), values.size() * sizeof(float));
    return vectors;
}

std::vector<Vector4> GltfAccessor::Vector4s() const {
    const std::vector<float> values = Floats(4);
    std::vector<Vector4> vectors(m_Count);
    std::memcpy(vectors.data(), values.data(), values.size() * sizeof(float));
    return vectors;
}

std::vector<Matrix4x4> GltfAccessor::Matrices() const {
    if (m_Width != 16) {
        throw ModelError("an accessor of matrices holds no MAT4");
    }
    const std::vector<float> values = Floats(16);
    std::vector<Matrix4x4> matrices(m_Count);
    // Both glTF and GLM store matrices column after column.
    std::memcpy(matrices.data(), values.data(), values.size() * sizeof(float));
    return matrices;
}

std::vector<uint32_t> GltfAccessor::Integers() const {
    const bool isUnsigned = m_ComponentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE ||
                            m_ComponentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ||
                            m_ComponentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
    if (!isUnsigned || m_Normalized) {
        throw ModelError("an accessor of indices holds no unsigned integers");
    }
    std::vector<uint32_t> values;
    values.reserve(static_cast<size_t>(m_Count) * m_Width);
    for (int element = 0; element < m_Count; ++element) {
        for (int index = 0; index < m_Width; ++index) {
            values.push_back(static_cast<uint32_t>(Component(element, index)));
        }
    }
    return values;
}

}  // namespace Engine
