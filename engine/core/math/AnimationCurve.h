#pragma once

#include <vector>

namespace Engine {

/// What a curve does before its first key and after its last.
enum class WrapMode { Clamp, Loop, PingPong };

/// A point of a curve with the slopes on its two sides. An infinite slope holds the earlier value until the later key.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    bool operator==(const Keyframe&) const = default;
};

/// A function of time made of cubic Hermite segments.
struct AnimationCurve {
    std::vector<Keyframe> keys;  // by rising time
    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    static AnimationCurve Constant(float startTime, float endTime, float value);
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    int Length() const { return static_cast<int>(keys.size()); }
    /// The time of the last key, or 0.
    float EndTime() const { return keys.empty() ? 0.0f : keys.back().time; }

    /// Answers the new key's index, or -1 when there already is one at that time.
    int AddKey(const Keyframe& key);
    /// The same, and gives the key and its neighbours smooth tangents.
    int AddKey(float time, float value);
    /// Gives both sides of a key the slope between its neighbours.
    void SmoothTangents(int index);

    bool operator==(const AnimationCurve&) const = default;
};

}  // namespace Engine
