/*
 * Fits a root canvas to what it covers and puts each canvas that sorts itself into the drawing
 * order. The getters for mode, camera, distance and scale read the root's fields, while the
 * setters write this canvas's own. Those setters, and the hooks for waking, enabling and
 * reparenting, end in FitToScreen, which settles the scale first because position and size are
 * worked out from it. For drawing, Collect queues the canvas for a view that sees it, and Draw
 * passes on to a CanvasPicture.
 */
#include "engine/ui/canvas/Canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/device/Device.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/rendering/SortingLayers.h"
#include "engine/graphics/textures/RenderPass.h"
#include "engine/ui/canvas/CanvasPicture.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/Canvases.h"

namespace Engine {
namespace {

const Registered<Canvas> c_CanvasType;
const Registered<GraphicRaycaster> c_GraphicRaycasterType;

// The floor for values that are divided by: the scale factor and a parent's scale. A zero there
// would give infinite sizes.
constexpr float c_SmallestScale = 0.01f;

// The height of the view in world units. A perspective view of 60 degrees sees about 115.5 units
// at distance 100; an orthographic one sees the same height at any distance.
float HeightSeenAt(const Camera& camera, float distance) {
    if (camera.Orthographic()) {
        return 2.0f * camera.OrthographicSize();
    }
    return 2.0f * distance * std::tan(camera.FieldOfView() * Mathf::Deg2Rad / 2.0f);
}

}  // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Field("mode", &Canvas::m_RenderMode);
    type.Field("camera", &Canvas::m_Camera);
    type.Field("planeDistance", &Canvas::m_PlaneDistance);
    type.Field("scaleFactor", &Canvas::m_ScaleFactor);
    type.Field("overrideSorting", &Canvas::m_OverrideSorting);
    type.Field("sortingLayer", &Canvas::m_SortingLayer);
    type.Field("sortingOrder", &Canvas::m_SortingOrder);
    type.Field("fillsScreen", &Canvas::m_FillsScreen);
}

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

Canvas* Canvas::RootCanvas() const {
    const Canvas* parent = ParentCanvas();
    return parent != nullptr ? parent->RootCanvas() : const_cast<Canvas*>(this);
}

// The search starts at the parent, so that a canvas does not find itself and RootCanvas comes to
// an end.
Canvas* Canvas::ParentCanvas() const {
    const Transform* parent = GetTransform()->ParentOrNull();
    return parent != nullptr ? parent->GetComponentInParent<Canvas>(true).Get() : nullptr;
}

void Canvas::SetRenderMode(RenderMode mode) {
    m_RenderMode = mode;
    FitToScreen();
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
    m_Camera = std::move(camera);
    FitToScreen();
}

void Canvas::SetPlaneDistance(float distance) {
    m_PlaneDistance = distance;
    FitToScreen();
}

void Canvas::SetScaleFactor(float factor) {
    m_ScaleFactor = factor;
    FitToScreen();
}

void Canvas::SetOverrideSorting(bool overrides) {
    Change(m_OverrideSorting, overrides);
}

// Only a World canvas falls back to the main camera. In Camera mode without a camera the result is
// null, which the callers treat as an overlay.
Camera* Canvas::EventCamera() const {
    const Canvas& root = *RootCanvas();
    if (root.m_RenderMode == RenderMode::World && !root.m_Camera) {
        return Camera::Main();
    }
    return root.m_RenderMode == RenderMode::Overlay ? nullptr : root.m_Camera.Get();
}

Rect Canvas::PixelRect() const {
    const Camera* camera = EventCamera();
    return camera != nullptr ? camera->PixelRect() : Rect(Vector2(0.0f), Device::Profile().ScreenSize);
}

// Walks up to the root, because a nested canvas that sorts itself must still vanish with a
// disabled canvas above it.
bool Canvas::HasOwnPicture() const {
    for (const Canvas* canvas = this; canvas != nullptr; canvas = canvas->ParentCanvas()) {
        if (!canvas->IsActiveAndEnabled()) {
            return false;
        }
    }
    return SortsItself();
}

// The distance is measured to the root, so canvases under one root share it and differ by layer
// and order alone.
DrawOrder Canvas::OrderFor(const Camera* camera) const {
    DrawOrder order{.SortingLayer = SortingLayers::Value(m_SortingLayer), .SortingOrder = m_SortingOrder};
    if (camera != nullptr) {
        order.Distance = camera->WorldToViewportPoint(RootCanvas()->GetTransform()->Position()).z;
    }
    return order;
}

