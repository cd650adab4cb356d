#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math/Vector.h"
#include "engine/scene/Transform.h"
#include "framework/object/QBBehaviour.h"

namespace ZADidaz::Spline {

/// A uniform quadratic B-spline through control points (the children of an object, or a list that code hands over),
/// sampled once into a polyline that another object can travel, one step a frame. Positions are world space,
/// rotations Euler angles in degrees. Main thread only.
class BSpline : public QBBehaviour {
public:
    enum class EControlPoints { None, ChildsOfAttached, ChildsOfTransform, GivenCollection };
    enum class ECurveProperty { None, Looped, Clamped };

    using Points = std::vector<Engine::Vector3>;

    static void Describe(Engine::TypeBuilder<BSpline>& type);

    /// With its defaults; it initialises itself when it starts.
    static Engine::Ref<BSpline> CreateBSpline(Engine::GameObject* attachedTo);
    /// The list is shared, not copied. A rotation list of another length is ignored with a warning.
    static Engine::Ref<BSpline> CreateBSpline(Engine::GameObject* attachedTo, std::shared_ptr<Points> controlPoints,
                                              int discretization, std::shared_ptr<Points> controlPointsRotation,
                                              bool useTrajectoryRotations, bool doLoop, bool doClamp,
                                              bool yIsForward = false);
    static Engine::Ref<BSpline> CreateBSpline(Engine::GameObject* attachedTo, std::shared_ptr<Points> controlPoints,
                                              int discretization);
    static Engine::Ref<BSpline> CreateBSpline(Engine::GameObject* attachedTo, Engine::Transform* spline,
                                              int discretization, bool useInheritedRotations,
                                              bool useTrajectoryRotations, bool doLoop, bool doClamp,
                                              bool yIsForward = false);
    static Engine::Ref<BSpline> CreateBSpline(Engine::GameObject* attachedTo, Engine::Transform* spline,
                                              int discretization);

    /// Moves and turns the item one step and gives the length travelled, to be handed back in the next frame.
    /// `smoothRotation` is the share of the turn made in a frame at 60 frames a second. Once the end is reached it
    /// gives the curve's length and moves nothing.
    float MoveAlongSpline(Engine::Transform* movingItem, Engine::Vector3 initialRotation, float lengthTraveled,
                          float speed, float smoothRotation);

    Engine::Vector3 GetStartingPoint() const;
    float GetCurveLength() const;
    bool IsInitialized() const { return m_Initialized; }

    const Points& ResultingVertices() const { return m_ResultingVertices; }
    const Points& ResultingRotations() const { return m_ResultingRotations; }
    int SegmentCount() const { return m_SegmentCount; }
    bool CanCompute() const { return m_CanCompute; }

protected:
    void Start() override;
    void OnDrawGizmos() override;

private:
    static constexpr float c_TargetFps = 60.0f;
    static constexpr float c_TargetDt = 1.0f / c_TargetFps;

    static ECurveProperty CurvePropertyFor(bool doLoop, bool doClamp);

    void InitializeBSpline();
    void InitializeControlPoints();
    void InitializeControlPointsFromTransform(Engine::Transform* parent);
    void InitializeControlPointsFromChildren();
    void InitializeControlPointsFromTransformChildren();
    void ComputeBSpline();
    void ComputeBSplineVertex(int segment, float t);
    float ComputeBSplineCoeff(int i, int m, float t) const;
    void ComputeLength();
    Engine::Vector3 InheritedRotation(int a, int b) const;
    Engine::Vector3 TrajectoryRotation(Engine::Vector3 direction) const;
    Engine::Quaternion TargetRotation(Engine::Quaternion current, Engine::Vector3 degrees) const;

    bool m_DisplayOnOffMode = false;
    bool m_DisplayOnRuntime = false;
    bool m_DisplayBSplinePoints = true;
    bool m_DisplayControlLines = true;
    bool m_UseInheritedRotation = false;
    bool m_UseTrajectoryRotation = false;
    EControlPoints m_SplineIsFrom = EControlPoints::None;
    Engine::Ref<Engine::Transform> m_Spline;
    ECurveProperty m_CurveProperty = ECurveProperty::None;
    bool m_YIsForward = false;
    // Shared so that code that handed a list over keeps seeing the one the curve uses.
    std::shared_ptr<Points> m_ControlPoints = std::make_shared<Points>();
    Points m_ResultingVertices;
    std::shared_ptr<Points> m_ControlPointRotation = std::make_shared<Points>();
    Points m_ResultingRotations;
    int m_DiscretizationPointsCount = 10;
    float m_CurveLength = 0.0f;
    int m_SegmentCount = 0;
    bool m_CanCompute = true;
    bool m_Initialized = false;
};

}  // namespace ZADidaz::Spline
