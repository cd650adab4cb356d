/*
 * Sets up and shuts down the shuffle bags, picks their indices, and fills integer bags from ranges
 * with equal or bell-shaped counts.
 */
#include "framework/random/BufferedRandom.h"

#include <cstdint>

#include "engine/core/math/Mathf.h"
#include "engine/core/math/Random.h"
#include "framework/log/QBLog.h"

namespace ZADidaz {
namespace {

/// A raised cosine over [0, 1] whose peak was moved to `center`.
float BellWeight(float x, float center) {
    using Engine::Mathf::PI;
    // Each side of the center is stretched to half a cosine period, so the weight is 0 at both
    // ends and 1 at the center wherever it lies. With center 0.25, x = 0.25 gives phase 0.5 and
    // weight 1.
    const float phase =
        x < center ? 0.5f * std::min(x / center, 1.0f) : 0.5f + 0.5f * std::min((x - center) / (1.0f - center), 1.0f);
    return Engine::Mathf::Clamp01(std::cos(phase * PI * 2.0f + PI) * 0.5f + 0.5f);
}

}  // namespace

void BufferedRandomBase::Initialize() {
    QBObject::Initialize();
    SetQBActive(false);
}

void BufferedRandomBase::Shutdown() {
    QBObject::Shutdown();
    Range = nullptr;
}

int BufferedRandomBase::DrawIndex(int count) const {
    return Range ? Range(0, count) : Engine::Random::Range(0, count);
}

void BufferedRandomBase::LogEmptyBag() {
    QBLog::Log("Error",
               "BufferedRandom.DrawValue() failed - m_Buffer.Count == 0! You should consider adding valid values first "
               "by calling AddValue()");
}

void IntBufferedRandom::AddValueRange(int min, int max, int occurenceCount) {
    for (int value = min; value < max; ++value) {
        AddValue(value, occurenceCount);
    }
}

void IntBufferedRandom::AddGaussianValueRange(int min, int max, int maxOccurenceCount, float gaussianCenter) {
    // 64 bits, as the difference of two ints can overflow an int.
    const std::int64_t count = std::int64_t{max} - min;
    // A single value would make the divisor below 0, so it is added once without a bell.
    if (count < 2) {
        AddValueRange(min, max);
        return;
    }
    const float center = Engine::Mathf::Clamp(gaussianCenter, 0.1f, 0.9f);
    for (int i = 0; i < count; ++i) {
        const float weight = BellWeight(static_cast<float>(i) / static_cast<float>(count - 1), center);
        AddValue(min + i, Engine::Mathf::SaturateToInt(static_cast<float>(maxOccurenceCount - 1) * weight + 1.0f));
    }
}

}  // namespace ZADidaz
