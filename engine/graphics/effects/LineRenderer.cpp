/*
 * Builds a camera-facing band of triangles along a path and draws it, anew for each view. The
 * subclasses only supply points through AppendPath: a line gives its stored positions, a trail the
 * places its object passed, newest first. Path cleans these up for bounds, part count and drawing
 * alike.
 */
#include "engine/graphics/effects/LineRenderer.h"

#include <ranges>

#include "engine/core/math/VectorMath.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

const Registered<LineRenderer> c_LineRendererType;
const Registered<TrailRenderer> c_TrailRendererType;

}  // namespace

// The two colours have no storage of their own: they read the gradient's ends, and setting either
// replaces the whole gradient by a blend of two colours, dropping those between.
void RibbonRenderer::Describe(TypeBuilder<RibbonRenderer>& type) {
    type.Field("m_ColorGradient", &RibbonRenderer::m_ColorGradient);
    type.Derived("startColor", &RibbonRenderer::StartColor, &RibbonRenderer::SetStartColor);
    type.Derived("endColor", &RibbonRenderer::EndColor, &RibbonRenderer::SetEndColor);
    type.Field("m_StartWidth", &RibbonRenderer::m_StartWidth);
    type.Field("m_EndWidth", &RibbonRenderer::m_EndWidth);
}

// Refills a shared buffer on each call, so a returned span is good only until the next one.
std::span<const Vector3> RibbonRenderer::Path() const {
    m_Path.clear();
    AppendPath(m_Path);
    // Removes neighbours that are equal, so each segment has a length and a direction. A, A, B, A
    // becomes A, B, A.
    m_Path.erase(std::unique(m_Path.begin(), m_Path.end()), m_Path.end());
    return m_Path;
}

Bounds RibbonRenderer::Bounds() const {
    const std::span<const Vector3> path = Path();
    Engine::Bounds bounds(path.empty() ? GetTransform()->Position() : path.front(), Vector3(0.0f));
    for (const Vector3& point : path) {
        bounds.Encapsulate(point);
    }
    // The band reaches half its width to either side, and no width along it exceeds the wider end.
    bounds.Expand(std::max(m_StartWidth, m_EndWidth));
    return bounds;
}

// Needs two points or more, as PartCount demands; otherwise the length is 0 and can't be divided
// by.
void RibbonRenderer::Draw(const RenderView& view, int part) {
    const std::span<const Vector3> path = Path();
    float length = 0.0f;
    for (size_t index = 1; index < path.size(); ++index) {
        length += glm::distance(path[index - 1], path[index]);
    }
    // One camera axis serves all points, so the band turns with the camera's rotation, not its
    // position.
    const Vector3 looking(glm::inverse(view.View)[2]);
    float covered = 0.0f;
    m_Geometry.Clear();
    for (uint32_t index = 0; index < path.size(); ++index) {
        const Vector3 incoming = path[index] - path[index == 0 ? 0 : index - 1];
        const Vector3 outgoing = path[std::min<size_t>(index + 1, path.size() - 1)] - path[index];
        covered += glm::length(incoming);
        // Points at distances 0, 1 and 4 get 0, 0.25 and 1. With widths from 0.1 to 0.5, the
        // middle one is 0.2 wide.
        const float along = covered / length;
        // Unit vectors are summed so that a long segment doesn't outweigh a short one at a bend.
        const Vector3 direction = VectorMath::Normalized(incoming) + VectorMath::Normalized(outgoing);
        const Vector3 side =
            VectorMath::Normalized(glm::cross(looking, direction)) * glm::mix(m_StartWidth, m_EndWidth, along) * 0.5f;
        const Color32 tint = m_ColorGradient.Evaluate(along);
        m_Geometry.Vertices.push_back({path[index] - side, -looking, {along, 0.0f}, {}, tint});
        m_Geometry.Vertices.push_back({path[index] + side, -looking, {along, 1.0f}, {}, tint});
        if (index > 0) {
            // Each point adds two vertices, so the segment ending at point 1 uses 0 to 3.
            const uint32_t first = 2 * (index - 1);
            m_Geometry.Indices.insert(m_Geometry.Indices.end(),
                                      {first, first + 1, first + 3, first + 3, first + 2, first});
        }
    }
    m_Geometry.Upload();
    // The points are in world space already, hence the identity matrix.
    m_Geometry.Draw(view, LookOf(part, Matrix4x4(1.0f)));
}

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    type.Field("m_Positions", &LineRenderer::m_Positions);
    type.Field("m_UseWorldSpace", &LineRenderer::m_UseWorldSpace);
    type.Field("m_Loop", &LineRenderer::m_Loop);
}

void LineRenderer::AppendPath(std::vector<Vector3>& path) const {
    for (const Vector3& position : m_Positions) {
        path.push_back(m_UseWorldSpace ? position : GetTransform()->TransformPoint(position));
    }
    // If the last position already equals the first, Path removes the extra point.
    if (m_Loop && !path.empty()) {
        path.push_back(path.front());
    }
}

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
    type.Field("m_Time", &TrailRenderer::m_Time);
    type.Field("m_MinVertexDistance", &TrailRenderer::m_MinVertexDistance);
    type.Field("m_Emitting", &TrailRenderer::m_Emitting);
    type.Method("Clear", &TrailRenderer::Clear);
}

// Points age even while not emitting, so a stopped trail still shrinks away. At 0.04 units a frame
// in a straight line and a minimum distance of 0.1, every third frame stores a point.
void TrailRenderer::LateUpdate() {
    const float now = Engine::Time::Now();
    std::erase_if(m_Points, [&](const Point& point) { return now - point.Born > m_Time; });
    const Vector3 position = GetTransform()->Position();
    if (m_Emitting && (m_Points.empty() || glm::distance(m_Points.back().Position, position) >= m_MinVertexDistance)) {
        m_Points.push_back({position, now});
    }
}

// Without clearing, an object enabled again elsewhere could draw a band from its old place.
void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    Clear();
}

// The current position leads, so the band reaches the object even between stored points.
void TrailRenderer::AppendPath(std::vector<Vector3>& path) const {
    if (m_Emitting) {
        path.push_back(GetTransform()->Position());
    }
    for (const Point& point : m_Points | std::views::reverse) {
        path.push_back(point.Position);
    }
}

}  // namespace Engine
