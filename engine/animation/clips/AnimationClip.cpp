/*
 * Loads keyframed curves from content and evaluates them at a given time. Loading also sorts the
 * keys of a curve, and both the search in `Evaluate` and the clip length count on that order. The
 * caller supplies the time and does any looping.
 */
#include "engine/animation/clips/AnimationClip.h"

#include <algorithm>

#include "engine/core/math/Color.h"
#include "engine/core/reflection/Serializer.h"

namespace Engine {
namespace {

const Registered<AnimationClip> c_AnimationClipType;

bool ReadClipKey(ClipKey& key, const Node& node, ReadContext& context) {
    if (!node.IsList() || node.Items().size() != 2) {
        node.Fail("a key is [time, value]");
    }
    key.time = node.Items()[0].AsFloat();
    const Node& value = node.Items()[1];
    // Booleans and colours end up in the same four floats as numbers, so one way of blending
    // serves them all.
    if (value.GetKind() == Node::Kind::Boolean) {
        key.value = Vector4(value.AsBool() ? 1.0f : 0.0f);
    } else if (value.IsText()) {
        Color color;
        context.Read(color, value);
        key.value = color.ToVector4();
    } else {
        context.Read(key.value, value);
    }
    return true;
}

float Shaped(ClipInterpolation interpolation, float fraction) {
    switch (interpolation) {
        case ClipInterpolation::Smooth:
            return glm::smoothstep(0.0f, 1.0f, fraction);
        case ClipInterpolation::EaseOut:
            return 1.0f - std::pow(1.0f - fraction, 3.0f);
        case ClipInterpolation::Step:
            // Holds the earlier key's value until the next key is reached.
            return 0.0f;
        default:
            return fraction;
    }
}

}  // namespace

void ClipKey::Describe(TypeBuilder<ClipKey>& type) {
    type.Field("time", &ClipKey::time).Field("value", &ClipKey::value);
    type.Reader(&ReadClipKey);
}

void ClipCurve::Describe(TypeBuilder<ClipCurve>& type) {
    type.Field("path", &ClipCurve::path).Field("component", &ClipCurve::component).Field("field", &ClipCurve::field);
    type.Field("keys", &ClipCurve::keys).Field("interpolation", &ClipCurve::interpolation);
    // Stable, so keys at the same time stay in written order and the later one wins from that time
    // on.
    type.AfterLoad([](ClipCurve& curve) { std::ranges::stable_sort(curve.keys, {}, &ClipKey::time); });
}

Vector4 ClipCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return {};
    }
    // Finds the first key strictly after `time`, so the span divided by below is never zero. With
    // keys at 0 and 2 and time 0.5 the fraction is 0.25, which Smooth turns into about 0.156 and
    // EaseOut into about 0.578.
    const auto next = std::ranges::upper_bound(keys, time, {}, &ClipKey::time);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().value : keys.back().value;
    }
    const ClipKey& last = *std::prev(next);
    const float fraction = Shaped(interpolation, (time - last.time) / (next->time - last.time));
    return last.value + (next->value - last.value) * fraction;
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.Field("curves", &AnimationClip::curves).Field("length", &AnimationClip::length);
    type.Field("loop", &AnimationClip::loop);
}

float AnimationClip::Length() const {
    float end = 0.0f;
    for (const ClipCurve& curve : curves) {
        // The last key is the latest one only because the keys are sorted.
        end = std::max(end, curve.keys.empty() ? 0.0f : curve.keys.back().time);
    }
    return length.value_or(end);
}

}  // namespace Engine
