/*
 * Samples a colour ramp by running one template over the colour keys and again over the alpha
 * keys, then joining the results. Keys must already be sorted by time, as nothing here sorts them;
 * times beyond the ends take the end key's value.
 */
#include "engine/core/math/Gradient.h"

#include <algorithm>

#include "engine/core/math/Mathf.h"

namespace Engine {
namespace {

template <typename Key, typename Value>
Value SampleRamp(const std::vector<Key>& keys, Value Key::*value, float time, GradientMode mode) {
    if (keys.empty()) {
        // A default key supplies the fallback: white, or an alpha of 1.
        return Key{}.*value;
    }
    // Finds the first key at or after the time, so in Fixed mode a key's value still holds at its
    // own time.
    const auto next = std::ranges::lower_bound(keys, time, {}, &Key::time);
    if (next == keys.end()) {
        return keys.back().*value;
    }
    const Key& to = *next;
    if (next == keys.begin() || mode == GradientMode::Fixed) {
        return to.*value;
    }
    const Key& from = *(next - 1);
    return from.*value + (to.*value - from.*value) * Mathf::InverseLerp(from.time, to.time, time);
}

}  // namespace

Gradient Gradient::Between(const Color& start, const Color& end) {
    return {{{start, 0.0f}, {end, 1.0f}}, {{start.a, 0.0f}, {end.a, 1.0f}}};
}

Color Gradient::Evaluate(float time) const {
    const float alpha = SampleRamp(alphaKeys, &GradientAlphaKey::alpha, time, mode);
    return SampleRamp(colorKeys, &GradientColorKey::color, time, mode).WithAlpha(alpha);
}

}  // namespace Engine
