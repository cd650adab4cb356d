#pragma once

#include "game/layout/RectTransformCache.h"

namespace Quorvel {

/// Something that a manual layout places into one of its slots.
class ManualLayoutElement : public RectTransformCache {
public:
    static void Describe(Engine::TypeBuilder<ManualLayoutElement>& type);

    /// The rectangle's present width and height.
    Engine::Vector2 Size();

    /// Anchors the rectangle to its parent's top left corner and puts its own top left corner on (x, y) of that
    /// space, y up, whatever its pivot, at the rectangle's size.
    void SetRect(const Engine::Rect& rect);
};

}  // namespace Quorvel
