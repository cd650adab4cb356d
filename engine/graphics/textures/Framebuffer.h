#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math/Color.h"
#include "engine/graphics/textures/Bitmap.h"

namespace Engine {

/// Clears depth and stencil, and the colour when one is given, which is stored premultiplied.
void ClearBoundFramebuffer(std::optional<Color> color);

/// Framebuffer 0 is the window's.
Bitmap ReadFramebuffer(uint32_t framebuffer, int x, int y, int width, int height);

}  // namespace Engine
