#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/math/Gradient.h"
#include "engine/graphics/rendering/Renderer.h"

namespace Engine {

/// Base of the renderers that draw a band through points, turned to the camera. Colour, width and texture run along
/// its length from start to end.
class RibbonRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<RibbonRenderer>& type);

    Color StartColor() const { return m_ColorGradient.Evaluate(0.0f); }
    void SetStartColor(const Color& color) { m_ColorGradient = Gradient::Between(color, EndColor()); }
    Color EndColor() const { return m_ColorGradient.Evaluate(1.0f); }
    void SetEndColor(const Color& color) { m_ColorGradient = Gradient::Between(StartColor(), color); }
    const Gradient& ColorGradient() const { return m_ColorGradient; }
    void SetColorGradient(Gradient gradient) { m_ColorGradient = std::move(gradient); }

    /// In world units.
    float StartWidth() const { return m_StartWidth; }
    void SetStartWidth(float width) { m_StartWidth = width; }
    float EndWidth() const { return m_EndWidth; }
    void SetEndWidth(float width) { m_EndWidth = width; }

    Engine::Bounds Bounds() const override;
    void Draw(const RenderView& view, int part) override;

protected:
    int PartCount() const override { return Path().size() > 1 ? 1 : 0; }
    /// Appends the points in world space, from the start.
    virtual void AppendPath(std::vector<Vector3>& path) const = 0;

private:
    std::span<const Vector3> Path() const;

    Gradient m_ColorGradient;
    float m_StartWidth = 0.1f;
    float m_EndWidth = 0.1f;
    mutable std::vector<Vector3> m_Path;
    SurfaceGeometry m_Geometry;
};

/// A line through given points.
class LineRenderer : public RibbonRenderer {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    int PositionCount() const { return static_cast<int>(m_Positions.size()); }
    void SetPositionCount(int count) { m_Positions.resize(std::max(count, 0), Vector3(0.0f)); }
    /// These throw std::out_of_range beyond the count.
    Vector3 GetPosition(int index) const { return m_Positions.at(index); }
    void SetPosition(int index, const Vector3& position) { m_Positions.at(index) = position; }
    void SetPositions(std::vector<Vector3> positions) { m_Positions = std::move(positions); }

    void SetUseWorldSpace(bool world) { m_UseWorldSpace = world; }
    void SetLoop(bool loop) { m_Loop = loop; }

protected:
    void AppendPath(std::vector<Vector3>& path) const override;

private:
    std::vector<Vector3> m_Positions;
    bool m_UseWorldSpace = true;
    bool m_Loop = false;
};

/// The way that its object has come lately. It starts at the object.
class TrailRenderer : public RibbonRenderer {
public:
    static void Describe(TypeBuilder<TrailRenderer>& type);

    /// How long a point stays, in scaled seconds.
    float Time() const { return m_Time; }
    void SetTime(float seconds) { m_Time = seconds; }
    bool Emitting() const { return m_Emitting; }
    void SetEmitting(bool emitting) { m_Emitting = emitting; }
    int PositionCount() const { return static_cast<int>(m_Points.size()); }
    void Clear() { m_Points.clear(); }

protected:
    void LateUpdate() override;
    void OnDisable() override;
    void AppendPath(std::vector<Vector3>& path) const override;

private:
    struct Point {
        Vector3 Position;
        float Born;
    };

    float m_Time = 1.0f;
    float m_MinVertexDistance = 0.1f;
    bool m_Emitting = true;
    std::vector<Point> m_Points;  // oldest first
};

}  // namespace Engine
