#pragma once

#include <vector>

#include "engine/ui/canvas/Graphic.h"

namespace Engine {

/// A line through points of its local space, with round joints and ends.
class Polyline : public Graphic {
public:
    static void Describe(TypeBuilder<Polyline>& type);

    Polyline() : Graphic(false) {}

    const std::vector<Vector2>& Points() const { return m_Points; }
    void SetPoints(const std::vector<Vector2>& points) { Change(m_Points, points); }
    float Thickness() const { return m_Thickness; }
    void SetThickness(float thickness) { Change(m_Thickness, thickness); }
    /// Whether the points are fractions of the rectangle instead, from its lower left corner.
    bool IsRelative() const { return m_Relative; }
    void SetRelative(bool relative) { Change(m_Relative, relative); }

    void Paint(const PaintContext& context) override;

private:
    std::vector<Vector2> m_Points;
    float m_Thickness = 6.0f;
    bool m_Relative = false;
};

}  // namespace Engine
