#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/math/Vector.h"

namespace Engine {

/// A value at a time. In content `[time, value]`, where the value is a number, a boolean, a list of up to four numbers
/// (a rotation as three angles in degrees) or a colour.
struct ClipKey {
    static void Describe(TypeBuilder<ClipKey>& type);

    float time = 0.0f;
    Vector4 value{};
};

enum class ClipInterpolation { Smooth, Linear, EaseOut, Step };

/// The course of one field of one component.
struct ClipCurve {
    static void Describe(TypeBuilder<ClipCurve>& type);

    /// Holds the first and the last value outside the keys.
    Vector4 Evaluate(float time) const;

    std::string path;                     ///< from the animated object: "", "Card/Label", or "~Head_M" at any depth
    std::string component = "Transform";  ///< "GameObject" for the field "active"
    std::string field;                    ///< a dotted path, or "blendShape.<name>" of a skinned mesh
    std::vector<ClipKey> keys;
    ClipInterpolation interpolation = ClipInterpolation::Smooth;
};

/// Curves that play together.
class AnimationClip : public DataAsset {
public:
    static void Describe(TypeBuilder<AnimationClip>& type);

    /// Seconds: as given, else up to the last key.
    float Length() const;

    std::vector<ClipCurve> curves;
    std::optional<float> length;
    bool loop = false;
};

}  // namespace Engine
