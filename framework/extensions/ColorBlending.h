#pragma once

#include <span>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/object/Ref.h"

namespace Engine {
class Texture2D;
}

namespace ZADidaz {

enum class EColorBlendMode {
    Replace,
    TaintChangeDouble,
    TaintLessHalf,
    TaintChange,
    TaintLess,
    Darken,
    Multiply,
    Divide,
    ColorBurn,
    LinearBurn,
    Lighten,
    Screen,
    ColorDodge,
    LinearDodge,
    Overlay,
    SoftLight,
    HardLight,
    VividLight,
    LinearLight,
    PinLight,
    Difference,
    Exclusion,
};

/// Alpha is blended too when `operateAlpha` is set, and is kept otherwise. An undefined mode changes nothing.
namespace EngineExtensions {

/// Not clamped.
Engine::Color Blend(Engine::Color color, Engine::Color blend, EColorBlendMode mode, bool operateAlpha);
/// A division by zero gives 0. TaintLess divides by the blend's brightness here, and by the colour's own above.
Engine::Color32 Blend(Engine::Color32 color, Engine::Color32 blend, EColorBlendMode mode, bool operateAlpha);

std::vector<Engine::Color> Blend(std::span<const Engine::Color> colors, Engine::Color blend, EColorBlendMode mode,
                                 bool operateAlpha);
std::vector<Engine::Color32> Blend(std::span<const Engine::Color32> colors, Engine::Color32 blend, EColorBlendMode mode,
                                   bool operateAlpha);

/// These make a new texture, which the caller applies and destroys. Null when the two differ in size.
Engine::Ref<Engine::Texture2D> Blend(const Engine::Texture2D& texture, const Engine::Texture2D& blend,
                                     EColorBlendMode mode, bool operateAlpha);
Engine::Ref<Engine::Texture2D> Blend(const Engine::Texture2D& texture, Engine::Color32 blend, EColorBlendMode mode,
                                     bool operateAlpha);

}  // namespace EngineExtensions
}  // namespace ZADidaz
