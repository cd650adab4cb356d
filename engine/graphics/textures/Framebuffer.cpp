/*
 * Clears the framebuffer bound for drawing, and reads a rectangle of a given one into a Bitmap.
 */
#include "engine/graphics/textures/Framebuffer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/graphics/gpu/RenderState.h"

namespace Engine {

void ClearBoundFramebuffer(std::optional<Color> color) {
    // Clearing obeys the write masks.
    RenderState{.DepthWrite = true}.Apply();
    if (color) {
        // Red 1 with alpha 0.5 is stored as 0.5.
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    }
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

Bitmap ReadFramebuffer(uint32_t framebuffer, int x, int y, int width, int height) {
    // A negative size becomes 0 and gives an empty bitmap.
    Bitmap bitmap{std::max(width, 0), std::max(height, 0), {}};
    bitmap.Bytes.resize(static_cast<size_t>(bitmap.Width) * bitmap.Height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // OpenGL returns the bottom row first, as Bitmap keeps it, so nothing is flipped.
    glReadPixels(x, y, bitmap.Width, bitmap.Height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Bytes.data());
    return bitmap;
}

}  // namespace Engine
