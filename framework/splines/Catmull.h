#pragma once

#include <memory>
#include <vector>

#include "engine/core/math/Vector.h"
#include "framework/object/QBObject.h"

namespace ZADidaz::Spline {

/// One uniform Catmull-Rom segment: it runs from P1 (t = 0) to P2 (t = 1), and P0 and P3 shape its tangents. Sliding
/// the window with UpdateP3 walks a run of points one segment at a time.
class Catmull : public QBObject {
public:
    using Points = std::vector<Engine::Vector3>;

    Catmull() = default;
    Catmull(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2, Engine::Vector3 p3);
    /// Both outer points mirror `almostBy`.
    Catmull(Engine::Vector3 from, Engine::Vector3 almostBy, Engine::Vector3 to);

    Engine::Vector3 ComputeValue(float t) const;
    /// Appends `sampleAmount` points for t in [0, 1), and P2 too when `pushLast`. A missing list or an amount
    /// below 1 is logged and adds nothing.
    void Sample(Points* points, int sampleAmount, bool pushLast) const;
    /// The same, first making the caller a list when it holds none.
    void Sample(std::shared_ptr<Points>& points, int sampleAmount, bool pushLast) const;
    void UpdateP3(Engine::Vector3 newP3);

    Engine::Vector3 P0() const { return m_P0; }
    void SetP0(Engine::Vector3 point) { m_P0 = point; }
    Engine::Vector3 P1() const { return m_P1; }
    void SetP1(Engine::Vector3 point) { m_P1 = point; }
    Engine::Vector3 P2() const { return m_P2; }
    void SetP2(Engine::Vector3 point) { m_P2 = point; }
    Engine::Vector3 P3() const { return m_P3; }
    void SetP3(Engine::Vector3 point) { m_P3 = point; }

private:
    Engine::Vector3 m_P0{0.0f};
    Engine::Vector3 m_P1{0.0f};
    Engine::Vector3 m_P2{0.0f};
    Engine::Vector3 m_P3{0.0f};
};

}  // namespace ZADidaz::Spline
