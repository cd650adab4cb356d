/*
 * Sends drawing to a texture or to the window for as long as a pass object lives. Passes form a
 * stack linked through m_Outer, with s_InnermostPass at its top: the constructor binds its target
 * and goes on top, and the destructor resolves the target, takes itself off and binds the outer
 * pass again. Passes must therefore end in the reverse order of their start.
 */
#include "engine/graphics/textures/RenderPass.h"

#include <GLES3/gl3.h>

#include "engine/core/device/Device.h"
#include "engine/core/object/ProcessState.h"
#include "engine/graphics/rendering/Graphics.h"
#include "engine/graphics/textures/Framebuffer.h"

namespace Engine {

namespace {

RenderPass* s_InnermostPass = nullptr;
bool s_ScreenIsWindow = false;

struct OffscreenScreen {
    Ref<RenderTexture> Texture;
};

}  // namespace

// With no target, and no window showing the screen, the pass draws into ScreenTexture(). m_Target
// stays null only for the window.
RenderPass::RenderPass(RenderTexture* target, std::optional<Rect> area)
    : m_Target(target || s_ScreenIsWindow ? target : ScreenTexture().Get()), m_Outer(s_InnermostPass) {
    Gpu::Require();
    const Vector2Int size = m_Target ? m_Target->Size() : Device::Profile().ScreenSize;
    m_Area = area.value_or(Rect(Vector2(0.0f), Vector2(size)));
    if (m_Outer) {
        // What the outer pass drew so far is drawn before this one starts, as at the end of every pass.
        Gpu::EndPass();
    }
    Bind();
    s_InnermostPass = this;
}

RenderPass::~RenderPass() {
    // The drawing is ended before Resolve copies the samples, and the copy itself before the outer
    // pass's framebuffer is bound.
    Gpu::EndPass();
    if (m_Target) {
        m_Target->Resolve();
        Gpu::EndPass();
    }
    s_InnermostPass = m_Outer;
    Restore();
}

void RenderPass::Bind() const {
    if (m_Target) {
        m_Target->BindAsTarget();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const Vector2Int corner(m_Area.Position());
    const Vector2Int size(m_Area.Size());
    glViewport(corner.x, corner.y, size.x, size.y);
    glScissor(corner.x, corner.y, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
}

void RenderPass::Restore() {
    if (s_InnermostPass) {
        s_InnermostPass->Bind();
    }
}

void RenderPass::Clear(std::optional<Color> color) {
    ClearBoundFramebuffer(color);
}

bool RenderPass::ScreenIsWindow() {
    return s_ScreenIsWindow;
}

void RenderPass::SetScreenIsWindow(bool isWindow) {
    s_ScreenIsWindow = isWindow;
}

Ref<RenderTexture> RenderPass::ScreenTexture() {
    Ref<RenderTexture>& texture = ProcessState<OffscreenScreen>().Texture;
    const Vector2Int size = Device::Profile().ScreenSize;
    if (!texture) {
        texture = RenderTexture::Create(size.x, size.y);
    }
    // Changes nothing unless the screen's size has changed since the last call; then the old
    // picture is dropped.
    texture->Resize(size.x, size.y);
    return texture;
}

Bitmap RenderPass::ReadScreen(int x, int y, int width, int height) {
    if (s_ScreenIsWindow) {
        return ReadFramebuffer(0, x, y, width, height);
    }
    // Without a window, frames are drawn only when somebody looks.
    if (!s_InnermostPass) {
        Graphics::RenderFrame();
    }
    return ScreenTexture()->Read(x, y, width, height);
}

}  // namespace Engine
