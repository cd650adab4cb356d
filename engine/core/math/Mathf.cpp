/*
 * Implements the scalar helpers for rounding, wrapping, easing towards a target and colour
 * encoding. Repeat carries the cyclic ones: PingPong and DeltaAngle fold through it, and the angle
 * versions use DeltaAngle to restate the target as its nearest equivalent before the plain
 * arithmetic runs. SmoothDamp keeps no state but the velocity its caller holds.
 */
#include "engine/core/math/Mathf.h"

#include <bit>

namespace Engine::Mathf {

double RoundHalfEven(double value, int decimals) {
    constexpr double c_NoFractionLeft = 1e16;
    // Doubles this large have no fraction to round. The negated test also sends NaN and infinity
    // back unchanged.
    if (!(std::abs(value) < c_NoFractionLeft)) {
        return value;
    }
    const double scale = std::pow(10.0, decimals);
    return RoundHalfEven(value * scale) / scale;
}

int RoundToInt(float value) {
    return SaturateToInt(RoundHalfEven(value));
}

int FloorToInt(float value) {
    return SaturateToInt(std::floor(value));
}

int CeilToInt(float value) {
    return SaturateToInt(std::ceil(value));
}

bool Approximately(float a, float b) {
    // The comparison is strict, so the tiny second term is what lets two zeros compare equal. Next
    // to zero almost nothing else does: 0 and 1e-6 differ.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Epsilon * 8.0f);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float MoveTowards(float current, float target, float maxDelta) {
    // Lands exactly on the target instead of stepping past it. A negative maxDelta moves away from
    // it.
    if (std::abs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float Repeat(float value, float length) {
    // Taking the floor wraps negatives upwards: -1 over a length of 3 gives 2. The clamp catches
    // rounding at the edges. A length of 0 yields NaN.
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    // Folds a double-length cycle: 5 over a length of 3 gives 3 - |5 - 3| = 1.
    return length - std::abs(Repeat(value, length * 2.0f) - length);
}

float DeltaAngle(float current, float target) {
    // From 350 to 10 the difference of -340 wraps to 20; the opposite way 340 becomes -20.
    const float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

float LerpAngle(float from, float to, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (std::abs(delta) < maxDelta) {
        return target;
    }
    return MoveTowards(current, current + delta, maxDelta);
}

float SpringDecay(float x) {
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // Without this, a zero step taken at the target would count as overshot and clear the
    // velocity.
    if (deltaTime <= 0.0f) {
        return current;
    }
    smoothTime = std::max(0.0001f, smoothTime);
    const float frequency = 2.0f / smoothTime;
    const float decay = SpringDecay(frequency * deltaTime);
    const float reach = maxSpeed * smoothTime;
    // Limiting the offset limits the speed: the spring then pulls towards a nearer point, current
    // - offset, instead of the target. An infinite maxSpeed leaves it unlimited.
    const float offset = Clamp(current - target, -reach, reach);
    const float drift = (velocity + frequency * offset) * deltaTime;
    const float next = (current - offset) + (offset + drift) * decay;

    // True when the step ends beyond the target on the side it was heading for; stopping dead
    // there prevents oscillation.
    const bool overshot = (target > current) == (next > target);
    if (overshot) {
        velocity = 0.0f;
        return target;
    }
    velocity = (velocity - frequency * drift) * decay;
    return next;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed, deltaTime);
}

bool IsPowerOfTwo(int value) {
    // The sign test matters: the lowest int also has a single bit set when read as unsigned.
    return value > 0 && std::has_single_bit(static_cast<unsigned>(value));
}

int NextPowerOfTwo(int value) {
    // A power of two is its own answer: 8 stays 8, while 5 gives 8.
    return value <= 0 ? 0 : static_cast<int>(std::bit_ceil(static_cast<unsigned>(value)));
}

float GammaToLinear(float value) {
    // The sRGB curve, with a straight piece near black: 0.5 gives about 0.214. Negative values
    // take that piece, so pow gets no negative base.
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float LinearToGamma(float value) {
    return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

}  // namespace Engine::Mathf
