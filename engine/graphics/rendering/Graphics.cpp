/*
 * Puts whole pictures together: a frame is the will-render event, then the active cameras in
 * order, then the overlay on top. A capture runs the same frame with the screen diverted to a
 * texture and reads that back. The blits share one quad that is uploaded on first use and kept in
 * the process state beside the event and the overlay's queue.
 */
#include "engine/graphics/rendering/Graphics.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/device/Device.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/rendering/SurfaceGeometry.h"
#include "engine/graphics/textures/RenderPass.h"

namespace Engine::Graphics {

namespace {

constexpr float c_OverlayDepth = 100'000.0f;

struct FrameDrawing {
    Event<> WillRender;
    std::vector<Ref<Camera>> Cameras;
    DrawQueue Overlay;
    SurfaceGeometry WholeTarget;
};

/// Sends the screen to a texture for as long as it lives.
class ScreenDiversion {
public:
    // Remembers the earlier setting instead of assuming the window, so a diversion inside another
    // puts back the right one.
    ScreenDiversion() : m_WasWindow(RenderPass::ScreenIsWindow()) { RenderPass::SetScreenIsWindow(false); }
    ~ScreenDiversion() { RenderPass::SetScreenIsWindow(m_WasWindow); }

private:
    bool m_WasWindow;
};

// True when the camera's own clear replaces every pixel, which makes a clear before it needless.
bool CoversScreen(const Camera& camera) {
    return camera.ClearFlags() == CameraClearFlags::SolidColor && camera.Rect() == Rect(0.0f, 0.0f, 1.0f, 1.0f);
}

void DrawOverTarget(Texture* source, RenderTexture* target, const Material& material, std::optional<Color> clear) {
    SurfaceGeometry& quad = ProcessState<FrameDrawing>().WholeTarget;
    if (!quad.IsUploaded()) {
        const auto corner = [](float u, float v) { return SurfaceVertex{.Position = {u, v, 0.0f}, .UV = {u, v}}; };
        quad.Clear();
        quad.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
        quad.Upload();
    }
    MaterialPropertyBlock overrides;
    overrides.SetTexture("_MainTex", source);
    RenderPass pass(target);
    if (clear) {
        pass.Clear(clear);
    }
    // In a view of size 1 by 1 the unit quad fills the target, whatever its real size.
    quad.Draw(OverlayView({1, 1}), {material, &overrides});
    RenderTexture::SetActive(target);
}

}  // namespace

Event<>& OnWillRender() {
    return ProcessState<FrameDrawing>().WillRender;
}

RenderView OverlayView(Vector2Int size) {
    const Vector2 extent(size);
    const Matrix4x4 projection = glm::orthoLH_NO(0.0f, extent.x, 0.0f, extent.y, -c_OverlayDepth, c_OverlayDepth);
    // View stays the identity, so the projection alone is also the combined matrix; the null Eye
    // marks this as the overlay.
    return {.Projection = projection, .ViewProjection = projection, .PixelSize = size};
}

void RenderFrame() {
    FrameDrawing& frame = ProcessState<FrameDrawing>();
    Log::Guarded([&] { frame.WillRender.Raise(); });
    Camera::GetAllCameras(frame.Cameras);
    bool cleared = false;
    for (const Ref<Camera>& camera : frame.Cameras) {
        // Checked at each camera's turn, since drawing an earlier one may have disabled it.
        if (!camera || !camera->IsActiveAndEnabled()) {
            continue;
        }
        // The order of the tests matters. A camera with a texture leaves `cleared` alone, and the
        // first screen camera sets it even if it covers the screen; were CoversScreen asked first,
        // the flag would stay false and the overlay would wipe that camera's picture.
        if (!camera->TargetTexture() && !std::exchange(cleared, true) && !CoversScreen(*camera)) {
            RenderPass(nullptr).Clear(Color::Black());
        }
        Log::Guarded([&] { camera->DrawView(); }, camera);
    }
    RenderPass overlay(nullptr);
    // Black only if no camera drew to the screen; otherwise no colour is passed and their picture
    // stays.
    overlay.Clear(cleared ? std::nullopt : std::optional(Color::Black()));
    frame.Overlay.DrawAll(OverlayView(Device::Profile().ScreenSize));
}

Bitmap CaptureFrame() {
    const ScreenDiversion diversion;
    RenderFrame();
    Bitmap picture = RenderPass::ScreenTexture()->Read();
    // Alpha is every fourth byte, at 3, 7, 11 and so on; blending can leave it below 255.
    for (size_t alpha = 3; alpha < picture.Bytes.size(); alpha += 4) {
        picture.Bytes[alpha] = 255;
    }
    return picture;
}

void Blit(Texture* source, RenderTexture* target) {
    Blit(source, target, Shader::Find("Unlit/Texture")->DefaultMaterial());
}

void Blit(Texture* source, RenderTexture* target, const Material& material) {
    // Without a clear, earlier pixels show through wherever the material is transparent.
    DrawOverTarget(source, target, material, std::nullopt);
}

void Blit(Texture* source, RenderTexture* target, const Material& material, const Color& clear) {
    DrawOverTarget(source, target, material, clear);
}

}  // namespace Engine::Graphics
