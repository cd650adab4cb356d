/*
 * Provides one interpolating variable for several value types, with the type picking its function
 * at compile time. The base class holds the start and end values and applies the easing; its
 * `GetValue` then passes the eased progress to `Lerp` here. The aliases at the end name the
 * instances.
 */
#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/QuaternionMath.h"
#include "engine/core/math/VectorMath.h"
#include "game/animated/BaseAnimatedVariable.h"
#include "game/animated/Corners.h"

namespace Quorvel {

/// An animated variable whose value type interpolates component by component, with the progress clamped to [0, 1].
/// A rotation takes the engine's normalised linear interpolation.
template <class T>
class LerpedVariable : public BaseAnimatedVariable<T> {
public:
    static void Describe(Engine::TypeBuilder<LerpedVariable>& /*type*/) {}

protected:
    T Lerp(const T& from, const T& to, float t) override {
        // Discarded branches are not instantiated, so each type needs just its own function to
        // exist. A new value type without a branch falls through to `VectorMath::Lerp` and
        // compiles if that accepts it. For a float, 2 to 6 at 0.25 gives 3.
        if constexpr (std::is_same_v<T, float>) {
            return Engine::Mathf::Lerp(from, to, t);
        } else if constexpr (std::is_same_v<T, Engine::Color>) {
            return Engine::Color::Lerp(from, to, t);
        } else if constexpr (std::is_same_v<T, Engine::Quaternion>) {
            return Engine::QuaternionMath::Lerp(from, to, t);
        } else if constexpr (std::is_same_v<T, Corners>) {
            return Corners::Lerp(from, to, t);
        } else {
            return Engine::VectorMath::Lerp(from, to, t);
        }
    }
};

using AnimatedFloat = LerpedVariable<float>;
using AnimatedVector2 = LerpedVariable<Engine::Vector2>;
using AnimatedVector3 = LerpedVariable<Engine::Vector3>;
using AnimatedColor = LerpedVariable<Engine::Color>;
using AnimatedQuaternion = LerpedVariable<Engine::Quaternion>;
using AnimatedCorners = LerpedVariable<Corners>;

}  // namespace Quorvel
