#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math/Vector.h"

namespace Engine {

class Camera;
class Drawable;

/// What one pass looks through: a camera, or the overlay that follows all cameras.
struct RenderView {
    /// Null for the overlay, whose world is the screen: pixels from the bottom left.
    const Camera* Eye = nullptr;
    Matrix4x4 View{1.0f};
    Matrix4x4 Projection{1.0f};
    Matrix4x4 ViewProjection{1.0f};
    Vector2Int PixelSize{};
    uint32_t CullingMask = ~0u;

    bool IsOverlay() const { return Eye == nullptr; }
    bool Shows(int layer) const { return ((CullingMask >> (layer & 31)) & 1u) != 0; }
    /// How far in front of the eye a world point lies.
    float DistanceTo(Vector3 point) const { return (View * Vector4(point, 1.0f)).z; }
};

inline constexpr int c_OpaqueQueue = 2000;
inline constexpr int c_LastOpaqueQueue = 2500;
inline constexpr int c_TransparentQueue = 3000;

/// Opaque things come first; then by layer, order and queue; then far before near; then in the order of collection.
struct DrawOrder {
    int SortingLayer = 0;  // SortingLayers::Value
    int SortingOrder = 0;
    int Queue = c_TransparentQueue;
    float Distance = 0;
};

/// The things that one view draws.
class DrawQueue {
public:
    /// `part` comes back in Drawable::Draw: a submesh, for one.
    void Add(Drawable& drawable, const DrawOrder& order, int part = 0);

    /// Asks everything registered for its parts, sorts them and draws them into the current RenderPass.
    void DrawAll(const RenderView& view);

private:
    struct Item {
        Drawable* Source;
        DrawOrder Order;
        int Part;
        size_t Sequence;
    };

    static bool IsDrawnBefore(const Item& first, const Item& second);

    std::vector<Item> m_Items;
};

/// Anything that cameras or the overlay draw: renderers, particles, canvases. Main thread only.
class Drawable {
public:
    Drawable() = default;
    Drawable(const Drawable&) = delete;
    Drawable& operator=(const Drawable&) = delete;

    /// Adds to the queue whatever this view should show. Called only when a picture is really made.
    virtual void Collect(const RenderView& view, DrawQueue& queue) = 0;
    virtual void Draw(const RenderView& view, int part) = 0;

protected:
    ~Drawable();

    /// Joins or leaves the things that are asked; call it when enabled and when disabled.
    void SetDrawn(bool drawn);

private:
    bool m_Drawn = false;
};

}  // namespace Engine
