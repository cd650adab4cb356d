#pragma once

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel {

/// Whole-unit distances inwards from the four edges of a rectangle: the padding of manual layouts and of the scroll
/// view. A plain value, so that whoever reads one holds a copy of its own.
struct RectOffset {
    static void Describe(Engine::TypeBuilder<RectOffset>& type);

    int Horizontal() const { return Left + Right; }
    int Vertical() const { return Top + Bottom; }

    bool operator==(const RectOffset&) const = default;

    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;
};

}  // namespace Quorvel
