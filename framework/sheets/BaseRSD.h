#pragma once

#include <optional>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/core/reflection/TypeOf.h"

namespace ZADidaz {

/// Base of a sheet's row. A row class lists one field for each column, under the column's name, in its own Describe.
class BaseRSD {
public:
    /// A list-valued cell, which a row may lack.
    using IntCell = std::optional<std::vector<int>>;
    using FloatCell = std::optional<std::vector<float>>;

    static void Describe(Engine::TypeBuilder<BaseRSD>& type);

    virtual ~BaseRSD() = default;

    /// A missing item is 0.
    static Engine::Vector2 GetVector2(const FloatCell& values);
    static Engine::Vector3 GetVector3(const FloatCell& values);

    /// Red, green, blue and alpha, as bytes or from 0 to 1. A missing item is full.
    static Engine::Color GetColor(const IntCell& values);
    static Engine::Color GetColor(const FloatCell& values);

    /// The value at `t` from the first item to the second, or at a random place for a negative `t`. Integers may
    /// descend; a descending pair of floats gives its first item.
    static int Range(const IntCell& values, float t = -1.0f);
    static float Range(const FloatCell& values, float t = -1.0f);

    /// Keeps the row out of every GetSheet.
    bool Skip = false;
};

}  // namespace ZADidaz
