/*
 * Keeps the list of enabled cameras and turns a camera's fields into matrices, point conversions
 * and a drawn view. PixelRect gives the pixels, Aspect their shape and HalfExtentAt the visible
 * size; the projection and the conversions build on these, so that picking matches the picture.
 * Render raises the shared event and then calls DrawView, which raises the camera events around
 * one render pass.
 */
#include "engine/graphics/cameras/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/device/Device.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/graphics/rendering/Graphics.h"
#include "engine/graphics/rendering/LayerMaskReader.h"
#include "engine/graphics/textures/RenderPass.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

const Registered<Camera> c_CameraType;

// Enabled holds plain pointers in the order of enabling. OnDisable takes a camera out, so it has
// to run before the camera goes away.
struct CameraStatics {
    std::vector<Camera*> Enabled;
    Event<Camera&> PreCull;
    Event<Camera&> PreRender;
    Event<Camera&> PostRender;
};

// The listeners for all cameras come before the camera's own, and each raise has its own guard.
void RaiseCameraEvent(Camera& camera, const Event<Camera&>& shared, const Event<>& own) {
    Log::Guarded([&] { shared.Raise(camera); }, &camera);
    Log::Guarded([&] { own.Raise(); }, &camera);
}

}  // namespace

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("m_Orthographic", &Camera::m_Orthographic);
    type.Field("m_OrthographicSize", &Camera::m_OrthographicSize);
    type.Field("m_FieldOfView", &Camera::m_FieldOfView);
    type.Field("m_NearClipPlane", &Camera::m_NearClipPlane);
    type.Field("m_FarClipPlane", &Camera::m_FarClipPlane);
    type.Field("m_Rect", &Camera::m_Rect);
    type.Field("m_Depth", &Camera::m_Depth);
    type.Field("m_CullingMask", &Camera::m_CullingMask);
    // Writes the same field as "m_CullingMask", but from layer names.
    type.Shorthand<Node>("layers",
                         [](Camera& camera, const Node& names) { camera.m_CullingMask = ReadLayerMask(names); });
    type.Field("m_ClearFlags", &Camera::m_ClearFlags);
    type.Field("m_BackgroundColor", &Camera::m_BackgroundColor);
    type.Field("m_TargetTexture", &Camera::m_TargetTexture);
    type.Method("Render", &Camera::Render);
}

