#pragma once

#include "engine/core/object/Object.h"

namespace Engine {

class Selectable;

/// Where a move event leads from a control. In content the mode alone will do: `navigation: None`.
struct Navigation {
    /// Explicit follows the links; the three before it search by position, along one axis or both.
    enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };

    static void Describe(TypeBuilder<Navigation>& type);

    Mode mode = Mode::Automatic;
    bool wrapAround = false;  // of a search along one axis: past the last control comes the first
    Ref<Selectable> up;
    Ref<Selectable> down;
    Ref<Selectable> left;
    Ref<Selectable> right;
};

}  // namespace Engine
