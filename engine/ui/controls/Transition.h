#pragma once

#include <string>

#include "engine/core/math/Color.h"
#include "engine/core/object/Object.h"

namespace Engine {

class Sprite;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

/// How a control shows its state: by tinting its graphic, by swapping its sprite, or by setting a trigger of the
/// animator on its object.
enum class Transition { None, ColorTint, SpriteSwap, Animation };

/// One value for each state of a control.
template <class T>
struct PerSelectionState {
    static void Describe(TypeBuilder<PerSelectionState>& type) {
        type.Field("normal", &PerSelectionState::normal);
        type.Field("highlighted", &PerSelectionState::highlighted);
        type.Field("pressed", &PerSelectionState::pressed);
        type.Field("selected", &PerSelectionState::selected);
        type.Field("disabled", &PerSelectionState::disabled);
    }

    const T& operator[](SelectionState state) const {
        const T* values[] = {&normal, &highlighted, &pressed, &selected, &disabled};
        return *values[static_cast<int>(state)];
    }

    T normal{};
    T highlighted{};
    T pressed{};
    T selected{};
    T disabled{};
};

using ColorBlock = PerSelectionState<Color>;
/// A state without a sprite shows the image's own.
using SpriteState = PerSelectionState<Ref<Sprite>>;
using AnimationTriggers = PerSelectionState<std::string>;

}  // namespace Engine
