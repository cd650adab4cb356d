/*
 * Turns the raw bytes of a glTF accessor into floats, vectors, matrices or integers. The
 * constructor checks type and count, and Locate proves that the elements fit their buffer view, so
 * Read can later fetch components without checks. A sparse accessor is unpacked into m_Dense at
 * once, and Component then reads from there instead of the buffer. The public readers go through
 * Component, most of them by way of Floats. Apart from the sparse case the data stays in the
 * model, which must outlive the accessor.
 */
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
// More than a phone would ever draw, and few enough that no count overflows.
constexpr size_t c_MostElements = 1 << 24;
// An accessor without a buffer costs the file almost nothing, yet its zeros take memory: at this
// limit, matrices of 16 floats come to 64 MiB.
constexpr size_t c_MostElementsWithoutBuffer = 1 << 20;

// Also the gate for unknown component types: Locate calls it before anything is read, so Read
// meets only the types listed here.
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
    // Copied byte by byte, since an offset or stride from the file may leave the value unaligned
    // for its type.
    T value;
    std::memcpy(&value, at, sizeof(T));
    return value;
}

}  // namespace

GltfAccessor::GltfAccessor(const tinygltf::Model& model, int accessor) {
    const tinygltf::Accessor& source = GltfElement(model.accessors, accessor, "accessor");
    m_Width = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(source.type));
    if (m_Width <= 0) {
        throw ModelError(fmt::format("accessor {} has the unknown type {}", accessor, source.type));
    }
    m_ComponentType = source.componentType;
    // Without a buffer view nothing bounds the count but this.
    const size_t most = source.bufferView < 0 ? c_MostElementsWithoutBuffer : c_MostElements;
    // Checked before the cast to int below, which a larger count might not survive.
    if (source.count > most) {
        throw ModelError(fmt::format("accessor {} has too many elements", accessor));
    }
    m_Count = static_cast<int>(source.count);
    try {
        m_Elements =
            Locate(model, source.bufferView, source.byteOffset, m_Count, m_Width, m_ComponentType, source.normalized);
    } catch (const ModelError& error) {
        // Locate doesn't know which accessor it serves, so the number is put in front of its
        // message, as in "accessor 3 has a stride of 300 bytes".
        throw ModelError(fmt::format("accessor {} {}", accessor, error.what()));
    }
    // Comes after Locate, because the replacements are laid over the base elements that it found.
    if (source.sparse.isSparse) {
        ApplySparse(model, accessor);
    }
}

GltfAccessor::Elements GltfAccessor::Locate(const tinygltf::Model& model, int view, size_t offset, int count, int width,
                                            int componentType, bool normalized) {
    // ComponentSize runs even when there is no data, so a bad type is refused in that case too.
    Elements elements{
        .ComponentType = componentType, .ComponentSize = ComponentSize(componentType), .Normalized = normalized};
    // Leaves Data null, which Read takes as zeros. It also keeps a count of 0 from the subtraction
    // of 1 in the range check.
    if (view < 0 || count == 0) {
        return elements;
    }
    const tinygltf::BufferView& bufferView = GltfElement(model.bufferViews, view, "buffer view");
    const tinygltf::Buffer& buffer = GltfElement(model.buffers, bufferView.buffer, "buffer");
    const std::vector<unsigned char>& bytes = buffer.data;
    const size_t elementSize = static_cast<size_t>(width) * elements.ComponentSize;
    // A stride of 0 means that the elements lie back to back: 12 bytes for a VEC3 of floats.
    elements.Stride = bufferView.byteStride != 0 ? bufferView.byteStride : elementSize;
    // A stride shorter than an element would make neighbours overlap.
    if (elements.Stride < elementSize || elements.Stride > c_MaxStride) {
        throw ModelError(fmt::format("has a stride of {} bytes", elements.Stride));
    }
    // No sum below can overflow: the count is bounded, and each offset is checked against a real buffer first.
    if (bufferView.byteOffset > bytes.size() || bufferView.byteLength > bytes.size() - bufferView.byteOffset ||
        offset > bufferView.byteLength ||
        elements.Stride * (count - 1) + elementSize > bufferView.byteLength - offset) {
        // The last element needs no padding after it: 10 elements of 12 bytes at a stride of 16
        // take 16 * 9 + 12 = 156 bytes, so a view of 156 passes at offset 0 and one of 155 ends
        // here.
        throw ModelError(fmt::format("reaches beyond buffer view {}", view));
    }
    elements.Data = bytes.data() + bufferView.byteOffset + offset;
    return elements;
}

