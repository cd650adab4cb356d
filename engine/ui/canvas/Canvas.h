#pragma once

#include <memory>
#include <string>

#include "engine/core/math/Color.h"
#include "engine/graphics/rendering/Drawable.h"
#include "engine/ui/canvas/UIBehaviour.h"

namespace Engine {

class Camera;
class CanvasPicture;
class RenderTexture;

enum class RenderMode {
    Overlay,  ///< over all cameras; the world is the screen, in pixels
    Camera,   ///< filling a camera's view at a distance; as Overlay while there is no camera
    World,    ///< an ordinary object of the scene
};

/// Draws the graphics on and below its object, parents first. The topmost canvas is the root: it decides the mode
/// and, unless that is World, fits its rectangle to the screen. A nested canvas is drawn in its place in the
/// hierarchy unless it overrides the sorting; disabling it hides what is below it.
class Canvas : public UIBehaviour, private Drawable {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    Canvas();
    ~Canvas() override;

    bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
    /// Never null.
    Canvas* RootCanvas() const;
    Canvas* ParentCanvas() const;

    /// These four read the root's.
    RenderMode GetRenderMode() const { return RootCanvas()->m_RenderMode; }
    Ref<Camera> WorldCamera() const { return RootCanvas()->m_Camera; }
    float PlaneDistance() const { return RootCanvas()->m_PlaneDistance; }
    /// Pixels for one canvas unit. An enabled `CanvasScaler` beside the root sets it.
    float ScaleFactor() const { return RootCanvas()->m_ScaleFactor; }

    void SetRenderMode(RenderMode mode);
    void SetWorldCamera(Ref<Camera> camera);
    void SetPlaneDistance(float distance);
    void SetScaleFactor(float factor);

    /// The camera that screen points go through; null when the canvas is an overlay.
    Camera* EventCamera() const;
    /// The pixels that the root fills.
    Rect PixelRect() const;

    bool OverrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool overrides);
    const std::string& SortingLayerName() const { return m_SortingLayer; }
    void SetSortingLayerName(std::string name) { m_SortingLayer = std::move(name); }
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    /// Whether it has a place of its own in the drawing order: a root, or one that overrides the sorting.
    bool SortsItself() const { return m_OverrideSorting || IsRootCanvas(); }

    /// Whether it draws a picture of its own: it sorts itself, and neither it nor a canvas above it is disabled.
    bool HasOwnPicture() const;
    /// Its place in the drawing order of a camera, or of the overlay for null.
    DrawOrder OrderFor(const Camera* camera) const;

    /// Fits a root to the screen now. Every frame does so too.
    void FitToScreen();

    /// Draws what is on and below this canvas so that its rectangle fills the target, with text sharp at that size.
    void RenderTo(RenderTexture& target, const Color& background = Color::Clear());

    /// What a canvas that sorts itself draws.
    CanvasPicture& Picture();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    void Join(CanvasNode& node) override;
    void Collect(const RenderView& view, DrawQueue& queue) override;
    void Draw(const RenderView& view, int part) override;
    void Place(Vector3 position, Quaternion rotation, float scale);

    RenderMode m_RenderMode = RenderMode::Overlay;
    Ref<Camera> m_Camera;
    float m_PlaneDistance = 100.0f;
    float m_ScaleFactor = 1.0f;
    bool m_OverrideSorting = false;
    std::string m_SortingLayer = "Default";
    int m_SortingOrder = 0;
    bool m_FillsScreen = false;
    std::unique_ptr<CanvasPicture> m_Picture;
};

/// A canvas takes taps with or without one; disabling it makes the graphics of its canvas let taps through.
class GraphicRaycaster : public UIBehaviour {
private:
    void Join(CanvasNode& node) override;
};

}  // namespace Engine
