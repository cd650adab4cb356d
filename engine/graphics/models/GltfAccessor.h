#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Vector.h"

namespace tinygltf {
class Model;
}

namespace Engine {

/// A model file that is cut, malformed or asks for more than it holds.
class ModelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An element of one of the file's lists, which the file names by its index.
template <class T>
const T& GltfElement(const std::vector<T>& list, int index, std::string_view what) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        throw ModelError("there is no " + std::string(what) + " " + std::to_string(index));
    }
    return list[static_cast<size_t>(index)];
}

/// Reads one accessor of a parsed glTF file, after checking that every element it names lies inside its buffer.
/// Integers that the file marks as normalised become fractions. A sparse accessor, which replaces some elements of a
/// base (or of zeros), is read whole at once. Throws ModelError.
class GltfAccessor {
public:
    GltfAccessor(const tinygltf::Model& model, int accessor);

    int Count() const { return m_Count; }
    /// Components of each element: 1 for a scalar, 4 for a VEC4, 16 for a MAT4.
    int Width() const { return m_Width; }

    /// Each element widened or cut to that many components.
    std::vector<float> Floats(int width) const;
    std::vector<Vector2> Vector2s() const;
    std::vector<Vector3> Vector3s() const;
    std::vector<Vector4> Vector4s() const;
    std::vector<Matrix4x4> Matrices() const;
    /// Of a scalar or vector accessor of unsigned integers.
    std::vector<uint32_t> Integers() const;

private:
    /// Elements in a buffer; without data they all read as zeros.
    struct Elements {
        const uint8_t* Data = nullptr;
        size_t Stride = 0;
        int ComponentType = 0;
        int ComponentSize = 4;
        bool Normalized = false;
    };

    static Elements Locate(const tinygltf::Model& model, int view, size_t offset, int count, int width,
                           int componentType, bool normalized);
    static double Read(const Elements& elements, int element, int index);
    void ApplySparse(const tinygltf::Model& model, int accessor);
    double Component(int element, int index) const;

    Elements m_Elements;
    std::vector<float> m_Dense;  // of a sparse accessor, element after element
    int m_Count = 0;
    int m_Width = 1;
    int m_ComponentType = 0;
};

}  // namespace Engine
