/*
 * Blends the linker's own colour with `ColorB` at each update and hands the result to `links`,
 * leaving both inputs unchanged.
 */
#include "game/binding/linkers/ColorLerpLinker.h"

#include <algorithm>

namespace Quorvel::DataAssets::Variables {
namespace {

const Engine::Registered<ColorLerpLinker> c_ColorLerpLinkerType("Quorvel.DataAssets.Variables.ColorLerpLinker");

// Does not clamp, so a `t` above 1 runs past `b`: 2, 4 and 1.5 give 5.
float Lerp(float a, float b, float t) {
    const float span = b - a;
    const float scaled = span * t;
    return a + scaled;
}

}  // namespace

void ColorLerpLinker::Describe(Engine::TypeBuilder<ColorLerpLinker>& type) {
    type.Field("ColorB", &ColorLerpLinker::ColorB);
    type.Field("T", &ColorLerpLinker::T);
    type.Field("TOverride", &ColorLerpLinker::TOverride);
}

Engine::Color ColorLerpLinker::Blend(const Engine::Color& a, const Engine::Color& b, float t) {
    return Engine::Color(Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t));
}

void ColorLerpLinker::UpdateLinks() {
    // Clamped after the addition, so the override works both ways: 0.75 plus 0.5 gives 1, and 0.75
    // plus -0.5 gives 0.25.
    const float t = std::clamp(T.Value() + TOverride, 0.0f, 1.0f);
    links.SetValue(Blend(Value(), ColorB.Value(), t));
}

}  // namespace Quorvel::DataAssets::Variables
