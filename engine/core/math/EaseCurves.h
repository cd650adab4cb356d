#pragma once

#include "engine/core/math/AnimationCurve.h"
#include "engine/core/math/Easing.h"

namespace Engine::EaseCurves {

/// A curve over t in [0, 1] that runs from `offset` to `offset + scale` along the ease, sampled finely enough that
/// it differs from the ease by well under a thousandth of `scale`.
AnimationCurve FromEase(Ease ease, float scale = 1.0f, float offset = 0.0f);

/// A symmetric hump: `offset` at t = 0 and 1, `offset + scale` at t = 0.5, flat at both ends and at the top. Its two
/// halves are cubic Bezier segments with control points (0, 0), (0.12, 0), (0.38, 1), (0.5, 1) and their mirror.
AnimationCurve Bump(float scale = 1.0f, float offset = 0.0f);

}  // namespace Engine::EaseCurves
