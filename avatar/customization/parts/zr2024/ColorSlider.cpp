/*
 * Turns the slider's position into a colour by blending linearly between the two ends of its
 * gradient, and passes selection changes on as events. SetColors supplies the ends, and Color
 * reads them afresh at each call.
 */
#include "avatar/customization/parts/zr2024/ColorSlider.h"

#include <algorithm>

#include "engine/ui/graphics/Gradients.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<ColorSlider> c_ColorSliderType("ZR2024.Quorvel.ColorSlider");

}  // namespace

void ColorSlider::Describe(Engine::TypeBuilder<ColorSlider>& type) {
    type.Field("gradient", &ColorSlider::gradient);
}

float ColorSlider::ClampedValue() const {
    // A maximum of 0 gives 0 instead of a division by zero. The fraction itself isn't clamped;
    // Evaluate does that.
    return MaxValue() != 0.0f ? Value() / MaxValue() : 0.0f;
}

Engine::Color ColorSlider::Color() const {
    return Evaluate(ClampedValue());
}

Engine::Color ColorSlider::Evaluate(float t) const {
    if (!gradient) {
        return Engine::Color::White();
    }
    t = std::clamp(t, 0.0f, 1.0f);
    const Engine::Color from = gradient->From();
    const Engine::Color to = gradient->To();
    // Each channel, alpha included, moves on its own: from 0.2 to 0.8 at t = 0.5 gives 0.5.
    return Engine::Color(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                         from.a + (to.a - from.a) * t);
}

void ColorSlider::SetColors(Engine::Color begin, Engine::Color end) {
    if (!gradient) {
        return;
    }
    gradient->SetFrom(begin);
    gradient->SetTo(end);
}

void ColorSlider::OnSelect(Engine::BaseEventData& event) {
    // The base handles the selection before listeners are told.
    Engine::Slider::OnSelect(event);
    OnSelected.Raise();
}

void ColorSlider::OnDeselect(Engine::BaseEventData& event) {
    Engine::Slider::OnDeselect(event);
    OnDeselected.Raise();
}

}  // namespace Quorvel::ZR2024
