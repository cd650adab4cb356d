#include "framework/sheets/BaseRSD.h"

#include <cstdint>

#include "engine/core/log/Log.h"
#include "engine/core/math/Mathf.h"
#include "framework/random/Lehmer.h"

namespace ZADidaz {

namespace {

template <typename T>
T ItemOr(const std::optional<std::vector<T>>& values, std::size_t index, T fallback) {
    return values && index < values->size() ? (*values)[index] : fallback;
}

/// A single item is both ends, and no item is zero.
template <typename T>
std::pair<T, T> RangeEnds(const std::optional<std::vector<T>>& values) {
    if (!values) {
        Engine::Log::Error("LevelModule.Range() failed - values == null");
    }
    const T first = ItemOr(values, 0, T());
    return {first, ItemOr(values, 1, first)};
}

float RangePosition(float t) {
    return Engine::Mathf::Clamp01(t < 0.0f ? Lehmer::Range(0.0f, 1.0f) : t);
}

}  // namespace

void BaseRSD::Describe(Engine::TypeBuilder<BaseRSD>& type) {
    type.Field("Skip", &BaseRSD::Skip);
}

Engine::Vector2 BaseRSD::GetVector2(const FloatCell& values) {
    return {ItemOr(values, 0, 0.0f), ItemOr(values, 1, 0.0f)};
}

Engine::Vector3 BaseRSD::GetVector3(const FloatCell& values) {
    return {GetVector2(values), ItemOr(values, 2, 0.0f)};
}

Engine::Color BaseRSD::GetColor(const IntCell& values) {
    const auto channel = [&](std::size_t index) { return static_cast<std::uint8_t>(ItemOr(values, index, 255)); };
    return Engine::Color32(channel(0), channel(1), channel(2), channel(3));
}

Engine::Color BaseRSD::GetColor(const FloatCell& values) {
    return {ItemOr(values, 0, 1.0f), ItemOr(values, 1, 1.0f), ItemOr(values, 2, 1.0f), ItemOr(values, 3, 1.0f)};
}

int BaseRSD::Range(const IntCell& values, float t) {
    const auto [from, to] = RangeEnds(values);
    if (from == to) {
        return from;
    }
    const auto span = static_cast<float>(std::int64_t{to} - from);
    return Engine::Mathf::SaturateToInt(static_cast<float>(from) + RangePosition(t) * span);
}

float BaseRSD::Range(const FloatCell& values, float t) {
    const auto [from, to] = RangeEnds(values);
    return to > from ? from + (to - from) * RangePosition(t) : from;
}

}  // namespace ZADidaz
