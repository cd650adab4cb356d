#pragma once

#include <optional>
#include <vector>

#include "engine/core/math/Bounds.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/core/object/Event.h"
#include "engine/graphics/rendering/Drawable.h"
#include "engine/graphics/textures/RenderTexture.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

enum class CameraClearFlags { SolidColor = 2, Depth = 3, Nothing = 4 };

/// Looks along its object's z axis and draws what it sees to the screen or into a texture. Enabled cameras draw every
/// frame, by rising depth. Screen points are pixels from the target's bottom left, viewport points fractions of the
/// camera's own rectangle; the z of both is the distance in front of the camera.
class Camera : public Behaviour {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The first enabled camera whose object is tagged "MainCamera", or null.
    static Ref<Camera> Main();
    /// The enabled cameras, in the order in which they draw.
    static std::vector<Ref<Camera>> AllCameras();
    /// The same into a list that is kept, so that nothing is allocated.
    static void GetAllCameras(std::vector<Ref<Camera>>& cameras);

    /// Raised for every camera that draws, just before its own events.
    static Event<Camera&>& OnAnyPreCull();
    static Event<Camera&>& OnAnyPreRender();
    static Event<Camera&>& OnAnyPostRender();
    Event<> OnPreCull;
    Event<> OnPreRender;
    Event<> OnPostRender;

    bool Orthographic() const { return m_Orthographic; }
    void SetOrthographic(bool orthographic) { m_Orthographic = orthographic; }
    /// Half the height that it sees.
    float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }
    /// From bottom to top, in degrees.
    float FieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }
    float NearClipPlane() const { return m_NearClipPlane; }
    void SetNearClipPlane(float distance) { m_NearClipPlane = distance; }
    float FarClipPlane() const { return m_FarClipPlane; }
    void SetFarClipPlane(float distance) { m_FarClipPlane = distance; }
    /// Width over height; that of its pixels unless one was set.
    float Aspect() const;
    void SetAspect(float aspect) { m_Aspect = aspect; }
    void ResetAspect() { m_Aspect.reset(); }

    /// Where it draws, in fractions of the target.
    const Engine::Rect& Rect() const { return m_Rect; }
    void SetRect(const Engine::Rect& rect) { m_Rect = rect; }
    Engine::Rect PixelRect() const;
    int PixelWidth() const { return static_cast<int>(PixelRect().width); }
    int PixelHeight() const { return static_cast<int>(PixelRect().height); }

    float Depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    /// One bit for each layer that it shows.
    int CullingMask() const { return m_CullingMask; }
    void SetCullingMask(int mask) { m_CullingMask = mask; }
    CameraClearFlags ClearFlags() const { return m_ClearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_ClearFlags = flags; }
    const Color& BackgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(const Color& color) { m_BackgroundColor = color; }
    /// Null for the screen.
    const Ref<RenderTexture>& TargetTexture() const { return m_TargetTexture; }
    void SetTargetTexture(RenderTexture* texture) { m_TargetTexture = texture; }

    /// The view space has z forward. The object's scale plays no part.
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 ProjectionMatrix() const;
    RenderView View() const;

    Vector3 WorldToViewportPoint(const Vector3& point) const;
    Vector3 ViewportToWorldPoint(const Vector3& point) const;
    Vector3 ViewportToScreenPoint(const Vector3& point) const;
    Vector3 ScreenToViewportPoint(const Vector3& point) const;
    Vector3 WorldToScreenPoint(const Vector3& point) const;
    Vector3 ScreenToWorldPoint(const Vector3& point) const;
    /// The rays start on the near plane.
    Ray ViewportPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector2 point) const;

    /// Draws now, enabled or not. Makes a graphics context if there is none yet.
    void Render();
    /// The same without raising Graphics::OnWillRender, which a frame does once for all cameras.
    void DrawView();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the width and height that it sees at a distance.
    Vector2 HalfExtentAt(float distance) const;

    bool m_Orthographic = false;
    float m_OrthographicSize = 5.0f;
    float m_FieldOfView = 60.0f;
    float m_NearClipPlane = 0.3f;
    float m_FarClipPlane = 1000.0f;
    std::optional<float> m_Aspect;
    Engine::Rect m_Rect{0, 0, 1, 1};
    float m_Depth = 0;
    int m_CullingMask = -1;
    CameraClearFlags m_ClearFlags = CameraClearFlags::SolidColor;
    Color m_BackgroundColor = Color::Black();
    Ref<RenderTexture> m_TargetTexture;
    DrawQueue m_Queue;
    bool m_Drawing = false;
};

}  // namespace Engine