void GltfAccessor::ApplySparse(const tinygltf::Model& model, int accessor) {
    const auto& sparse = model.accessors[accessor].sparse;
    // The signs are checked before the casts to size_t below, where a negative offset would become
    // a huge one.
    if (sparse.count < 0 || sparse.count > m_Count || sparse.indices.byteOffset < 0 || sparse.values.byteOffset < 0) {
        throw ModelError(fmt::format("accessor {} replaces {} of {} elements", accessor, sparse.count, m_Count));
    }
    m_Dense.resize(static_cast<size_t>(m_Count) * m_Width);
    for (int element = 0; element < m_Count; ++element) {
        for (int index = 0; index < m_Width; ++index) {
            // Calls Read and not Component: m_Dense has its full size by now, so Component would
            // read back the list that is being filled.
            m_Dense[static_cast<size_t>(element) * m_Width + index] =
                static_cast<float>(Read(m_Elements, element, index));
        }
    }
    Elements indices;
    Elements values;
    try {
        indices = Locate(model, sparse.indices.bufferView, static_cast<size_t>(sparse.indices.byteOffset), sparse.count,
                         1, sparse.indices.componentType, false);
        // The values share the width, type and normalisation of the base, so that both end up on
        // the same scale in m_Dense.
        values = Locate(model, sparse.values.bufferView, static_cast<size_t>(sparse.values.byteOffset), sparse.count,
                        m_Width, m_ComponentType, m_Elements.Normalized);
    } catch (const ModelError& error) {
        throw ModelError(fmt::format("the replacements of accessor {}: {}", accessor, error.what()));
    }
    // Read would also decode floats and signed numbers, but those can't name an element.
    const bool hasWholeIndices = indices.ComponentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE ||
                                 indices.ComponentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ||
                                 indices.ComponentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
    if (!hasWholeIndices) {
        throw ModelError(fmt::format("the replacements of accessor {} are named by no whole numbers", accessor));
    }
    // Without this, missing data would read as zeros: the replacements would all land on element 0
    // or write zeros.
    if (sparse.count > 0 && (indices.Data == nullptr || values.Data == nullptr)) {
        throw ModelError(fmt::format("the replacements of accessor {} name no buffer", accessor));
    }
    for (int replacement = 0; replacement < sparse.count; ++replacement) {
        const double element = Read(indices, replacement, 0);
        // Guards the write below. A double holds any 32-bit integer exactly, so neither the
        // comparison nor the cast rounds.
        if (!(element >= 0 && element < m_Count)) {
            throw ModelError(fmt::format("accessor {} replaces element {} of {}", accessor, element, m_Count));
        }
        for (int index = 0; index < m_Width; ++index) {
            // When an element is named twice, the later replacement stays.
            m_Dense[static_cast<size_t>(element) * m_Width + index] =
                static_cast<float>(Read(values, replacement, index));
        }
    }
}

// Doesn't check its arguments: `element` must be below m_Count and `index` below m_Width, as the
// loops of the readers ensure. An empty m_Dense means that the accessor isn't sparse or has no
// elements.
double GltfAccessor::Component(int element, int index) const {
    if (!m_Dense.empty()) {
        return m_Dense[static_cast<size_t>(element) * m_Width + index];
    }
    return Read(m_Elements, element, index);
}

double GltfAccessor::Read(const Elements& elements, int element, int index) {
    if (elements.Data == nullptr) {
        return 0.0;
    }
    // With a stride of 16, component 1 of element 2 in a list of floats lies at byte 16 * 2 + 1 *
    // 4 = 36.
    const uint8_t* at = elements.Data + elements.Stride * element + static_cast<size_t>(index) * elements.ComponentSize;
    switch (elements.ComponentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return ReadAt<float>(at);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            // 255 becomes 1.0 and 51 becomes 0.2.
            return elements.Normalized ? at[0] / 255.0 : at[0];
        case TINYGLTF_COMPONENT_TYPE_BYTE: {
            const auto value = ReadAt<int8_t>(at);
            // The range has one more negative value than positive ones: -128 / 127 is about
            // -1.008, so it is held at -1.
            return elements.Normalized ? std::max(value / 127.0, -1.0) : value;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            const auto value = ReadAt<uint16_t>(at);
            return elements.Normalized ? value / 65535.0 : value;
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
            const auto value = ReadAt<int16_t>(at);
            // Here too the lowest value, -32768, would fall just below -1.
            return elements.Normalized ? std::max(value / 32767.0, -1.0) : value;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return ReadAt<uint32_t>(at);
        // Only the signed 32-bit integer is left, since ComponentSize threw on unknown types.
        default:
            return ReadAt<int32_t>(at);
    }
}

// Components that the file lacks stay 0, and those beyond `width` are dropped: the VEC3 (1, 2, 3)
// gives 1, 2, 3, 0 at width 4 and 1, 2 at width 2.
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
    // Relies on Vector2 being exactly two floats without padding, so that the flat list has the
    // same layout; the other vector readers do likewise with three and four.
    std::memcpy(vectors.data(), values.data(), values.size() * sizeof(float));
    return vectors;
}

std::vector<Vector3> GltfAccessor::Vector3s() const {
    const std::vector<float> values = Floats(3);
    std::vector<Vector3> vectors(m_Count);
    std::memcpy(vectors.data(), values.data(), values.size() * sizeof(float));
    return vectors;
}

// Read from a VEC3 accessor, the vectors get a w of 0, not 1.
std::vector<Vector4> GltfAccessor::Vector4s() const {
    const std::vector<float> values = Floats(4);
    std::vector<Vector4> vectors(m_Count);
    std::memcpy(vectors.data(), values.data(), values.size() * sizeof(float));
    return vectors;
}

std::vector<Matrix4x4> GltfAccessor::Matrices() const {
    // Floats would quietly pad a narrower element with zeros, and a MAT3 would then have its
    // columns in the wrong places.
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
    // Normalised values are fractions, and the cast below would cut nearly all of them to 0.
    if (!isUnsigned || m_Elements.Normalized) {
        throw ModelError("an accessor of indices holds no unsigned integers");
    }
    std::vector<uint32_t> values;
    // The result is flat: 10 elements of a VEC4 give 40 numbers, four for each element in turn.
    values.reserve(static_cast<size_t>(m_Count) * m_Width);
    for (int element = 0; element < m_Count; ++element) {
        for (int index = 0; index < m_Width; ++index) {
            values.push_back(static_cast<uint32_t>(Component(element, index)));
        }
    }
    return values;
}

}  // namespace Engine
