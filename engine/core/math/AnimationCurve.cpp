/*
 * Evaluates keyframed curves and builds them key by key. Evaluation folds a time outside the keys
 * back into their range by the wrap mode, finds the segment by binary search and blends its two
 * keys with a cubic. Both the search and the insertion rely on keys being sorted by time; AddKey
 * keeps that order and refuses duplicates, while code that fills the vector directly must do so
 * itself.
 */
#include "engine/core/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/Mathf.h"

namespace Engine {
namespace {

// With keys from 1 to 3, time 3.5 becomes 1.5 under Loop and 2.5 under PingPong. Clamp leaves the
// time outside, where Evaluate answers with the nearest end key.
float WrapCurveTime(float time, float start, float end, WrapMode mode) {
    switch (mode) {
        case WrapMode::Loop:
            return start + Mathf::Repeat(time - start, end - start);
        case WrapMode::PingPong:
            return start + Mathf::PingPong(time - start, end - start);
        default:
            return time;
    }
}

float InterpolateKeys(const Keyframe& from, const Keyframe& to, float time) {
    // Either infinite slope makes the segment a step; it must be caught before the polynomial,
    // which would turn it into infinity or NaN.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) {
        return from.value;
    }
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rise = to.value - from.value;
    // Slopes are per unit of time but t runs from 0 to 1, so they are scaled by the length of the
    // segment.
    const float leaving = from.outTangent * span;
    const float arriving = to.inTangent * span;
    const float square = 3.0f * rise - 2.0f * leaving - arriving;
    const float cube = leaving + arriving - 2.0f * rise;
    return from.value + t * (leaving + t * (square + t * cube));
}

}  // namespace

AnimationCurve AnimationCurve::Constant(float startTime, float endTime, float value) {
    return Linear(startTime, value, endTime, value);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    AnimationCurve curve;
    curve.AddKey(startTime, startValue);
    curve.AddKey(endTime, endValue);
    return curve;
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    AnimationCurve curve;
    // The Keyframe overload leaves both slopes at 0, which gives the flat ends; the two-float
    // overload would smooth them into a straight line.
    curve.AddKey(Keyframe{startTime, startValue});
    curve.AddKey(Keyframe{endTime, endValue});
    return curve;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0.0f;
    }
    const float start = keys.front().time;
    const float end = keys.back().time;
    // A lone key has no length to wrap over, and Repeat would divide by zero.
    if (start < end && (time < start || time > end)) {
        time = WrapCurveTime(time, start, end, time < start ? preWrapMode : postWrapMode);
    }
    // Finds the first key strictly later than the time, so a time exactly on a key starts that
    // key's segment and yields its value.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) {
        return keys.front().value;
    }
    if (next == keys.end()) {
        return keys.back().value;
    }
    return InterpolateKeys(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto place = std::ranges::lower_bound(keys, key.time, {}, &Keyframe::time);
    if (place != keys.end() && place->time == key.time) {
        return -1;
    }
    // Taken before the insertion, which invalidates the iterator.
    const auto index = static_cast<int>(place - keys.begin());
    keys.insert(place, key);
    return index;
}

int AnimationCurve::AddKey(float time, float value) {
    const int index = AddKey(Keyframe{time, value});
    // The neighbours' slopes depend on the new key too, so up to three keys are smoothed again.
    if (index >= 0) {
        for (int i = std::max(index - 1, 0); i <= std::min(index + 1, Length() - 1); ++i) {
            SmoothTangents(i);
        }
    }
    return index;
}

void AnimationCurve::SmoothTangents(int index) {
    // An index out of range throws here. An end key stands in for its missing neighbour and gets a
    // one-sided slope; a lone key gets 0.
    Keyframe& key = keys.at(index);
    const Keyframe& before = keys[std::max(index - 1, 0)];
    const Keyframe& after = keys[std::min(index + 1, Length() - 1)];
    key.inTangent = after.time > before.time ? (after.value - before.value) / (after.time - before.time) : 0.0f;
    key.outTangent = key.inTangent;
}

}  // namespace Engine
