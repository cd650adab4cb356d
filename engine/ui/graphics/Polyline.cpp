/*
 * Paints a run of points as separate rounded rectangles, one for each pair of neighbours, each
 * turned along its segment by its own transform.
 */
#include "engine/ui/graphics/Polyline.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/canvas/PaintContext.h"

namespace Engine {
namespace {

const Registered<Polyline> c_PolylineType;

}  // namespace

void Polyline::Describe(TypeBuilder<Polyline>& type) {
    type.Property("points", &Polyline::Points, &Polyline::SetPoints);
    type.Property("thickness", &Polyline::Thickness, &Polyline::SetThickness);
    type.Property("relative", &Polyline::IsRelative, &Polyline::SetRelative);
}

// Each segment is a capsule, which gives smooth edges and round joints for nothing.
void Polyline::Paint(const PaintContext& context) {
    const Rect& area = GetRectTransform()->GetRect();
    const auto pointAt = [&](size_t index) {
        // In an area from (10, 20) of size (200, 100), the relative point (0.5, 1) becomes (110,
        // 120).
        return m_Relative ? area.Min() + area.Size() * m_Points[index] : m_Points[index];
    };
    const float radius = m_Thickness / 2.0f;
    // Starting at the second point means that fewer than two points draw nothing.
    for (size_t i = 1; i < m_Points.size(); ++i) {
        const Vector2 step = pointAt(i) - pointAt(i - 1);
        const Matrix4x4 atStart = glm::translate(context.LocalToList, Vector3(pointAt(i - 1), 0.0f));
        context.List.SetTransform(glm::rotate(atStart, std::atan2(step.y, step.x), {0.0f, 0.0f, 1.0f}));

        const Color from = context.At(GetColor(), area, pointAt(i - 1));
        const Color to = context.At(GetColor(), area, pointAt(i));
        // Reaches a radius past both points, so neighbours overlap around their joint: a segment
        // of 100 at thickness 6 runs from -3 to 103.
        const Rect capsule(-radius, -radius, glm::length(step) + m_Thickness, m_Thickness);
        context.List.AddRoundedRect({capsule, Vector4(radius)}, {from, to, from, to});
    }
}

}  // namespace Engine
