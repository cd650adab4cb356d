#pragma once

#include <optional>

#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/graphics/textures/RenderTexture.h"

namespace Engine {

/// While it exists, all drawing goes into its target. Passes nest. Makes a graphics context if there is none yet.
class RenderPass {
public:
    /// A null target is the screen. The area is in pixels; without one it is the whole target.
    explicit RenderPass(RenderTexture* target, std::optional<Rect> area = std::nullopt);
    ~RenderPass();
    RenderPass(const RenderPass&) = delete;
    RenderPass& operator=(const RenderPass&) = delete;

    /// Clears the area's depth and stencil, and its colour when one is given.
    void Clear(std::optional<Color> color);

    /// While a window shows the screen, drawing to the screen goes there. Otherwise, and while a screenshot is taken,
    /// it goes into ScreenTexture(), which follows the screen's size.
    static bool ScreenIsWindow();
    static void SetScreenIsWindow(bool isWindow);
    static Ref<RenderTexture> ScreenTexture();
    /// Pixels of what was drawn to the screen in this frame.
    static Bitmap ReadScreen(int x, int y, int width, int height);

    /// Binds the innermost pass again, for code that had to bind another framebuffer.
    static void Restore();

private:
    void Bind() const;

    Ref<RenderTexture> m_Target;
    Rect m_Area;
    RenderPass* m_Outer;
};

}  // namespace Engine
