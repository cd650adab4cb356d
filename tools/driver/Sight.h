#pragma once

#include <optional>
#include <string>

#include "engine/core/math/Vector.h"
#include "engine/scene/GameObject.h"

namespace Testing {

/// What a person sees of the user interface. An object is shown when it is active, its effective alpha (the canvas
/// groups above it times its own colour) is at least c_ShownAlpha, it is at least c_LeastSize wide and high on the
/// screen (an object scaled to zero is not), its centre lies in the window and inside every mask above it, and nothing
/// that is drawn over it and is no part of it covers that centre: no raycast target, and no image that paints it
/// solid (an effective alpha of c_OpaqueAlpha, where a sprite has that alpha too) though it takes no taps. An object
/// whose own graphic is clear, or that has none, is seen through what it holds: a button of clear glass through its
/// label. Main thread only; the layout should be up to date.
namespace Sight {

constexpr float c_ShownAlpha = 0.05f;
constexpr float c_OpaqueAlpha = 0.9f;
constexpr float c_LeastSize = 0.5f;  // screen units

/// Null when a person sees the object, or else why not: "it is faded out (alpha 0.00)".
std::optional<std::string> WhyHidden(const Engine::GameObject& object);

inline bool IsShown(const Engine::GameObject& object) {
    return !WhyHidden(object).has_value();
}

/// The canvas groups above the object times its own colour and tint, or the groups' alone when it has no graphic.
float EffectiveAlpha(const Engine::GameObject& object);

/// The screen point at that fraction of the object's rectangle.
Engine::Vector2 ScreenPoint(const Engine::GameObject& object, Engine::Vector2 fraction);

bool IsOnScreen(Engine::Vector2 point);

/// Whether `a` is drawn after, so over, `b`: a canvas draws parents first and children in their order.
bool IsDrawnOver(const Engine::Transform& a, const Engine::Transform& b);

/// The raycast target that is drawn over the object at that screen point and is no part of it, or null.
const Engine::GameObject* CoverAt(const Engine::GameObject& object, Engine::Vector2 point);

/// The image that takes no taps and paints that screen point solid over the object, no part of it; or null.
const Engine::GameObject* PictureOver(const Engine::GameObject& object, Engine::Vector2 point);

}  // namespace Sight
}  // namespace Testing
