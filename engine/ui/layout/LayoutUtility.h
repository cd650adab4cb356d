#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Engine {

/// What an object asks for along one axis. A negative value is no opinion.
struct LayoutSizes {
    float Min = -1.0f;
    float Preferred = -1.0f;
    float Flexible = -1.0f;  // its share of the room that is left over
};

/// Reads the enabled layout elements of an object: for each value the highest priority wins, and then the largest.
/// Axis 0 is the width, 1 the height.
namespace LayoutUtility {

/// A picture has no say here, so that an image keeps the size it was given and a background inflates nothing.
LayoutSizes Ask(const RectTransform& rect, int axis);

/// Never negative. Where nothing else has an opinion, an image's native size is the preferred one.
float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);

/// Calls `visit` with each running behaviour on the object that is a `T`.
template <class T, class Visit>
void ForEachRunning(const Transform& transform, Visit visit) {
    const std::vector<Component*>& components = transform.GetGameObject()->Components();
    for (size_t index = 0; index < components.size(); ++index) {
        T* match = dynamic_cast<T*>(components[index]);
        const auto* behaviour = match ? dynamic_cast<Behaviour*>(components[index]) : nullptr;
        if (behaviour && behaviour->IsActiveAndEnabled()) {
            visit(*match);
        }
    }
}

template <class T>
bool HasRunning(const Transform& transform) {
    bool found = false;
    ForEachRunning<T>(transform, [&found](T&) { found = true; });
    return found;
}

}  // namespace LayoutUtility
}  // namespace Engine