Ref<Camera> Camera::Main() {
    // This is the order of enabling, not of depth: of several tagged cameras, the one enabled
    // earliest wins.
    for (Camera* camera : ProcessState<CameraStatics>().Enabled) {
        if (camera->GetGameObject()->Tag() == "MainCamera") {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Ref<Camera>> Camera::AllCameras() {
    std::vector<Ref<Camera>> cameras;
    GetAllCameras(cameras);
    return cameras;
}

void Camera::GetAllCameras(std::vector<Ref<Camera>>& cameras) {
    // Textures are drawn first, so that the screen shows this frame's.
    const auto order = [](const Ref<Camera>& camera) { return std::pair(!camera->m_TargetTexture, camera->m_Depth); };
    cameras.clear();
    for (const Ref<Camera> camera : ProcessState<CameraStatics>().Enabled) {
        // False sorts before true, so cameras with a texture lead whatever their depth: a texture
        // camera at depth 5 comes before screen cameras at -1 and 0. Inserting at the upper bound
        // keeps cameras with equal keys in the order of enabling.
        cameras.insert(std::ranges::upper_bound(cameras, order(camera), {}, order), camera);
    }
}

Event<Camera&>& Camera::OnAnyPreCull() {
    return ProcessState<CameraStatics>().PreCull;
}

Event<Camera&>& Camera::OnAnyPreRender() {
    return ProcessState<CameraStatics>().PreRender;
}

Event<Camera&>& Camera::OnAnyPostRender() {
    return ProcessState<CameraStatics>().PostRender;
}

void Camera::OnEnable() {
    ProcessState<CameraStatics>().Enabled.push_back(this);
}

void Camera::OnDisable() {
    std::erase(ProcessState<CameraStatics>().Enabled, this);
}

Engine::Rect Camera::PixelRect() const {
    const Vector2 target(m_TargetTexture ? m_TargetTexture->Size() : Device::Profile().ScreenSize);
    // The part outside the target is cut off. Both corners are rounded, not the size, so that
    // neighbours share an edge: on a target 101 pixels wide, the left half covers 0 to 51 and the
    // right half 51 to 101.
    const Engine::Rect shown = m_Rect.Intersection({0.0f, 0.0f, 1.0f, 1.0f});
    const Vector2 low = glm::round(shown.Min() * target);
    return {low, glm::round(shown.Max() * target) - low};
}

float Camera::Aspect() const {
    // Counting at least one pixel each way avoids a division by zero when the rectangle is empty.
    const Vector2 size = glm::max(PixelRect().Size(), 1.0f);
    return m_Aspect.value_or(size.x / size.y);
}

Vector2 Camera::HalfExtentAt(float distance) const {
    // The distance matters only in perspective: at 60 degrees and distance 10, half the height is
    // 10 * tan(30°), about 5.77.
    const float halfHeight = m_Orthographic ? m_OrthographicSize : distance * std::tan(glm::radians(m_FieldOfView) / 2);
    return {halfHeight * Aspect(), halfHeight};
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    // The inverse of the camera's placement: points are first shifted by minus its position, then
    // turned back. The conjugate inverts a rotation only while the quaternion has unit length.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetTransform()->Rotation())), -GetTransform()->Position());
}

Matrix4x4 Camera::ProjectionMatrix() const {
    if (!m_Orthographic) {
        // Left-handed to match z forward, with clip depth from -1 to 1, as in the orthographic
        // case below.
        return glm::perspectiveLH_NO(glm::radians(m_FieldOfView), Aspect(), m_NearClipPlane, m_FarClipPlane);
    }
    const Vector2 half = HalfExtentAt(0.0f);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, m_NearClipPlane, m_FarClipPlane);
}

RenderView Camera::View() const {
    const Matrix4x4 view = WorldToCameraMatrix();
    const Matrix4x4 projection = ProjectionMatrix();
    // The product applies the view first, then the projection. The cast turns the default mask of
    // -1 into 32 set bits, one for each layer.
    return {this,
            view,
            projection,
            projection * view,
            Vector2Int(PixelRect().Size()),
            static_cast<uint32_t>(m_CullingMask)};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& point) const {
    const Vector3 seen = glm::conjugate(GetTransform()->Rotation()) * (point - GetTransform()->Position());
    const Vector2 half = HalfExtentAt(seen.z);
    // In perspective the view shrinks to a point at z = 0, and the division below would fail.
    // Otherwise, at 90 degrees, a point 10 ahead and 5 up has a half height of 10 and lands at y =
    // 0.75. Behind the camera z is negative and x and y come out mirrored, so callers need to look
    // at z.
    if (half.y == 0.0f) {
        return Vector3(0.0f);
    }
    return {0.5f + 0.5f * Vector2(seen) / half, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& point) const {
    // Undoes WorldToViewportPoint: 0 to 1 becomes -1 to 1, then is scaled by the half extent at
    // that depth. In perspective a z of 0 gives the camera's position for any x and y.
    const Vector3 seen((2.0f * Vector2(point) - 1.0f) * HalfExtentAt(point.z), point.z);
    return GetTransform()->Position() + GetTransform()->Rotation() * seen;
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& point) const {
    const Engine::Rect pixels = PixelRect();
    return {pixels.Position() + Vector2(point) * pixels.Size(), point.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& point) const {
    const Engine::Rect pixels = PixelRect();
    return {(Vector2(point) - pixels.Position()) / glm::max(pixels.Size(), 1.0f), point.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
    // How far the view widens per unit of distance. In perspective the extent at 0 is zero, which
    // leaves the slope through the point; in orthographic the two extents cancel and the rays run
    // parallel to the camera's z axis.
    const Vector2 slope = (2.0f * point - 1.0f) * (HalfExtentAt(1.0f) - HalfExtentAt(0.0f));
    return {ViewportToWorldPoint({point, m_NearClipPlane}), GetTransform()->Rotation() * Vector3(slope, 1.0f)};
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    return ViewportPointToRay(Vector2(ScreenToViewportPoint({point, 0.0f})));
}

void Camera::Render() {
    Graphics::OnWillRender().Raise();
    DrawView();
}

void Camera::DrawView() {
    // Stops a listener from drawing the same camera again from within its own events; another
    // camera may still be drawn there.
    if (m_Drawing) {
        Log::Error("A camera cannot render while it is rendering", this);
        return;
    }
    m_Drawing = true;
    // Serves as a scope guard: the flag is cleared on each way out, the early return below
    // included.
    const std::unique_ptr<bool, void (*)(bool*)> drawing(&m_Drawing, [](bool* flag) { *flag = false; });

    RaiseCameraEvent(*this, OnAnyPreCull(), OnPreCull);
    RaiseCameraEvent(*this, OnAnyPreRender(), OnPreRender);
    // A listener may have destroyed the camera, so this is checked after the events and before
    // anything is drawn.
    if (!IsAlive()) {
        return;
    }
    {
        // The block ends the pass before the post-render events are raised.
        RenderPass pass(m_TargetTexture, PixelRect());
        if (m_ClearFlags != CameraClearFlags::Nothing) {
            // Depth passes no colour, so the picture already there is kept; otherwise the
            // background colour is passed.
            pass.Clear(m_ClearFlags == CameraClearFlags::Depth ? std::nullopt : std::optional(m_BackgroundColor));
        }
        m_Queue.DrawAll(View());
    }
    RaiseCameraEvent(*this, OnAnyPostRender(), OnPostRender);
}

}  // namespace Engine
