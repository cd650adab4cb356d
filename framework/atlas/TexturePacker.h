#pragma once

#include <span>
#include <vector>

#include "engine/core/math/Rect.h"
#include "engine/core/object/Ref.h"

namespace Engine {
class Texture2D;
}

namespace ZADidaz {

/// Packs textures into one atlas in shelves, tallest first, each with `padding` free pixels to its right and above
/// it. The atlas keeps its size, which must not exceed `maxSize`. Main thread only.
class TexturePacker {
public:
    /// One rectangle per texture, in input order, in fractions of the atlas from its lower-left corner; none when
    /// they do not all fit, and then the atlas is left as it was.
    static std::vector<Engine::Rect> Pack(Engine::Texture2D& atlas,
                                          std::span<const Engine::Ref<Engine::Texture2D>> textures, int padding,
                                          int maxSize);
};

}  // namespace ZADidaz
