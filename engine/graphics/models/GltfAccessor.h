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
/// Integers that the file marks as normalised become fractions. Throws ModelError.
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
    double Component(int element, int index) const;

    const uint8_t* m_Data = nullptr;
    int m_Count = 0;
    int m_Width = 1;
    int m_ComponentType = 0;
    int m_ComponentSize = 4;
    size_t m_Stride = 0;
    bool m_Normalized = false;
};

}  // namespace Engine
