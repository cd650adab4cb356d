#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/graphics/draw/DrawList.h"
#include "engine/graphics/rendering/Drawable.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Canvases.h"

namespace Engine {

class GraphicRaycaster;
class GraphicShade;
class Mask;
class RectMask2D;

/// The components of one active object that matter to drawing, enabled or not.
struct CanvasNode {
    Transform* Place = nullptr;
    Graphic* Painter = nullptr;
    GraphicShade* Shade = nullptr;
    CanvasGroup* Group = nullptr;
    RectMask2D* Clip = nullptr;
    Mask* Stencil = nullptr;
    Canvas* Nested = nullptr;
    GraphicRaycaster* Raycaster = nullptr;
    int End = 0;  // the index after its last descendant
};

/// A canvas's objects as a flat list, and the geometry that they painted. The list is made again when the hierarchy
/// changed, and the geometry when a transform or a component did; an idle frame only compares their revisions.
class CanvasPicture {
public:
    explicit CanvasPicture(Canvas& canvas) : m_Canvas(canvas) {}

    /// Brings the geometry up to date, without a graphics context. True when it had to be recorded again.
    bool Refresh();
    const DrawList& Geometry() const { return m_List; }

    void Draw(const RenderView& view);
    /// Stretches the canvas over a pass of that size, with the canvases below it that sort themselves in place.
    void DrawWhole(Vector2Int pixels);

    /// Appends what takes a tap there, back to front.
    void Raycast(Vector2 screenPoint, std::vector<GraphicHit>& hits);

private:
    struct RayQuery {
        Vector2 Point;
        Camera* Eye;
        std::vector<GraphicHit>& Hits;
    };

    void ListNodes();
    void AddNodes(Transform& transform);
    bool IsLeftOut(int index) const;
    uint64_t Signature(float alpha) const;
    void Record(const Rect& area, const Transform& space, Vector2 pixelsPerUnit, float alpha);
    void RecordNode(int index, CanvasGroup::Effect effect);
    void Paint(const CanvasNode& node, const Color& tint);
    void RaycastNode(int index, CanvasGroup::Effect effect, bool takesTaps, const RayQuery& query) const;

    Canvas& m_Canvas;
    std::vector<CanvasNode> m_Nodes;
    std::optional<uint64_t> m_HierarchyVersion;
    std::optional<uint64_t> m_Signature;
    bool m_IncludesSortedCanvases = false;

    DrawList m_List;  // in pixels from the lower left corner of the root canvas
    Matrix4x4 m_ListToWorld{1.0f};
    Matrix4x4 m_WorldToList{1.0f};
    float m_PixelsPerUnit = 1.0f;
};

}  // namespace Engine
