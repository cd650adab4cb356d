/*
 * Turns progress into eased progress. Only the In shape of each family is written out; Evaluate
 * splits the enum value into family and variant by arithmetic and gets Out and InOut by mirroring.
 * That ties the code to the order of Ease: groups of three, starting at InSine.
 */
#include "engine/core/math/Easing.h"

#include <cmath>

#include "engine/core/math/Mathf.h"

namespace Engine::Easing {
namespace {

float BounceOut(float t) {
    const auto arc = [t](float middle, float height) {
        const float x = t - middle / 2.75f;
        return 7.5625f * x * x + height;
    };
    if (t < 1.0f / 2.75f) {
        return arc(0.0f, 0.0f);
    }
    if (t < 2.0f / 2.75f) {
        return arc(1.5f, 0.75f);
    }
    return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

/// `halved` says that the curve is one half of an InOut, for which Back and Elastic swing wider.
float EaseIn(Ease family, float t, bool halved) {
    switch (family) {
        case Ease::InSine:
            return 1.0f - std::cos(t * Mathf::PI * 0.5f);
        case Ease::InQuad:
            return t * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::InExpo:
            // Gives 1/1024 rather than 0 at t = 0, one reason why Evaluate settles the ends
            // itself.
            return std::exp2(10.0f * (t - 1.0f));
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::InElastic: {
            const float period = halved ? 0.45f : 0.3f;
            // The swing doubles with every tenth of t, and the cosine is 1 at t = 1, so the curve
            // lands on 1.
            return std::exp2(10.0f * (t - 1.0f)) * std::cos((t - 1.0f) * 2.0f * Mathf::PI / period);
        }
        case Ease::InBack: {
            const float overshoot = halved ? 1.70158f * 1.525f : 1.70158f;
            // Negative until t is about 0.63 when not halved: this is the pull back before the
            // start.
            return t * t * ((overshoot + 1.0f) * t - overshoot);
        }
        case Ease::InBounce:
            return 1.0f - BounceOut(1.0f - t);
        default:
            return t;
    }
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0.0f || t >= 1.0f) {
        return Mathf::Clamp01(t);
    }
    // OutCubic is 8 and InSine 1, so the variant is 7 % 3 = 1 and the family is 7, InCubic.
    const int variant = (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - variant);
    if (variant == 0) {
        return EaseIn(family, t, false);
    }
    if (variant == 1) {
        // Out is In turned by half a circle: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
        return 1.0f - EaseIn(family, 1.0f - t, false);
    }
    // Both halves reach 0.5 in the middle. InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75.
    return t < 0.5f ? 0.5f * EaseIn(family, 2.0f * t, true) : 1.0f - 0.5f * EaseIn(family, 2.0f - 2.0f * t, true);
}

}  // namespace Engine::Easing
