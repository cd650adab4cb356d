#pragma once

#include "engine/core/object/Event.h"
#include "engine/ui/controls/Slider.h"

namespace Engine {
class LinearGradient;
}  // namespace Engine

namespace Quorvel::ZR2024 {

/// The shade slider of a 2024 colour panel. Its track shows a two-colour gradient from the chosen palette colour to
/// the next one, and its value (0 to the panel's maximum) picks a point on that gradient. It tells its panel when the
/// selection reaches or leaves it. Main thread only.
class ColorSlider : public Engine::Slider {
public:
    static void Describe(Engine::TypeBuilder<ColorSlider>& type);

    /// The value as a fraction of the maximum.
    float ClampedValue() const;
    /// The gradient's colour at `ClampedValue`.
    Engine::Color Color() const;
    /// The gradient's colour at `t`, clamped to [0, 1]; white without a gradient.
    Engine::Color Evaluate(float t) const;
    void SetColors(Engine::Color begin, Engine::Color end);

    void OnSelect(Engine::BaseEventData& event) override;
    void OnDeselect(Engine::BaseEventData& event) override;

    Engine::Event<> OnSelected;
    Engine::Event<> OnDeselected;

    Engine::Ref<Engine::LinearGradient> gradient;
};

}  // namespace Quorvel::ZR2024