void Canvas::FitToScreen() {
    RectTransform& rect = *GetRectTransform();
    // Reading the flag also clears it, so the reset happens once and the nested canvas keeps any
    // layout it is given later.
    if (!IsRootCanvas()) {
        // A screen that was made as a root and then put into another canvas fills that instead.
        if (std::exchange(m_FillsScreen, false)) {
            rect.SetLocalScale(Vector3(1.0f));
            rect.SetLocalRotation(Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
            rect.SetAnchorPreset("stretch");
            rect.SetAnchoredPosition3D(Vector3(0.0f));
        }
        return;
    }

    // At least one pixel each way, since the height is a divisor below and a minimised window may
    // have none.
    const Vector2 pixels = glm::max(PixelRect().Size(), 1.0f);
    m_FillsScreen = m_RenderMode != RenderMode::World;
    // An enabled scaler overwrites the factor, so a value from SetScaleFactor lasts only without
    // one. A World canvas has no screen to compare with and takes the scaler's plain factor.
    if (const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>(); scaler && scaler->Enabled()) {
        m_ScaleFactor = m_FillsScreen ? scaler->ScaleFor(pixels) : scaler->ScaleFactor();
    }
    m_ScaleFactor = std::max(m_ScaleFactor, c_SmallestScale);
    if (!m_FillsScreen) {
        return;
    }

    // The scale makes the canvas exactly as high as the view at that distance. With 115.5 units
    // seen, 1080 pixels and a factor of 2, the canvas is 540 units high and is scaled by about
    // 0.214.
    if (const Camera* camera = EventCamera()) {
        const Transform& eye = *camera->GetTransform();
        Place(eye.Position() + eye.Forward() * m_PlaneDistance, eye.Rotation(),
              HeightSeenAt(*camera, m_PlaneDistance) * m_ScaleFactor / pixels.y);
    } else {
        Place(Vector3(pixels / 2.0f, 0.0f), Quaternion(1.0f, 0.0f, 0.0f, 0.0f), m_ScaleFactor);
    }
    // Place puts the middle of the view at the transform's position, so the pivot has to be the
    // centre. On 1920 by 1080 pixels a factor of 2 gives 960 by 540 units.
    rect.SetPivot(Vector2(0.5f));
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, pixels.x / m_ScaleFactor);
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, pixels.y / m_ScaleFactor);
}

// Writes only what differs, since every write has the picture recorded again.
void Canvas::Place(Vector3 position, Quaternion rotation, float scale) {
    Transform& transform = *GetTransform();
    Vector3 scales(scale);
    // The arguments are in world space and become local ones here, so the parent does not shift
    // the canvas: a scale of 1 under a parent scaled by 2 is stored as 0.5. The parent's scale
    // counts without its sign.
    if (const Transform* parent = transform.ParentOrNull()) {
        position = parent->InverseTransformPoint(position);
        rotation = glm::inverse(parent->Rotation()) * rotation;
        scales /= glm::max(glm::abs(parent->LossyScale()), c_SmallestScale);
    }
    if (transform.LocalPosition() != position) {
        transform.SetLocalPosition(position);
    }
    if (transform.LocalRotation() != rotation) {
        transform.SetLocalRotation(rotation);
    }
    if (transform.LocalScale() != scales) {
        transform.SetLocalScale(scales);
    }
}

void Canvas::RenderTo(RenderTexture& target, const Color& background) {
    Canvases::ForceUpdate();
    RenderPass pass(&target);
    pass.Clear(background);
    // A temporary picture, because DrawWhole switches it to include canvases that sort themselves
    // and records at the target's resolution. Picture() must keep neither.
    CanvasPicture(*this).DrawWhole(target.Size());
}

CanvasPicture& Canvas::Picture() {
    if (!m_Picture) {
        m_Picture = std::make_unique<CanvasPicture>(*this);
    }
    return *m_Picture;
}

void Canvas::Awake() {
    FitToScreen();
}

void Canvas::OnEnable() {
    Canvases::SetListed(*this, true);
    SetDrawn(true);
    FitToScreen();
}

void Canvas::OnDisable() {
    Canvases::SetListed(*this, false);
    SetDrawn(false);
}

void Canvas::OnTransformParentChanged() {
    FitToScreen();
}

// CanvasPicture calls this on the components of an object while it lists them; each kind fills in
// its own slot of the node.
void Canvas::Join(CanvasNode& node) {
    node.Nested = this;
}

void Canvas::Collect(const RenderView& view, DrawQueue& queue) {
    // A World canvas can appear in several views. The others belong to the one view of their event
    // camera, where null matches a view without a camera.
    const bool seen = GetRenderMode() == RenderMode::World ? !view.IsOverlay() && view.Shows(GetGameObject()->Layer())
                                                           : view.Eye == EventCamera();
    // A nested canvas without its own sorting is already part of the picture above it, and
    // queueing it would draw it twice.
    if (seen && HasOwnPicture()) {
        queue.Add(*this, OrderFor(view.Eye));
    }
}

void Canvas::Draw(const RenderView& view, int) {
    Picture().Draw(view);
}

// Joins even when disabled, since RaycastNode treats a disabled raycaster, which stops taps,
// differently from a missing one, which changes nothing.
void GraphicRaycaster::Join(CanvasNode& node) {
    node.Raycaster = this;
}

}  // namespace Engine
